#include "input/element_loading.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catalogue/element_catalogue.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_choices.h"
#include "input/element_lookup.h"
#include "input/load_drawing.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_analysis.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/gamma_method_warning.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kLineLoadTab = 2;
constexpr int kArial12Font = 1;  // UiFonts.Arial12
// Point-load fields: loads and positions of G and Q, columns 0..6.
constexpr int kFirstPointLoadField = 69;
constexpr int kLastPointLoadField = 96;

constexpr int kWaitBannerFont = 33;
constexpr int kElementWaitImage = 920;
constexpr int kProjectWaitImage = 921;

// ProjectState.LoadPhase: normal use, reading a project, its final reload.
constexpr int kNormalUse = 0;
constexpr int kReadingProject = 1;

constexpr int kLoadFailedRow = 1124;
constexpr int kLoadFailedTitleRow = 289;

// The catalogue table of fire class R-0: the elements as built.
constexpr int kColdDesignTable = 0;

bool IsPleaseChooseText(const std::string& text) { return text == TextTables.Label[15]; }

void ShowWaitImage(int image, int firstRow, int secondRow, platform::FontHandle font) {
  platform::CreateImage(image, 976, 336);
  if (platform::StartDrawingImage(image)) {
    platform::SetDrawColor(210, 210, 200);
    platform::FillBox(0, 0, 976, 336);
    platform::SetDrawColor(0, 0, 0);
    platform::SetTextBackground(false);
    platform::SetDrawFont(font);
    platform::DrawText(415, 140, TextTables.Message[firstRow]);
    platform::DrawText(300, 180, TextTables.Message[secondRow]);
    platform::StopDrawing();
  }
  platform::SetControlImage(W, kSystemImage, platform::GetImageHandle(image));
}

// The load blocks the event loop; the banner is the user's only feedback.
void ShowWaitingBanner() {
  const platform::FontHandle font = platform::LoadFont(kWaitBannerFont, "Arial", 18);
  if (ProjectState.LoadPhase == kNormalUse) {
    if (!IsPleaseChooseText(ElementSelection.ModelText) && !IsPleaseChooseText(ElementSelection.ProfileText) &&
        !ShowsPleaseChoose(kElementHeightCombo)) {
      ShowWaitImage(kElementWaitImage, 611, 612, font);
    }
  } else if (ProjectState.LoadPhase == kReadingProject) {
    ShowWaitImage(kProjectWaitImage, 617, 618, font);
  }
}

// Without a model there is no element: its constants, the fill and the
// point loads go.
void ClearElement() {
  CurrentElement.WidthCm = 0;
  CurrentElement.WidthCmCopy = 0;
  CurrentElement.SelfWeightLine = 0;
  CurrentElement.SelfWeightArea = 0;
  CrossSectionModel.FillArea = 0;
  CrossSectionModel.FillKind = 0;
  for (int field = kFirstPointLoadField; field <= kLastPointLoadField; ++field) platform::SetText(W, field, "");
}

bool AnyContactJointZero() {
  for (int i = 2; i <= CrossSectionModel.LayerCount; ++i) {
    if (CrossSectionModel.ContactJointWidth[i] == 0) return true;
  }
  return false;
}

// The section of the catalogue record at `start` in the model, analysed as
// Apply analyses it, with the norm of the main window. Nothing when the
// block holds no complete record there, the record has more than two cross
// layers or a contact joint of 0.
std::optional<SectionFromRecord> LoadAndAnalyseRecord(std::int32_t start) {
  const std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
  if (start < 0 || static_cast<std::size_t>(start) >= block.size()) return std::nullopt;
  const std::optional<DecodedCrossSectionRecord> decoded =
      DecodeCrossSectionRecord(std::span(block).subspan(static_cast<std::size_t>(start)), RecordSource::Catalogue);
  if (!decoded) return std::nullopt;
  std::optional<SectionFromRecord> section =
      LoadSectionFromRecord(decoded->Record, RecordSource::Catalogue, NormOptionTransfer.DinState == 1,
                            NormOptionTransfer.EcState == 1);
  if (!section || AnyContactJointZero()) {
    CrossSectionInputError = 1;
    return std::nullopt;
  }
  CrossSectionEditorLayout.TopBlockShown = section->TopBlockInUse;
  CrossSectionEditorLayout.BottomBlockShown = section->BottomBlockInUse;
  AnalyseAppliedCrossSection(section->Form);
  return section;
}

