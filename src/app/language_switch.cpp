#include "app/language_switch.h"

#include <map>
#include <string>
#include <vector>

#include "app/element_choice_events.h"
#include "app/main_window.h"
#include "app/main_window_events.h"
#include "app/main_window_layout.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_banner.h"
#include "input/element_choices.h"
#include "input/load_drawing.h"
#include "input/norm_inputs.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/stock_texts.h"
#include "platform/windows.h"
#include "section/model/cross_section_model.h"

namespace {

using namespace platform;

constexpr int W = kMainWindow;
constexpr int kItalian = 3;
constexpr int kHiddenNamesNoteRow = 1129;    // "Dieser Ordner enthält Namen, die …"
constexpr int kByteListingButtonRow = 1130;  // "Alle Namen anzeigen..."
constexpr int kNewProjectRow = 1;  // "neu": the title of a project without a file
constexpr int kLineLoadTab = 2;
constexpr int kPointLoadTab = 3;
constexpr int kLooseFillCaptionRow = 652;
constexpr int kInsulationCaptionRow = 653;
constexpr int kShortEnCategoryList = 14;
constexpr int kLongEnCategoryList = 16;  // French: with the garages F and G
constexpr int kShortListH = 13;
constexpr int kLongListF = 13;
constexpr int kLongListG = 14;
constexpr int kLongListH = 15;
constexpr int kPartitionOptions[3] = {kPartitionNoneOption, kPartitionLightOption, kPartitionHeavyOption};

// Every main-window control of the layout by its number, so each relabel
// takes its text from where the window was built.
std::map<int, ControlLayout> LayoutByNumber() {
  std::map<int, ControlLayout> layouts;
  auto add = [&](const std::vector<ControlLayout>& controls) {
    for (const ControlLayout& c : controls) layouts[c.number] = c;
  };
  add(ResultBarLayout());
  for (const TabLayout& tab : InputTabLayouts()) add(tab.controls);
  add(ReportOptionLayouts());
  add(ToolStripLayouts());
  return layouts;
}

const std::map<int, ControlLayout>& Layouts() {
  static const std::map<int, ControlLayout> layouts = LayoutByNumber();
  return layouts;
}

const ControlLayout& LayoutOf(int control) { return Layouts().at(control); }

void RelabelText(int control) { SetText(W, control, Resolve(LayoutOf(control).text)); }

bool IsNewProjectTitle(const std::string& title) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    if (title == TextTables.LabelTable[language][kNewProjectRow]) return true;
  }
  return false;
}

void KeepChoices() {
  LanguageSwitchSnapshotRecord& kept = LanguageSwitchSnapshot;
  kept.ModelItem = GetState(W, kElementModelCombo);
  kept.HeightItem = GetState(W, kElementHeightCombo);
  kept.SurfaceItem = GetState(W, kSurfaceCombo);
  kept.ProfileItem = GetState(W, kProfileCombo);
  kept.LayerItem = GetState(W, kLayerVariantCombo);
  kept.FireClassItem = GetState(W, kFireClassCombo);
  kept.VibrationItem = GetState(W, kVibrationCombo);
  kept.UseCategoryItem = GetState(W, kUseCategoryCombo);
  kept.DurationClassItem = GetState(W, kDurationClassCombo);
  for (int i = 0; i < 3; ++i) {
    kept.PartitionSelected[i] = GetState(W, kPartitionOptions[i]);
    kept.PartitionEnabled[i] = IsEnabled(W, kPartitionOptions[i]) ? 1 : 0;
  }
}

void RetitleUnnamedWindow() {
  for (int language = 1; language <= kLanguageCount; ++language) {
    if (GetWindowTitle(W) == MainWindowTitle(TextTables.LabelTable[language][kNewProjectRow])) {
      SetWindowTitle(W, MainWindowTitle(TextTables.Label[kNewProjectRow]));
      return;
    }
  }
}

// The element cascade: each kept item is set back and the lists after it
// refilled from it, in the new language.
void SetBackModel() {
  SetState(W, kElementModelCombo, LanguageSwitchSnapshot.ModelItem);
  FillSurfaceChoices();
}
void SetBackSurface() {
  SetState(W, kSurfaceCombo, LanguageSwitchSnapshot.SurfaceItem);
  FillLayerVariantChoices();
}
void SetBackLayerVariant() {
  SetState(W, kLayerVariantCombo, LanguageSwitchSnapshot.LayerItem);
  FillProfileAndFireClassChoices();
}
void SetBackProfile() {
  SetState(W, kProfileCombo, LanguageSwitchSnapshot.ProfileItem);
  FillHeightChoices();
}
void SetBackHeightAndFireClass() {
  SetState(W, kElementHeightCombo, LanguageSwitchSnapshot.HeightItem);
  SetState(W, kFireClassCombo, LanguageSwitchSnapshot.FireClassItem);
}

