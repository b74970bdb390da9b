#include "input/catalogue_test_run.h"

#include <array>
#include <cstdint>
#include <string>

#include "catalogue/catalogue_vocabulary.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_banner.h"
#include "input/element_choices.h"
#include "input/element_loading.h"
#include "input/snow_fill_inputs.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/log_files.h"
#include "platform/text.h"
#include "section/editor/cross_section_editor_state.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kLog = 1;
// Between the steps the window paints; before a load the longest, so the
// banner of the combination shows.
constexpr int kStepPauseMs = 100;
constexpr int kLoadPauseMs = 500;

constexpr const char* kLogFailedTitle = "Information";
constexpr const char* kLogFailedText = "Datei konnte nicht erstellt werden!";

// The layer variants of a soffit at one height: message rows first..last
// and `extra` (0 none). A rule of height 0 holds for every height without a
// rule of its own.
struct VariantRule {
  int heightMm = 0;
  int first = 0;
  int last = 0;
  int extra = 0;
};

// The run's own lists of one model, an older arrangement than the element
// choice cascade: its lowest and highest height, the heights up to which only
// the visible soffit is offered, and the variants of the visible soffit (of
// the single soffit of an acoustic model). The NSI soffit offers variant 500
// alone, every non-acoustic soffit the profiles of its kind, and an acoustic
// model the acoustic profiles.
struct RunModel {
  int model = 0;
  int lowestMm = 0;
  int highestMm = 0;
  int visibleOnlyUpToMm = 0;
  std::array<VariantRule, 6> variants{};
};

constexpr std::array<RunModel, 7> kRunModels = {{
    {kRippeK5Row, 150, 450, 0,
     {{{150, 500, 503}, {170, 500, 506}, {190, 500, 506, 508}, {210, 500, 509}, {0, 500, 510}}}},
    {kRippeK5R25Row, 150, 290, 150,
     {{{150, 500, 503}, {170, 500, 503, 505}, {190, 500, 503, 505}, {210, 500, 508}, {0, 500, 510}}}},
    {kRippeK5R50Row, 190, 290, 0, {{{170, 503, 503}, {190, 500, 501, 503}, {210, 500, 506}, {0, 500, 509}}}},
    {kBlockKRow, 70, 130, 90, {{{0, 500, 500}}}},
    {kBlockK5Row, 110, 450, 0,
     {{{150, 500, 501}, {170, 500, 503, 505}, {190, 500, 506, 508}, {210, 500, 509}, {230, 500, 509}, {0, 500, 510}}}},
    {kAcousticKRow, 90, 150, 0, {{{0, 511, 512}}}},
    {kAcousticK5Row, 130, 450, 0, {{{130, 511, 512}, {0, 511, 513}}}},
}};

const RunModel* RunModelOf(int modelRow) {
  for (const RunModel& model : kRunModels) {
    if (model.model == modelRow) return &model;
  }
  return nullptr;
}

const RunModel* ShownRunModel() { return RunModelOf(ShownModelRow()); }

bool ShowsAcousticModel() {
  const RunModel* model = ShownRunModel();
  return model && IsAcousticModel(model->model);
}

void AppendMessageRows(int combo, int first, int last) {
  for (int row = first; row <= last; ++row) platform::AddItem(W, combo, TextTables.Message[row]);
}

void AppendHeights(const RunModel& model) {
  for (int row : kHeightRows) {
    const int height = HeightOfRow(row);
    if (height >= model.lowestMm && height <= model.highestMm) {
      platform::AddItem(W, kElementHeightCombo, TextTables.Message[row]);
    }
  }
}

// The acoustic models' soffit list: "keine Auswahl möglich" alone, selected.
void OfferNoSurfaceChoice() {
  platform::ClearItems(W, kSurfaceCombo);
  platform::AddItem(W, kSurfaceCombo, TextTables.Label[kNoSurfaceChoiceRow]);
  platform::SetState(W, kSurfaceCombo, 0);
}

