#include "app/project_file.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "app/language_switch.h"
#include "app/main_window.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_banner.h"
#include "input/element_choices.h"
#include "input/element_loading.h"
#include "input/imposed_load_inputs.h"
#include "input/load_drawing.h"
#include "input/main_window_fields.h"
#include "input/norm_inputs.h"
#include "input/snow_fill_inputs.h"
#include "input/static_system_input.h"
#include "input/system_drawing.h"
#include "input/use_categories.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "results/result_panel.h"
#include "results/result_panel_state.h"

namespace {

using namespace platform;

constexpr int W = kMainWindow;
constexpr int kProjectFile = 2;
constexpr const char* kExtension = ".kvt";

// Message rows of the dialogs and of the two failures.
constexpr int kSaveTitleRow = 441;
constexpr int kSaveFilterRow = 953;
constexpr int kOpenTitleRow = 445;
constexpr int kOpenFilterRow = 444;
constexpr int kNotCreatedTitleRow = 442;
constexpr int kNotCreatedRow = 443;
constexpr int kNotLoadedTitleRow = 464;
constexpr int kNotLoadedRow = 465;
// The snow class texts of the altitude rule as the file restores it.
constexpr int kShortSnowRow = 462;
constexpr int kMediumSnowRow = 463;

constexpr int kReadingElement = 1;
constexpr int kReadingRest = 2;

int Item(int combo) { return GetState(W, combo); }

void CaptureTexts(std::array<std::string, 7>& texts, int firstField) {
  for (int i = 0; i < 7; ++i) texts[size_t(i)] = GetText(W, firstField + i);
}

void RestoreTexts(const std::array<std::string, 7>& texts, int firstField) {
  for (int i = 0; i < 7; ++i) SetText(W, firstField + i, texts[size_t(i)]);
}

std::int32_t WholeText(int control) { return std::int32_t(WholeValue(GetText(W, control))); }

// The text after the last backslash or slash, as shown: a name in another
// encoding than the system's shows its foreign bytes as U+FFFD.
std::string FileTitleOf(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  return ShownFileName(slash == std::string::npos ? path : path.substr(slash + 1));
}

void ShowProjectTitle() { SetWindowTitle(W, MainWindowTitle(ProjectState.FileTitle)); }

bool WriteProject(const std::string& path) {
  const std::vector<std::uint8_t> bytes = EncodeProjectFile(CaptureProjectFile());
  if (!CreateFile(kProjectFile, path)) return false;
  // Closing replaces the previous file only when every write succeeded.
  bool written = true;
  for (std::uint8_t byte : bytes) written = written && WriteByte(kProjectFile, std::int8_t(byte));
  const bool committed = CloseFile(kProjectFile);
  return written && committed;
}

// The whole file, parsed before anything is restored.
std::optional<ProjectFileRecord> ReadProject(const std::string& path) {
  if (path.empty() || !OpenFileForReading(kProjectFile, path)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  while (!AtEndOfFile(kProjectFile)) bytes.push_back(static_cast<std::uint8_t>(ReadByte(kProjectFile)));
  CloseFile(kProjectFile);
  return DecodeProjectFile(bytes);
}

void SetNormOptions(const ProjectFileRecord& r) {
  SetState(W, kNormDinOption, r.NormDinState);
  SetState(W, kNormEnOption, r.NormEnState);
  // A project holds a norm: without one it is calculated after DIN.
  if (!IsSet(kNormDinOption) && !IsSet(kNormEnOption)) SetState(W, kNormDinOption, 1);
}

// The lists are filled in the form the file was written from: its language
// (the element cascade recognises a choice by the text the model list shows)
// and its norm (the use-category list and the snow inputs follow it). The
// closing switch of the language then has nothing to carry over.
void UseFileForm(const ProjectFileRecord& r) {
  if (r.Language >= 1 && r.Language <= kLanguageCount) {
    TextTables.Language = std::uint8_t(r.Language);
    CopyLanguageColumn(TextTables.Language);
    RelabelModelChoices();
  }
  SetNormOptions(r);
  ListUseCategories();
}

void RestoreElement(const ProjectFileRecord& r) {
  ProjectState.LoadPhase = kReadingElement;
  if (ResultPanelState.Valid == 1) HideResults();
  for (int combo : kElementChoiceCombos) {
    SetState(W, combo, 0);
  }
  ProjectState.Saved = 0;
  LoadInput.CategoryIndex = 0;
  LoadInput.CategoryLoadInEffect = 0;
  CurrentElement.Found = 0;
  LoadSelectedElement();

  SetState(W, kGraphicsCheck, r.GraphicsState);
  SetState(W, kElementModelCombo, r.ModelItem);
  // Each list is filled before its item is set; an item the list does not
  // hold selects nothing.
  FillSurfaceChoices();
  SetState(W, kSurfaceCombo, r.SurfaceItem);
  FillLayerVariantChoices();
  SetState(W, kLayerVariantCombo, r.LayerItem);
  FillProfileAndFireClassChoices();
  SetState(W, kProfileCombo, r.ProfileItem);
  FillHeightChoices();
  SetState(W, kElementHeightCombo, r.HeightItem);

  ElementSelection.SurfaceText = GetText(W, kSurfaceCombo);
  ElementSelection.LayerItem = std::uint8_t(Item(kLayerVariantCombo));
  ElementSelection.LayerText = GetText(W, kLayerVariantCombo);
  LoadSelectedElement();
  ComputeElementConstants();
  DrawElementBanner();
  ProjectState.LoadPhase = kReadingRest;
}

void RestoreSystem(const ProjectFileRecord& r) {
  SetState(W, kServiceClassCombo, r.ServiceClassItem);
  SetState(W, kFireClassCombo, r.FireClassItem);
  SetState(W, kVibrationCombo, r.VibrationItem);
  SetText(W, kProjectNameField, r.ProjectName);
  SetText(W, kPositionField, r.Position);

  SetState(W, kSpanCountCombo, r.SpanCountItem);
  ApplySpanCount();
  SetState(W, kLeftCantileverCheck, r.LeftCantileverState);
  ApplyLeftCantilever();
  SetState(W, kRightCantileverCheck, r.RightCantileverState);
  ApplyRightCantilever();
  RestoreTexts(r.SpanLength, kSpanLengthField);
  ClearSystemBand();
  ClearLoadArea();
}

void RestoreFill(const ProjectFileRecord& r) {
  LoadInput.FillChecked = r.FillState;
  SetState(W, kFillCheck, r.FillState);
  const bool fill = IsSet(kFillCheck);
  EnableAll({kFillDensityCombo, kFillDensityUnitCaption}, fill);
  SetText(W, kFillDensityCombo, fill ? std::to_string(r.FillDensity) : "");
  RestoreTexts(r.DeadLoad, kDeadLoadField);
}

void RestoreImposedLoad(const ProjectFileRecord& r) {
  SetState(W, kUseCategoryCheck, r.UseCategoryState);
  ApplyImposedLoadMode();
  if (!IsSet(kUseCategoryCheck)) {
    RestoreTexts(r.ImposedLoad, kImposedLoadField);
    SetState(W, kDurationClassCombo, r.DurationClassItem);
    SetState(W, kPsiCombo, r.PsiItem);
    ApplyDurationClass();
    ApplyPsiChoice();
    return;
  }
  LoadInput.CategoryIndex = r.UseCategoryItem;
  SetState(W, kUseCategoryCombo, r.UseCategoryItem);
  const int options[3] = {kPartitionNoneOption, kPartitionLightOption, kPartitionHeavyOption};
  for (int i = 0; i < 3; ++i) SetState(W, options[i], r.PartitionState[size_t(i)]);
  ApplyUseCategory();
  ApplyPartitionSurcharge();
}

void RestoreSnow(const ProjectFileRecord& r) {
  SetState(W, kSnowCheck, r.SnowState);
  ApplySnowInputs();
  if (!IsSet(kSnowCheck)) return;
  SetText(W, kSnowLoadField, r.SnowLoad);
  SetText(W, kAltitudeField, std::to_string(r.Altitude));
  ApplySnowClassByAltitude(kShortSnowRow, kMediumSnowRow);
  SetState(W, kComputeSnowCheck, r.ComputeSnowState);
  if (IsSet(kComputeSnowCheck)) {
    LoadInput.SnowZoneItem = r.SnowZoneItem;
    SetText(W, kShapeCoefficientField, FormatFixed(r.ShapeCoefficient, 2));
  }
  ApplySnowComputeMode();
}

void RestorePointLoadsAndNorm(const ProjectFileRecord& r) {
  RestoreTexts(r.PointDeadLoad, kPointDeadLoadField);
  RestoreTexts(r.PointDeadPos, kPointDeadPosField);
  RestoreTexts(r.PointImposedLoad, kPointImposedLoadField);
  RestoreTexts(r.PointImposedPos, kPointImposedPosField);
  SetNormOptions(r);
  LoadInput.SnowDurationItem = r.SnowDurationItem;
  LoadInput.SnowPsiItem = r.SnowPsiItem;
  DrawElementBanner();
  ApplyNormInputs();
  DrawLoads();
  if (r.Language >= 1 && r.Language <= kLanguageCount) TextTables.Language = std::uint8_t(r.Language);
}

// No calculation ran: calculate waits for the span check, printing for a
// calculation.
void ShowOpenedProject(const std::string& path) {
  ProjectState.FileTitle = FileTitleOf(path);
  ShowProjectTitle();
  Enable(W, kCalculateButton, false);
  EnableToolBarButton(W, kMainToolBar, kPrintReportButton, false);
  EnableToolBarButton(W, kMainToolBar, kPreviewReportButton, false);
  Enable(W, kShortReportOption, false);
  Enable(W, kLongReportOption, false);
}

// The element is loaded again and every text relabelled in the language
// now in force, which also counts the project as changed.
void EndOpening() {
  ElementSelection.HeightItem = std::uint8_t(Item(kElementHeightCombo));
  LoadSelectedElement();
  ProjectState.LoadPhase = 0;
  ApplyLanguage();
  ResultPanelState.Valid = 1;
}

}  // namespace

ProjectFileRecord CaptureProjectFile() {
  ProjectFileRecord r;
  r.GraphicsState = GetState(W, kGraphicsCheck);
  r.ModelItem = Item(kElementModelCombo);
  r.HeightItem = Item(kElementHeightCombo);
  r.SurfaceItem = Item(kSurfaceCombo);
  r.ProfileItem = Item(kProfileCombo);
  r.LayerItem = Item(kLayerVariantCombo);
  r.ServiceClassItem = Item(kServiceClassCombo);
  r.FireClassItem = Item(kFireClassCombo);
  r.VibrationItem = Item(kVibrationCombo);
  r.ProjectName = GetText(W, kProjectNameField);
  r.Position = GetText(W, kPositionField);
  r.SpanCountItem = Item(kSpanCountCombo);
  r.LeftCantileverState = GetState(W, kLeftCantileverCheck);
  r.RightCantileverState = GetState(W, kRightCantileverCheck);
  CaptureTexts(r.SpanLength, kSpanLengthField);
  r.FillState = GetState(W, kFillCheck);
  r.FillDensity = WholeText(kFillDensityCombo);
  CaptureTexts(r.DeadLoad, kDeadLoadField);
  r.UseCategoryState = GetState(W, kUseCategoryCheck);
  CaptureTexts(r.ImposedLoad, kImposedLoadField);
  r.DurationClassItem = Item(kDurationClassCombo);
  r.PsiItem = Item(kPsiCombo);
  r.UseCategoryItem = Item(kUseCategoryCombo);
  r.PartitionState = {GetState(W, kPartitionNoneOption), GetState(W, kPartitionLightOption),
                      GetState(W, kPartitionHeavyOption)};
  r.SnowState = GetState(W, kSnowCheck);
  r.SnowLoad = GetText(W, kSnowLoadField);
  r.Altitude = WholeText(kAltitudeField);
  r.ComputeSnowState = GetState(W, kComputeSnowCheck);
  r.SnowZoneItem = Item(kSnowZoneCombo);
  r.ShapeCoefficient = float(DecimalValue(GetText(W, kShapeCoefficientField)));
  CaptureTexts(r.PointDeadLoad, kPointDeadLoadField);
  CaptureTexts(r.PointDeadPos, kPointDeadPosField);
  CaptureTexts(r.PointImposedLoad, kPointImposedLoadField);
  CaptureTexts(r.PointImposedPos, kPointImposedPosField);
  r.NormDinState = GetState(W, kNormDinOption);
  r.NormEnState = GetState(W, kNormEnOption);
  r.SnowDurationItem = Item(kSnowDurationClassCombo);
  r.SnowPsiItem = Item(kSnowPsiCombo);
  r.Language = TextTables.Language;
  return r;
}

// ".kvt" is appended unless the name ends in it, or in it and one more
// character; case counts, so "plan.KVT" becomes "plan.KVT.kvt".
std::string WithProjectExtension(const std::string& answer) {
  const int length = TextLength(answer);
  if (RightChars(answer, 4) == kExtension || RightChars(LeftChars(answer, length - 1), 4) == kExtension) {
    return answer;
  }
  return answer + kExtension;
}

void SaveProjectFile() {
  const auto& message = TextTables.Message;
  const std::string answer = SaveFileDialog(message[kSaveTitleRow], ProjectState.FilePath, message[kSaveFilterRow]);
  if (!answer.empty()) {
    ProjectState.FilePath = WithProjectExtension(answer);
    ElementSelection.ProfileItem = Item(kProfileCombo);
    ElementSelection.LayerItem = std::uint8_t(Item(kLayerVariantCombo));
    ElementSelection.LayerText = GetText(W, kLayerVariantCombo);
    if (WriteProject(ProjectState.FilePath)) {
      ProjectState.FileTitle = FileTitleOf(answer);
      ShowProjectTitle();
      ProjectState.Saved = 1;
    } else {
      MessageBox(message[kNotCreatedTitleRow], message[kNotCreatedRow]);
      ProjectState.Saved = 0;
    }
  }
  ElementSelection.HeightItem = std::uint8_t(Item(kElementHeightCombo));
}

namespace {

// OpenProjectFile, answering whether it read a file.
bool OpenProject() {
  const std::string previousPath = ProjectState.FilePath;
  if (ProjectState.UseOpenDialog == 1) {
    const auto& message = TextTables.Message;
    ProjectState.FilePath = OpenFileDialog(message[kOpenTitleRow], "", message[kOpenFilterRow]);
  }
  // A cancelled dialog leaves the open project as it was, saved or not.
  if (ProjectState.FilePath.empty()) {
    ProjectState.FilePath = previousPath;
    return false;
  }
  const std::optional<ProjectFileRecord> record = ReadProject(ProjectState.FilePath);
  if (!record) {
    ProjectState.FilePath = previousPath;
    MessageBox(TextTables.Message[kNotLoadedTitleRow], TextTables.Message[kNotLoadedRow]);
    return false;
  }
  SetState(W, kInputTabPanel, 0);
  UseFileForm(*record);
  RestoreElement(*record);
  RestoreSystem(*record);
  RestoreFill(*record);
  RestoreImposedLoad(*record);
  RestoreSnow(*record);
  RestorePointLoadsAndNorm(*record);
  ShowOpenedProject(ProjectState.FilePath);
  EndOpening();
  // Every field written above queued an event whose handler counts the
  // project as changed; the project is the file's once they have run.
  platform::Event opened;
  opened.kind = platform::EventKind::Menu;
  opened.window = W;
  opened.item = kOpenedProjectItem;
  platform::PostEvent(opened);
  return true;
}

}  // namespace

void OpenProjectFile() { OpenProject(); }

void OpenCommandLineProject(const std::string& path) {
  const std::string openPath = ProjectState.FilePath;
  ProjectState.FilePath = path;
  ProjectState.UseOpenDialog = 0;
  if (!OpenProject()) ProjectState.FilePath = openPath;
}

void CountOpenedProjectAsSaved() { ProjectState.Saved = 1; }
