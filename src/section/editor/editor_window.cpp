#include <string>

#include "common/app_state.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/images.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/editor_checks.h"
#include "section/editor/editor_controls.h"
#include "section/editor/editor_field_handlers.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor/editor_navigation.h"
#include "section/editor/editor_refresh.h"
#include "section/editor/section_form_capture.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "section/picture/form_window.h"

namespace {

constexpr const char* kEditorTitle = "Querschnittsprogramm";

// The editor's inner size at the interface scale; it is requested at (0, 5)
// and the platform centres it over the active window.
bool OpenEditorWindow(int window, platform::WindowStyle style) {
  return platform::OpenWindow(window, 0, 5, EditorScaled(ScreenLayout.DesignWidth),
                              EditorScaled(ScreenLayout.DesignHeight), kEditorTitle, style);
}

void CreateEditorButtons() {
  struct Button {
    int control;
    double y;
    const char* text;
  };
  const Button buttons[] = {{kNewButton, 20, "Neu"},
                            {kOpenButton, 80, "Öffnen"},
                            {kSaveButton, 140, "Speichern"},
                            {kApplyButton, 200, "Anwenden"},
                            {kCloseEditorButton, 260, "Beenden"}};
  for (const Button& b : buttons) {
    const EditorRect r = EditorScaledRect(900, b.y, 80, 30);
    platform::CreateButton(kCrossSectionWindow, b.control, r.x, r.y, r.w, r.h, b.text);
  }
}

// Return, Tab and the arrow keys move through the layer table.
void RegisterEditorShortcuts() {
  platform::AddShortcut(kCrossSectionWindow, platform::Key::Return, 11111);
  platform::AddShortcut(kCrossSectionWindow, platform::Key::Tab, 2222);
  platform::AddShortcut(kCrossSectionWindow, platform::Key::Right, 3333);
  platform::AddShortcut(kCrossSectionWindow, platform::Key::Left, 4444);
  platform::AddShortcut(kCrossSectionWindow, platform::Key::Up, 5555);
  platform::AddShortcut(kCrossSectionWindow, platform::Key::Down, 6666);
}

// DinOption and EcOption, one group.
void CreateNormOptions(int dinState, int ecState) {
  const int window = EditorWindow();
  CreateEditorOption(kDinOption, EditorScaledRect(750, 85, 140, 20), "Berechnung nach DIN", kEditorCaptionFont,
                     platform::kNewOptionGroup);
  CreateEditorOption(kEcOption, EditorScaledRect(750, 105, 140, 20), "Berechnung nach EC", kEditorCaptionFont);
  platform::SetState(window, kDinOption, dinState);
  platform::SetState(window, kEcOption, ecState);
}

// The defaults of a new three-layer section and the first reads of its
// rows, shared by the reset after opening and by New.
void ResetEditorRows() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  platform::Enable(window, kApplyButton, true);
  m.IsNewSection = 1;
  m.ExtraDeadLoad = 0;
  platform::SetText(window, kExtraDeadLoadField, NumberText(platform::FormatFixed(0, 2)));
  platform::SetState(window, kBoardDetailCheck, 1);
  ResetCrossSectionModel();
  platform::SetText(window, kElementWidthField, NumberText("625"));
  UpdateLayerRowVisibility();
  platform::SetState(window, kLayerCountCombo, 2);  // three layers
  BuildLayerRows();
  RefreshAndCheckLayerRows();
  ReadGlulamOptions();
}

void FinishNewSection() {
  FormatEditorNumberFields();
  SetUpEditorControls();
  BuildEditorFocusLists();
  CrossSectionFileName = "neu.vdq";
  ForgetSectionAnalysisState();
}

}  // namespace

void CreateFingerJointChecks() {
  const int window = EditorWindow();
  CreateEditorCheck(kFingerJointBottomCheck, EditorScaledRect(750, 20, 140, 20), "Keilzinkung unten", kEditorSmallFont);
  platform::SetState(window, kFingerJointBottomCheck, CrossSectionModel.FingerJointBottom);
  CreateEditorCheck(kFingerJointTopCheck, EditorScaledRect(750, 40, 140, 20), "Keilzinkung oben", kEditorSmallFont);
  platform::SetState(window, kFingerJointTopCheck, CrossSectionModel.FingerJointTop);
}