// Lists are filled only behind a chosen item: a please-choose position
// offers nothing behind it.
void AppendSurfaces(const RunModel& model, int heightRow) {
  if (heightRow == 0) return;
  platform::AddItem(W, kSurfaceCombo, TextTables.Label[kVisibleSurfaceRow]);
  if (HeightOfRow(heightRow) > model.visibleOnlyUpToMm) {
    platform::AddItem(W, kSurfaceCombo, TextTables.Label[kNsiSurfaceRow]);
  }
}

void AppendProfiles(int surfaceRow) {
  if (surfaceRow == kVisibleSurfaceRow) AppendMessageRows(kProfileCombo, kFirstProfileRow, kClosedProfileRow);
  if (surfaceRow == kNsiSurfaceRow) AppendMessageRows(kProfileCombo, kClosedProfileRow, kClosedProfileRow);
}

// The model's rule for the height, else its rule for every other height.
const VariantRule* VariantRuleAt(const RunModel& model, int heightMm) {
  const VariantRule* otherHeights = nullptr;
  for (const VariantRule& rule : model.variants) {
    if (rule.first == 0) continue;
    if (rule.heightMm == heightMm) return &rule;
    if (rule.heightMm == 0) otherHeights = &rule;
  }
  return otherHeights;
}

void AppendVariants(const RunModel* model, int surfaceRow, int heightRow) {
  if (!model || heightRow == 0) return;
  if (surfaceRow == kNsiSurfaceRow) {
    AppendMessageRows(kLayerVariantCombo, kNoTopLayerRow, kNoTopLayerRow);
    return;
  }
  if (surfaceRow != kVisibleSurfaceRow && surfaceRow != kNoSurfaceChoiceRow) return;
  const VariantRule* rule = VariantRuleAt(*model, HeightOfRow(heightRow));
  if (!rule) return;
  AppendMessageRows(kLayerVariantCombo, rule->first, rule->last);
  if (rule->extra != 0) AppendMessageRows(kLayerVariantCombo, rule->extra, rule->extra);
}

// Visits the positions from `start` to the last item of the list, whose
// item count is taken as the loop begins; false as soon as a pass fails.
template <typename Pass>
bool Walk(int combo, int start, std::int32_t& position, std::int32_t& count, Pass pass) {
  count = platform::ItemCount(W, combo);
  for (position = start; position < count; ++position) {
    platform::SetState(W, combo, position);
    if (!pass()) return false;
  }
  return true;
}

// One combination, loaded as a user's choice loads it; false when its line
// could not be written. A miss names no element: the previous element's
// code would read as a load.
bool LoadCombination() {
  CurrentElement.Found = 0;
  DrawElementBanner();
  LoadSelectedElement();
  ComputeElementConstants();
  DrawElementBanner();
  FillDensityChoices();
  TestRunState.Counter += 1;
  const bool found = CurrentElement.Found == 1;
  // A section without stiffness fails the load without a failed check.
  const bool failed = CrossSectionInputError != 0 || (found && CurrentElement.SectionLoaded == 0);
  const std::string line = (found ? CurrentElement.Code : std::string(kNoElementMarker)) + " : " +
                           platform::FormatFixed(TestRunState.Counter, 0) + " : " + (failed ? "1" : "0");
  const bool written = platform::WriteLogLine(kLog, line);
  CrossSectionInputError = 0;
  return written;
}

bool VariantPass() {
  TestRunPause(kLoadPauseMs);
  return LoadCombination();
}

bool ProfilePass() {
  TestRunPause(kStepPauseMs);
  ResetChoiceList(kLayerVariantCombo);
  AppendVariants(ShownRunModel(), ShownSurfaceRow(), ShownHeightRow());
  return Walk(kLayerVariantCombo, TestRunState.StartVariant, TestRunState.VariantPosition, TestRunState.VariantCount,
              VariantPass);
}

bool SurfacePass() {
  TestRunPause(kStepPauseMs);
  ResetChoiceList(kLayerVariantCombo);
  if (!ShowsAcousticModel()) {
    ResetChoiceList(kProfileCombo);
    AppendProfiles(ShownSurfaceRow());
  }
  return Walk(kProfileCombo, TestRunState.StartProfile, TestRunState.ProfilePosition, TestRunState.ProfileCount,
              ProfilePass);
}