// The fill check names the element's kind of fill.
void RelabelFillCheck() {
  RelabelText(kFillCheck);
  if (CrossSectionModel.FillKind == 1) SetText(W, kFillCheck, TextTables.Message[kLooseFillCaptionRow]);
  if (CrossSectionModel.FillKind == 2) SetText(W, kFillCheck, TextTables.Message[kInsulationCaptionRow]);
}

// The Italian caption is longer: the label and the first option move left
// and that option widens. The options stay one group with their states.
void LayOutPartitionOptions() {
  constexpr int kItalianShift = 10;
  const bool italian = TextTables.Language == kItalian;
  UseContainer(W, kInputTabPanel, kLineLoadTab);
  const ControlLayout& label = LayoutOf(kPartitionCaption);
  CreateLabel(W, label.number, italian ? label.x - kItalianShift : label.x, label.y, label.w, label.h, Resolve(label.text));
  SetFont(W, label.number, label.font);
  for (int option : kPartitionOptions) {
    const ControlLayout& c = LayoutOf(option);
    const bool first = option == kPartitionNoneOption;
    CreateOption(W, c.number, italian && first ? c.x - kItalianShift : c.x, c.y,
                 italian && first ? c.w + kItalianShift : c.w, c.h,
                 Resolve(c.text));
    SetFont(W, c.number, c.font);
  }
  EndContainer();
  for (int i = 0; i < 3; ++i) {
    if (LanguageSwitchSnapshot.PartitionSelected[i] == 1) SetState(W, kPartitionOptions[i], 1);
    Enable(W, kPartitionOptions[i], LanguageSwitchSnapshot.PartitionEnabled[i] == 1);
  }
}

enum class Change { Text, ColumnTexts, Items, Tooltip, TabCaption, ToolBarTooltip, Step };

struct RelabelRow {
  Change change;
  int control;  // the first of seven for ColumnTexts, the tab for TabCaption, the item for ToolBarTooltip
  void (*step)() = nullptr;
};

RelabelRow Text(int control) { return {Change::Text, control}; }
// The captions of a column family: left cantilever, spans 1 to 5, right
// cantilever.
RelabelRow ColumnTexts(int first) { return {Change::ColumnTexts, first}; }
RelabelRow Items(int control) { return {Change::Items, control}; }
RelabelRow Tooltip(int control) { return {Change::Tooltip, control}; }
RelabelRow Tab(int tab) { return {Change::TabCaption, tab}; }
RelabelRow ToolBarTooltip(int item) { return {Change::ToolBarTooltip, item}; }
RelabelRow Step(void (*step)()) { return {Change::Step, 0, step}; }

// In this order: each refill of the element cascade resets the lists after
// it, which are set back in turn.
const std::vector<RelabelRow>& RelabelTable() {
  static const std::vector<RelabelRow> table = {
      Text(kPositiveMomentSubscript), Text(kNegativeMomentSubscript),
      Tab(0),
      Text(kElementModelCaption), Items(kElementModelCombo), Step(SetBackModel),
      Text(kSurfaceCaption), Step(SetBackSurface),
      Text(kLayerVariantCaption), Step(SetBackLayerVariant),
      Text(kProfileCaption), Step(SetBackProfile),
      Text(kElementHeightCaption), Step(SetBackHeightAndFireClass),
      Text(kServiceClassCaption), Text(kFireClassCaption), Text(kVibrationCaption), Items(kVibrationCombo),
      Text(kProjectNameCaption), Text(kPositionCaption), Text(kOwnSectionCheck),
      Tab(1),
      Text(kSpanCountCaption), Text(kLeftCantileverCheck), Text(kRightCantileverCheck), Text(kSpanLengthCaption),
      ColumnTexts(kSpanColumnCaption),
      Tab(2),
      Text(kSnowCheck), Text(kSnowLoadCaption), Text(kAltitudeCaption), Text(kComputeSnowCaption),
      Text(kSnowZoneCaption), Text(kSnowDurationCaption), Items(kSnowDurationClassCombo),
      Step(RelabelFillCheck), Tooltip(kFillCheck), Text(kFillDensityUnitCaption),
      ColumnTexts(kLineLoadColumnCaption),
      Text(kDeadLoadCaption), Text(kDeadLoadSubscript), Text(kUseCategoryCheck), Text(kCategoryLoadSubscript),
      Step(ListUseCategories), Step(LayOutPartitionOptions),
      Text(kImposedLoadCaption), Items(kDurationClassCombo), Text(kDurationClassCaption),
      Tab(3),
      ColumnTexts(kPointLoadColumnCaption),
      Text(kPointDeadLoadCaption), Text(kPointDeadLoadSubscript), Text(kPointDeadPosCaption),
      Text(kPointImposedLoadCaption), Text(kDurationClassLabelCaption), Text(kPointImposedPosCaption),
      ToolBarTooltip(kOpenProjectButton), ToolBarTooltip(kSaveProjectButton), ToolBarTooltip(kPrintReportButton),
      ToolBarTooltip(kPreviewReportButton), ToolBarTooltip(kAboutButton),
      Text(kNormLabel), Tooltip(kNormDinOption), Tooltip(kNormEnOption), Tooltip(kCalculateButton),
      Text(kGraphicsCheck), Tooltip(kGraphicsCheck),
      Text(kShortReportOption), Text(kLongReportOption), Tooltip(kLongReportOption),
      Tooltip(kElementWebButton),
  };
  return table;
}

