#include "input/element_choices.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "catalogue/catalogue_vocabulary.h"
#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kPleaseChooseRow = 15;

// A run of rows first..last; empty when first is 0.
struct RowRun {
  int first = 0;
  int last = 0;
};

constexpr int HeightRow(int millimetres) { return kFirstHeightRow + (millimetres - 70) / 20; }

// Appends the message rows of the run, selects the please-choose item and
// lets the user choose.
void OfferMessageRows(int combo, RowRun run) {
  for (int row = run.first; row <= run.last && run.first != 0; ++row) {
    platform::AddItem(W, combo, TextTables.Message[row]);
  }
  platform::SetState(W, combo, 0);
  platform::Enable(W, combo, true);
}

template <typename Column>
int ShownRow(int combo, const Column& texts, std::span<const int> rows) {
  const std::string text = platform::GetText(W, combo);
  for (int row : rows) {
    if (texts[row] == text) return row;
  }
  return 0;
}

RowRun AcousticVariants(int model) {
  return {kAcousticPlainRow, model == kAcousticKRow ? kAcousticInsulatedRow : kAcousticInsulatedTopRow};
}

RowRun AdmittedVariants(int model, int surface) {
  if (model == 0) return {};
  if (IsAcousticModel(model)) return surface == kNoSurfaceChoiceRow ? AcousticVariants(model) : RowRun{};
  if (surface == kNsiSurfaceRow || (surface == kVisibleSurfaceRow && model == kBlockKRow)) {
    return {kNoTopLayerRow, kNoTopLayerRow};
  }
  if (surface != kVisibleSurfaceRow) return {};
  // The r50 rib leaves no room for 80 mm on top of 53 mm of planking.
  return {kNoTopLayerRow, model == kRippeK5R50Row ? kLastTopLayerVariantRow - 1 : kLastTopLayerVariantRow};
}

RowRun AdmittedProfiles(int model, int surface) {
  if (IsAcousticModel(model)) return {kFirstAcousticModelProfileRow, kLastProfileRow};
  if (surface == kVisibleSurfaceRow) return {kFirstProfileRow, kClosedProfileRow};
  if (surface == kNsiSurfaceRow) return {kClosedProfileRow, kClosedProfileRow};
  return {};
}

// Highest fire class of each layer variant 500..513: the thicker the layers
// on top, the longer the residual section carries.
constexpr std::array<std::int8_t, 14> kMaxFireClassOfVariant = {0, 1, 1, 2, 1, 2, 2, 2, 3, 3, 3, 0, 1, 2};
// The NSI soffit's cladding protects the element without a layer on top.
constexpr std::int8_t kMaxFireClassNsi = 2;

// First height (mm) of variants 500..510 for the four models with top
// layers; 0 where the variant is not offered.
struct HeightColumn {
  int model;
  std::array<int, 11> firstHeight;
  int lastRow;
};
constexpr std::array<HeightColumn, 4> kHeightColumns = {{
    {kRippeK5Row, {150, 150, 150, 150, 170, 170, 170, 210, 190, 210, 230}, kLastHeightRow},
    {kRippeK5R25Row, {150, 150, 150, 150, 210, 170, 210, 210, 210, 230, 230}, HeightRow(290)},
    {kRippeK5R50Row, {190, 190, 210, 210, 210, 210, 210, 230, 230, 230, 0}, HeightRow(290)},
    {kBlockK5Row, {150, 150, 170, 170, 190, 170, 190, 210, 190, 230, 250}, kLastHeightRow},
}};

RowRun AdmittedHeights(int model, int surface, int variant) {
  switch (model) {
    case kBlockKRow:
      if (surface == kVisibleSurfaceRow) return {HeightRow(70), HeightRow(130)};
      if (surface == kNsiSurfaceRow) return {HeightRow(110), HeightRow(130)};
      return {};
    case kAcousticKRow:
      return {HeightRow(90), HeightRow(150)};
    case kAcousticK5Row:
      if (variant == kAcousticInsulatedTopRow) return {HeightRow(150), kLastHeightRow};
      return {HeightRow(130), kLastHeightRow};
    default:
      break;
  }
  if (variant < kNoTopLayerRow || variant > kLastTopLayerVariantRow) return {};
  for (const HeightColumn& column : kHeightColumns) {
    if (column.model != model) continue;
    const int first = column.firstHeight[static_cast<std::size_t>(variant - kNoTopLayerRow)];
    return first == 0 ? RowRun{} : RowRun{HeightRow(first), column.lastRow};
  }
  return {};
}