bool HeightPass() {
  TestRunPause(kStepPauseMs);
  for (int combo : {kProfileCombo, kSurfaceCombo, kLayerVariantCombo}) ResetChoiceList(combo);
  const RunModel* model = ShownRunModel();
  const bool acoustic = ShowsAcousticModel();
  if (acoustic) {
    OfferNoSurfaceChoice();
    AppendMessageRows(kProfileCombo, kFirstAcousticModelProfileRow, kLastProfileRow);
  } else if (model) {
    AppendSurfaces(*model, ShownHeightRow());
  }
  // The acoustic models' single soffit stands at position 0, where the
  // please-choose item of the other soffit lists stands.
  const int start = acoustic ? 0 : TestRunState.StartSurface;
  return Walk(kSurfaceCombo, start, TestRunState.SurfacePosition, TestRunState.SurfaceCount, SurfacePass);
}

bool ModelPass() {
  const RunModel* model = ShownRunModel();
  ResetChoiceList(kElementHeightCombo);
  if (model) AppendHeights(*model);
  if (ShowsAcousticModel()) {
    OfferNoSurfaceChoice();
    platform::Enable(W, kSurfaceCombo, false);
  } else {
    platform::Enable(W, kSurfaceCombo, true);
  }
  return Walk(kElementHeightCombo, TestRunState.StartHeight, TestRunState.HeightPosition, TestRunState.HeightCount,
              HeightPass);
}

// The answer Yes starts from the first item of every list with an empty
// log; No asks where to resume, and the lines follow the old log's.
platform::LogStart AskWhereToStart() {
  const int answer = platform::MessageBox("Test Start", "Möchten Sie den Test von vorne beginnen?",
                                          platform::Buttons::YesNo);
  if (answer != platform::kAnswerNo) {
    for (std::int8_t* start : {&TestRunState.StartModel, &TestRunState.StartHeight, &TestRunState.StartSurface,
                               &TestRunState.StartProfile, &TestRunState.StartVariant}) {
      *start = 1;
    }
    return platform::LogStart::New;
  }
  TestRunState.StartModel = ReadStartPosition(platform::InputBox("", "ElementX:", ""));
  TestRunState.StartHeight = ReadStartPosition(platform::InputBox("", "HoeheX:", ""));
  TestRunState.StartSurface = ReadStartPosition(platform::InputBox("", "HolzX:", ""));
  TestRunState.StartProfile = ReadStartPosition(platform::InputBox("", "ProfilX:", ""));
  TestRunState.StartVariant = ReadStartPosition(platform::InputBox("", "ZusatzlageX:", ""));
  return platform::LogStart::Append;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::int8_t ReadStartPosition(const std::string& answer) {
  long value = 0;
  if (!answer.empty() && (answer[0] == '$' || answer[0] == '%')) {
    const int base = answer[0] == '$' ? 16 : 2;
    // Unsigned, so a long answer wraps: only the low 8 bits count.
    unsigned long digits = 0;
    for (std::size_t i = 1; i < answer.size(); ++i) {
      const int digit = DigitValue(answer[i]);
      if (digit < 0 || digit >= base) break;
      digits = digits * static_cast<unsigned long>(base) + static_cast<unsigned long>(digit);
    }
    value = static_cast<long>(digits & 0xFFu);
  } else {
    value = platform::WholeValue(answer);
  }
  const auto position = static_cast<std::int8_t>(static_cast<std::uint8_t>(value & 0xFF));
  return position < 0 ? std::int8_t{0} : position;
}

void RunCatalogueTestRun() {
  TestRunState.Counter = 0;
  const platform::LogStart start = AskWhereToStart();
  if (!platform::OpenLog(kLog, kTestRunLogName, start)) {
    platform::MessageBox(kLogFailedTitle, kLogFailedText);
    return;
  }
  // Every failure is in the log; a box would wait for a click at each.
  ElementLoadFailureBox = false;
  const bool complete = Walk(kElementModelCombo, TestRunState.StartModel, TestRunState.ModelPosition,
                             TestRunState.ModelCount, ModelPass);
  ElementLoadFailureBox = true;
  platform::CloseLog(kLog);
  if (complete) {
    platform::MessageBox("Test abgeschlossen", "Test abgeschlossen.");
  } else {
    platform::MessageBox(kLogFailedTitle, kLogFailedText);
  }
}