std::string ToolBarButtonText(int item) {
  for (const ToolButtonLayout& button : ToolBarLayout()) {
    if (button.number == item) return Resolve(button.tooltip);
  }
  return "";
}

void Relabel(const RelabelRow& row) {
  switch (row.change) {
    case Change::Text: RelabelText(row.control); break;
    case Change::ColumnTexts:
      for (int column = 0; column < 7; ++column) RelabelText(row.control + column);
      break;
    case Change::Items: {
      const std::vector<LayoutText>& items = LayoutOf(row.control).items;
      for (size_t i = 0; i < items.size(); ++i) SetItemText(W, row.control, int(i), Resolve(items[i]));
      break;
    }
    case Change::Tooltip: SetTooltip(W, row.control, Resolve(LayoutOf(row.control).tooltip)); break;
    case Change::TabCaption:
      SetTabCaption(W, kInputTabPanel, row.control, Resolve(InputTabLayouts()[size_t(row.control)].caption));
      break;
    case Change::ToolBarTooltip:
      SetToolBarButtonTooltip(W, kMainToolBar, row.control, ToolBarButtonText(row.control));
      break;
    case Change::Step: row.step(); break;
  }
}

void SetBackChoices(int categoryListBefore) {
  SetState(W, kVibrationCombo, LanguageSwitchSnapshot.VibrationItem);
  SetState(W, kUseCategoryCombo, CarriedUseCategoryItem(LanguageSwitchSnapshot.UseCategoryItem, categoryListBefore,
                                                        ItemCount(W, kUseCategoryCombo)));
  SetState(W, kDurationClassCombo, LanguageSwitchSnapshot.DurationClassItem);
}

void TakeShownDescription() {
  ElementSelection.SurfaceText = GetText(W, kSurfaceCombo);
  ElementSelection.ProfileText = GetText(W, kProfileCombo);
  TakeDescriptionParts();
}

}  // namespace

void RelabelModelChoices() { Relabel(Items(kElementModelCombo)); }

int CarriedUseCategoryItem(int item, int fromCount, int toCount) {
  if (fromCount == kShortEnCategoryList && toCount == kLongEnCategoryList && item == kShortListH) return kLongListH;
  if (fromCount == kLongEnCategoryList && toCount == kShortEnCategoryList) {
    if (item == kLongListH) return kShortListH;
    if (item == kLongListF || item == kLongListG) return 0;  // "keine": the short list has no garages
  }
  return item;
}

void ApplyLanguage() {
  KeepChoices();
  const int categoryListBefore = ItemCount(W, kUseCategoryCombo);
  InvalidateResults();
  CopyLanguageColumn(TextTables.Language);
  RetitleUnnamedWindow();
  for (const RelabelRow& row : RelabelTable()) Relabel(row);
  WarnOfFillThroughAcousticSoffit();
  SetBackChoices(categoryListBefore);
  TakeShownDescription();
  DrawElementBanner();
  const int tab = GetState(W, kInputTabPanel);
  if (tab == kLineLoadTab || tab == kPointLoadTab) DrawLoads();
  if (IsNewProjectTitle(ProjectState.FileTitle)) ProjectState.FileTitle = TextTables.Label[kNewProjectRow];
  SetText(W, kDurationClassLabel, GetText(W, kDurationClassCombo));
  // An own cross-section is no catalogue element: reloading one would put
  // the model on please-choose and empty its point loads and fill.
  if (AppState.SectionMode == 0) {
    CurrentElement.Found = 0;
    ReloadElement();
  } else {
    TakeChoiceSnapshots();
  }
  ProjectState.Saved = 0;
  UseDialogLanguage();
}

void UseDialogLanguage() {
  platform::UseStockTextLanguage(TextTables.Language);
  platform::UseFileDialogTexts(TextTables.Language, TextTables.Message[kHiddenNamesNoteRow], TextTables.Message[kByteListingButtonRow]);
}