// The warnings, and the picture for the main window. False when the
// analysis gives the section no stiffness.
bool ShowLoadedSection(const SectionFromRecord& section) {
  ShowGammaMethodWarnings();
  if (!(CrossSectionProperties.EffectiveStiffness > 0)) return false;
  if (ElementLoadPauseMs > 0) platform::Pause(ElementLoadPauseMs);
  CreateSectionPicture();
  DrawCrossSectionWith(section.Picture);
  return true;
}

// The fill of the element as built: it lies in the cavities, and a fire from
// below leaves it where it is.
struct FillAsBuilt {
  std::uint8_t kind = 0;
  float area = 0;  // m²
};

// In a fire class the section that carries is what the fire leaves, but the
// charred layers still weigh and the fill stays: the element's weight and
// fill are those of the same element in R-0, loaded and analysed as a load
// in R-0 does it; the warnings of that analysis concern no section the user
// is shown. Nothing when the R-0 element does not load.
std::optional<FillAsBuilt> WeighElementAsBuilt() {
  const std::optional<std::int32_t> start = CatalogueRecordStart(kColdDesignTable, ChosenCatalogueKey());
  if (!start || !LoadAndAnalyseRecord(*start)) return std::nullopt;
  CurrentElement.FullSectionSelfWeight = CrossSectionProperties.SelfWeight;
  CurrentElement.FullSectionExtraDeadLoad = CrossSectionModel.ExtraDeadLoad;
  return FillAsBuilt{CrossSectionModel.FillKind, CrossSectionModel.FillArea};
}

// Every load, done or failed, ends with the main window enabled, also when
// the analysis window that disabled it is still open.
void EndLoadEnabled() { platform::EnableWindow(W, true); }

// Nothing half loaded may pass for the element: the flag keeps the
// calculation from using the records.
void FailLoad() {
  EndLoadEnabled();
  platform::SetControlImage(W, kSystemImage, platform::GetImageHandle(kBlankPicture));
  CurrentElement.SectionLoaded = 0;
  if (ElementLoadFailureBox) {
    platform::MessageBox(TextTables.Message[kLoadFailedTitleRow], TextTables.Message[kLoadFailedRow]);
  }
}

void LoadFoundElement() {
  NormOptionTransfer.DinState = platform::GetState(W, kNormDinOption);
  NormOptionTransfer.EcState = platform::GetState(W, kNormEnOption);
  std::optional<FillAsBuilt> fill;
  if (IsFireDesign()) fill = WeighElementAsBuilt();
  if (IsFireDesign() && !fill) {
    FailLoad();
    return;
  }
  const std::optional<SectionFromRecord> section = LoadAndAnalyseRecord(DataReadPointer);
  if (!section || !ShowLoadedSection(*section)) {
    FailLoad();
    return;
  }
  // The residual record's fill is that of its own build-up; the element
  // carries the fill it was built with. Nothing analysed reads the fill.
  if (fill) {
    CrossSectionModel.FillKind = fill->kind;
    CrossSectionModel.FillArea = fill->area;
  }
  EndLoadEnabled();
  DrawLoads();
  platform::SetControlImage(W, kSystemImage, CrossSectionDrawing.SectionImageHandle);
  CurrentElement.SectionLoaded = 1;
}

// The fire design covers only the load-bearing checks: vibration, the
// diagrams and an own section are for the cold design.
void ApplyFireClassToOutputs() {
  const bool coldDesign = !IsFireDesign();
  platform::Enable(W, kOwnSectionCheck, coldDesign);
  platform::Enable(W, kVibrationCombo, coldDesign);
  platform::Enable(W, kGraphicsCheck, coldDesign);
  if (coldDesign) return;
  platform::SetState(W, kVibrationCombo, 0);
  platform::SetState(W, kGraphicsCheck, 0);
}

void TakeLoadSnapshots() {
  ElementSelection.ModelText = platform::GetText(W, kElementModelCombo);
  ElementSelection.SurfaceText = platform::GetText(W, kSurfaceCombo);
  ElementSelection.ProfileText = platform::GetText(W, kProfileCombo);
  ElementSelection.LayerItem = static_cast<std::uint8_t>(platform::GetState(W, kLayerVariantCombo));
}

