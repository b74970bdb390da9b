#include "section/editor_session.h"

#include "app/event_loop.h"
#include "app/main_window.h"
#include "app/start_states.h"
#include "common/main_window_controls.h"
#include "platform/system.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/editor_apply.h"
#include "section/model/cross_section_model.h"

namespace section_test {

bool EditorSession::analysable_ = true;
std::vector<AnalysedSection> EditorSession::analysed_;

void EditorSession::SetUp() {
  EditorFixture::SetUp();
  platform::SetCommandLineArguments({});
  dialogs_ = &test_support::InstallScriptedDialogs();
  savedAnalysis_ = ApplyAnalysisStep;
  ApplyAnalysisStep = &RecordAnalysis;
  analysable_ = true;
  analysed_.clear();
}

void EditorSession::TearDown() {
  ApplyAnalysisStep = savedAnalysis_;
  EditorFixture::TearDown();
  platform::CloseWindow(kMainWindow);
  test_support::TakeAllEvents();
}

bool EditorSession::RecordAnalysis() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  AnalysedSection section;
  section.layerCount = m.LayerCount;
  for (int i = 1; i <= m.LayerCount; ++i) {
    if (m.IsCrossLayer[i]) section.crossLayers.push_back(i);
  }
  section.layer1Material = m.MaterialIndex[1];
  analysed_.push_back(section);
  return analysable_;
}

void EditorSession::OpenEditorFromMainWindow() {
  ASSERT_TRUE(BuildMainWindow());
  ApplyFirstStartStates();
  dialogs_->Answer(std::string("Q-Morva"));
  test_support::Click(kMainWindow, kOwnSectionCheck);
  Pump();
  test_support::Click(kMainWindow, kOpenEditorButton);
  Pump();
  ASSERT_TRUE(platform::WindowExists(kCrossSectionWindow));
  dialogs_->Clear();
}

void EditorSession::Pump() { test_support::PumpEvents(RunEventPass); }

namespace {

// A user selects what the field holds and types over it; an empty text
// deletes it.
void TypeOver(int field, const std::string& text, int next) {
  test_support::Focus(kCrossSectionWindow, field);
  EditorSession::Pump();
  platform::SelectAllText(kCrossSectionWindow, field);
  if (text.empty()) {
    test_support::Paste(kCrossSectionWindow, field, "");
  } else {
    test_support::Type(kCrossSectionWindow, field, text);
  }
  test_support::Focus(kCrossSectionWindow, next);
}

}  // namespace

void EditorSession::Enter(int field, const std::string& text, int next) {
  TypeOver(field, text, next);
  Pump();
}

int EditorSession::EnterAndLeave(int field, const std::string& text, int next) {
  TypeOver(field, text, next);
  // The typed changes come first, then the focus loss.
  for (platform::Event event = platform::TakeEvent(); event.kind != platform::EventKind::None;
       event = platform::TakeEvent()) {
    RunEventPass(event);
    if (event.control == field && event.subtype == platform::kSubtypeFocusLost) break;
  }
  const int flag = CrossSectionInputError;
  Pump();
  return flag;
}

void EditorSession::Click(int control) {
  test_support::Click(kCrossSectionWindow, control);
  Pump();
}

void EditorSession::Choose(int combo, int item) {
  test_support::Choose(kCrossSectionWindow, combo, item);
  Pump();
}

void EditorSession::Press(platform::Key key) {
  test_support::PressKey(kCrossSectionWindow, key);
  Pump();
}

std::string EditorSession::Text(int control) { return platform::GetText(kCrossSectionWindow, control); }
int EditorSession::State(int control) { return platform::GetState(kCrossSectionWindow, control); }
bool EditorSession::Enabled(int control) { return platform::IsEnabled(kCrossSectionWindow, control); }
bool EditorSession::Shown(int control) { return platform::IsShown(kCrossSectionWindow, control); }

void EditorSession::ChooseLayerCount(int layers) { Choose(kLayerCountCombo, layers - 1); }

void EditorSession::MakeSolidSection() {
  Click(kBoardDetailCheck);
  for (int i = 1; i <= 3; ++i) Enter(kNetWidthField + i, "625", kElementWidthField);
  Enter(kContactJointField + 2, "600", kContactJointField + 3);
  Enter(kContactJointField + 3, "600", kElementWidthField);
}

}  // namespace section_test