// Combos and checks have no text to select; the platform skips fields that
// do not exist.
void SetUpEditorControls() {
  const int window = EditorWindow();
  const int n = CrossSectionModel.LayerCount;
  for (int i = 1; i <= n; ++i) {
    // Thickness, share, boards and joints, net width and contact joint.
    for (int k = 3; k <= 20; ++k) {
      if (k != 19) platform::SelectAllText(window, kLayerLabel + i + 10 * k);
    }
  }
  for (int field : {kElementWidthField, kExtraDeadLoadField, 5030, 5050, 5060, 5110, 6030, 6040, 6050, 6060, 6110}) {
    platform::SelectAllText(window, field);
  }
  for (int i = 2; i <= n - 1; ++i) platform::SelectAllText(window, kCrossBoardWidthField + i);
  for (int field :
       {kCrossBoardWidthField, kTopCrossBoardWidthField, kAbsorberField, kDimensionLineFieldA, kDimensionLineFieldB}) {
    platform::SelectAllText(window, field);
  }
}

void ShowNoFillInputs() {
  const int window = EditorWindow();
  platform::SetState(window, kFillKindCombo, 0);
  platform::SetText(window, kFillAreaField, "");
  platform::SetState(window, kAutoFillAreaCheck, 0);
  EnableFillKindComboByDetailMode();
  ResetFillAreaInputs(false);
}

void ClearFillInputs() {
  ShowNoFillInputs();
  CrossSectionModel.FillKind = 0;
  CrossSectionModel.FillArea = 0;
}

void ForgetSectionAnalysisState() {
  ClearSectionMarks();
  // A section scaled for its acoustic layer 1 is no longer in the model; an
  // own section would otherwise be analysed and saved as if it were.
  CrossSectionModel.AcousticScaled = 0;
}

void RefreshAndCheckLayerRows() {
  RefreshLayerFields();
  CheckElementWidth();
  ReadCrossLayerChecks();
  ReadMaterialSelections();
  RecomputeLayerThicknesses();
  CheckBoardAndJointSum();
  CheckLayerNetWidth();
  CheckContactJointWidth();
}

void RunEditorBuildSequence() {
  LoadMaterialTable();
  BuildCrossSectionEditorHeader();
  BuildLayerRows();
  RefreshAndCheckLayerRows();
  CreateFingerJointChecks();
  ReadGlulamOptions();
  HandleFillKindCombo();
  DrawFormPicture();
  FormatEditorNumberFields();
  SetUpEditorControls();
  BuildEditorFocusLists();
}

void ResetEditorToNewSection() {
  ResetEditorRows();
  HandleFillKindCombo();
  DrawFormPicture();
  FinishNewSection();
}

// The analysis state is forgotten last: the refresh of the rows counts the
// cross layers into the marks anew.
void StartNewSection() {
  ResetEditorRows();
  ClearFillInputs();
  HandleFillAreaInput();
  UpdateAbsorberFields();
  NormaliseAbsorberFields();
  DrawFormPicture();
  FinishNewSection();
}

bool OpenCrossSectionEditor() {
  platform::EnableWindow(kMainWindow, false);
  if (!OpenEditorWindow(kCrossSectionWindow, platform::WindowStyle::Secondary)) {
    platform::EnableWindow(kMainWindow, true);
    return false;
  }
  CreateEditorButtons();
  const float s = ScreenLayout.UiScale;
  CrossSectionDrawing.EditorImageHandle = CreatePictureImage(kSectionPictureWidth * s, kSectionPictureHeight * s);
  RegisterEditorShortcuts();
  CreateNormOptions(0, 1);  // every opening starts on EC
  RunEditorBuildSequence();
  ResetEditorToNewSection();
  return true;
}