void DisableFillDensity() {
  platform::Enable(W, kFillDensityCombo, false);
  platform::ClearItems(W, kFillDensityCombo);
  platform::SetText(W, kFillDensityCombo, "");
  platform::Enable(W, kFillDensityUnitCaption, false);
}

// The fill check is made anew on the line-load tab with the caption of the
// element's fill; an element without fill gets the check the window starts
// with, off and disabled, so that no caption of an element before stays.
bool RecreateFillCheck(int width, const std::string& caption) {
  if (!platform::Exists(W, kInputTabPanel)) return false;
  const FillCheckLayout& start = kStartFillCheck;
  platform::UseContainer(W, kInputTabPanel, kLineLoadTab);
  platform::CreateCheckBox(W, kFillCheck, start.x, start.y, width, start.height, caption);
  platform::EndContainer();
  platform::SetTooltip(W, kFillCheck, TextTables.Label[start.tooltipLabelRow]);
  platform::SetFont(W, kFillCheck, kArial12Font);
  return true;
}

// An element with fill: the check of its fill, enabled and as the user left
// it.
void OfferElementFill(int width, int captionMessageRow) {
  if (!RecreateFillCheck(width, TextTables.Message[captionMessageRow])) return;
  platform::SetState(W, kFillCheck, LoadInput.FillChecked);
  platform::Enable(W, kFillCheck, true);
  // While a project is read the density keeps what the file holds.
  if (ProjectState.LoadPhase == kNormalUse && LoadInput.FillChecked == 0) DisableFillDensity();
}

// A catalogue element loaded in a fire class weighs what it weighs as built;
// any other section what the records hold. An own section, typed in
// internal-use mode, is always of R-0.
bool WeighsAsBuilt() { return IsFireDesign() && CurrentElement.SectionLoaded == 1; }

}  // namespace

float ElementSelfWeight() {
  return WeighsAsBuilt() ? CurrentElement.FullSectionSelfWeight : CrossSectionProperties.SelfWeight;
}

float ElementExtraDeadLoad() {
  return WeighsAsBuilt() ? CurrentElement.FullSectionExtraDeadLoad : CrossSectionModel.ExtraDeadLoad;
}

void LoadSelectedElement() {
  // A check failed in the editor must not fail every later load.
  CrossSectionInputError = 0;
  CurrentElement.SectionLoaded = 0;
  CurrentElement.FullSectionSelfWeight = 0;
  CurrentElement.FullSectionExtraDeadLoad = 0;
  ShowWaitingBanner();
  if (platform::GetState(W, kElementModelCombo) == 0) ClearElement();
  LookUpCatalogueOfFireClass();
  if (CurrentElement.Found == 1) LoadFoundElement();
  ApplyFireClassToOutputs();
  if (ProjectState.LoadPhase == kNormalUse) TakeLoadSnapshots();
  ApplyFillKind();
}

void ApplyFillKind() {
  switch (CrossSectionModel.FillKind) {
    case 0:
      RecreateFillCheck(kStartFillCheck.width, TextTables.Label[kStartFillCheck.captionLabelRow]);
      platform::SetState(W, kFillCheck, 0);
      platform::Enable(W, kFillCheck, false);
      DisableFillDensity();
      break;
    case 1: OfferElementFill(92, 652); break;
    case 2: OfferElementFill(95, 653); break;
    default: break;
  }
}

void ComputeElementConstants() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CurrentElement.WidthCm = m.ElementWidth / 10.0f;
  CurrentElement.WidthCmCopy = CurrentElement.WidthCm;
  // kg/m to kN/m, and per m² of element.
  CurrentElement.SelfWeightLine = static_cast<float>(ElementSelfWeight() * 9.81 / 1000.0);
  CurrentElement.SelfWeightArea =
      CurrentElement.WidthCm > 0 ? static_cast<float>(CurrentElement.SelfWeightLine / double(CurrentElement.WidthCm) * 100.0)
                                 : 0.0f;
  CurrentElement.LayerGroupMax = static_cast<float>(m.MaxLamellaCount);
}