void SetMaxFireClass() {
  std::int8_t& max = ElementSelection.MaxFireClass;
  const int variant = ShownLayerVariantRow();
  if (ShowsPleaseChoose(kLayerVariantCombo)) {
    max = -1;
  } else if (variant == kNoTopLayerRow && ShownSurfaceRow() == kNsiSurfaceRow) {
    max = kMaxFireClassNsi;
  } else if (variant != 0) {
    max = kMaxFireClassOfVariant[static_cast<std::size_t>(variant - kFirstLayerVariantRow)];
  }
}

void FillFireClassChoices() {
  platform::ClearItems(W, kFireClassCombo);
  for (int fireClass = 0; fireClass <= ElementSelection.MaxFireClass || fireClass == 0; ++fireClass) {
    platform::AddItem(W, kFireClassCombo, TextTables.Label[kFireClassRows[static_cast<std::size_t>(fireClass)]]);
  }
  platform::SetState(W, kFireClassCombo, 0);
  platform::Enable(W, kFireClassCombo, ElementSelection.MaxFireClass >= 0);
}

}  // namespace

void ResetChoiceList(int combo) {
  platform::ClearItems(W, combo);
  platform::AddItem(W, combo, TextTables.Label[kPleaseChooseRow]);
  platform::SetState(W, combo, 0);
  platform::Enable(W, combo, false);
}

bool ShowsLabelRow(int combo, int row) { return platform::GetText(W, combo) == TextTables.Label[row]; }
bool ShowsPleaseChoose(int combo) { return ShowsLabelRow(combo, kPleaseChooseRow); }

bool AnyElementChoiceOpen() {
  for (int combo : kElementChoiceCombos) {
    if (ShowsPleaseChoose(combo)) return true;
  }
  return false;
}

int ShownModelRow() { return ShownRow(kElementModelCombo, TextTables.Label, kModelRows); }
int ShownSurfaceRow() { return ShownRow(kSurfaceCombo, TextTables.Label, kSurfaceRows); }
int ShownLayerVariantRow() { return ShownRow(kLayerVariantCombo, TextTables.Message, kLayerVariantRows); }
int ShownProfileRow() { return ShownRow(kProfileCombo, TextTables.Message, kProfileRows); }
int ShownHeightRow() { return ShownRow(kElementHeightCombo, TextTables.Message, kHeightRows); }

void FillSurfaceChoices() {
  for (int combo : {kSurfaceCombo, kLayerVariantCombo, kProfileCombo, kElementHeightCombo}) ResetChoiceList(combo);
  platform::Enable(W, kFireClassCombo, false);
  const int model = ShownModelRow();
  if (model == 0) return;
  if (IsAcousticModel(model)) {
    // The acoustic soffit is part of the model: no soffit to choose.
    platform::ClearItems(W, kSurfaceCombo);
    platform::AddItem(W, kSurfaceCombo, TextTables.Label[kNoSurfaceChoiceRow]);
    platform::SetState(W, kSurfaceCombo, 0);
    OfferMessageRows(kLayerVariantCombo, AcousticVariants(model));
    return;
  }
  for (int row : {kVisibleSurfaceRow, kNsiSurfaceRow}) platform::AddItem(W, kSurfaceCombo, TextTables.Label[row]);
  platform::SetState(W, kSurfaceCombo, 0);
  platform::Enable(W, kSurfaceCombo, true);
}

void FillLayerVariantChoices() {
  for (int combo : {kLayerVariantCombo, kProfileCombo, kElementHeightCombo}) ResetChoiceList(combo);
  platform::Enable(W, kFireClassCombo, false);
  const RowRun variants = AdmittedVariants(ShownModelRow(), ShownSurfaceRow());
  if (variants.first != 0) OfferMessageRows(kLayerVariantCombo, variants);
}

void FillProfileAndFireClassChoices() {
  for (int combo : {kProfileCombo, kElementHeightCombo}) ResetChoiceList(combo);
  platform::Enable(W, kFireClassCombo, false);
  if (!ShowsPleaseChoose(kLayerVariantCombo)) {
    const RowRun profiles = AdmittedProfiles(ShownModelRow(), ShownSurfaceRow());
    if (profiles.first != 0) OfferMessageRows(kProfileCombo, profiles);
  }
  SetMaxFireClass();
  FillFireClassChoices();
}

void FillHeightChoices() {
  ResetChoiceList(kElementHeightCombo);
  if (ShowsPleaseChoose(kProfileCombo)) return;
  const RowRun heights = AdmittedHeights(ShownModelRow(), ShownSurfaceRow(), ShownLayerVariantRow());
  if (heights.first != 0) OfferMessageRows(kElementHeightCombo, heights);
}
