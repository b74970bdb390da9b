#include "input/snow_fill_inputs.h"

#include <array>
#include <initializer_list>
#include <string>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "section/model/cross_section_model.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kNoItem = -1;
constexpr const char* kDefaultShapeCoefficient = "0.80";

// Snow classes: 2 short, 3 medium; message rows of their texts as the EN
// choices show them.
constexpr int kShortSnow = 2;
constexpr int kMediumSnow = 3;
constexpr int kShortSnowTextRow = 10;
constexpr int kMediumSnowTextRow = 11;
// Above this altitude (m) snow lies long enough to count as medium-term.
constexpr long kMediumSnowAltitude = 1000;

// Fill kinds of CrossSectionModel.FillKind and the states of
// FillDensityMemo.
constexpr int kLooseFill = 1;
constexpr int kInsulation = 2;
constexpr int kLooseDefault = 0;
constexpr int kLooseKept = 1;
constexpr int kInsulationDefault = 10;
constexpr int kInsulationKept = 11;

// Each input with the captions that are switched with it.
constexpr std::initializer_list<int> kSnowLoadCaptions = {kSnowLoadCaption, kSnowLoadSubscript, kSnowLoadUnitMark};
constexpr std::initializer_list<int> kComputeSnowCaptions = {kComputeSnowCaption, kComputeSnowSubscript};
constexpr std::initializer_list<int> kShapeCoefficientInputs = {kShapeCoefficientField, kShapeCoefficientCaption,
                                                                kShapeCoefficientSubscript};
constexpr std::initializer_list<int> kZoneInputs = {kSnowZoneCaption, kSnowZoneCombo};
constexpr std::initializer_list<int> kSnowDurationInputs = {kSnowDurationCaption, kSnowDurationClassCombo};
constexpr std::initializer_list<int> kSnowPsiInputs = {kSnowPsiCaption, kSnowPsiSubscript, kSnowPsiCombo};

bool RestoringProject() { return ProjectState.LoadPhase != 0; }

// A restored project keeps its own coefficient.
void PutDefaultShapeCoefficient() {
  if (!RestoringProject()) platform::SetText(W, kShapeCoefficientField, kDefaultShapeCoefficient);
}

void SwitchZoneInputs(bool on) {
  EnableAll(kZoneInputs, on);
  platform::SetState(W, kSnowZoneCombo, on ? LoadInput.SnowZoneItem : kNoItem);
  EnableAll(kShapeCoefficientInputs, on);
  if (on) {
    PutDefaultShapeCoefficient();
  } else {
    platform::SetText(W, kShapeCoefficientField, "");
  }
}

void SwitchDinSnow(bool on) {
  EnableAll(kSnowLoadCaptions, on);
  // Under DIN the field shows the computed load.
  platform::Enable(W, kSnowLoadField, false);
  if (!on) platform::SetText(W, kSnowLoadField, "");
  EnableAll({kAltitudeCaption, kAltitudeField}, on);
  if (!on) {
    platform::SetText(W, kAltitudeField, "");
  } else if (platform::GetText(W, kAltitudeField).empty()) {
    platform::SetText(W, kAltitudeField, "0");
  }
  platform::Enable(W, kComputeSnowCheck, on);
  platform::SetState(W, kComputeSnowCheck, on ? 1 : 0);
  EnableAll(kComputeSnowCaptions, on);
  SwitchZoneInputs(on);
}

void SwitchEnSnow(bool on) {
  EnableAll(kSnowLoadCaptions, on);
  platform::Enable(W, kSnowLoadField, on);
  if (!on) platform::SetText(W, kSnowLoadField, "");
  EnableAll(kSnowDurationInputs, on);
  EnableAll(kSnowPsiInputs, on);
  if (!on) {
    platform::SetState(W, kSnowDurationClassCombo, kNoItem);
    platform::SetState(W, kSnowPsiCombo, kNoItem);
    return;
  }
  // The class and factors follow the items shown, also when these are put
  // back without the user choosing them.
  platform::SetState(W, kSnowDurationClassCombo, LoadInput.SnowDurationItem);
  platform::SetState(W, kSnowPsiCombo, LoadInput.SnowPsiItem);
  ApplySnowDurationItem(LoadInput.SnowDurationItem);
  ApplySnowPsiItem(LoadInput.SnowPsiItem);
}

void SetSnowClass(int durationClass, const std::string& text) {
  LoadInput.SnowDurationClass = durationClass;
  LoadInput.SnowDurationText = text;
}

void SetSnowPsi(float psi0, float psi2) {
  LoadInput.SnowPsi0 = psi0;
  LoadInput.SnowPsi2 = psi2;
}

long Altitude() { return platform::WholeValue(platform::GetText(W, kAltitudeField)); }

// Ground snow load sk (kN/m²) after DIN 1055-5 by zone, with t the altitude
// term; each zone has its lower limit.
struct SnowZone {
  double base;
  double slope;
  double factor;  // 1.25 for the zones "a"
  double minimum;
};
constexpr std::array<SnowZone, 5> kSnowZones = {{
    {0.19, 0.91, 1.0, 0.65},     // 1
    {0.19, 0.91, 1.25, 0.8125},  // 1a
    {0.25, 1.91, 1.0, 0.85},     // 2
    {0.25, 1.91, 1.25, 1.0625},  // 2a
    {0.31, 2.91, 1.0, 1.10},     // 3
}};

// Removing the items leaves the typed text of the editable combo: empty it
// too, so the next load drawing reads no density.
void EmptyDensityCombo() {
  platform::ClearItems(W, kFillDensityCombo);
  platform::SetText(W, kFillDensityCombo, "");
}

void FillDensityItems(std::initializer_list<const char*> items) {
  for (const char* item : items) platform::AddItem(W, kFillDensityCombo, item);
}

// The previous density stays while the combo is refilled for the same kind
// of fill; otherwise the kind's default density is put.
void PutDensity(bool sameKind, const char* defaultDensity, int keptMemo, int defaultMemo) {
  if (LoadInput.FillDensity != 0 && sameKind) {
    platform::SetText(W, kFillDensityCombo, std::to_string(platform::NearestInt(LoadInput.FillDensity)));
    FillDensityMemo = keptMemo;
  } else {
    platform::SetText(W, kFillDensityCombo, defaultDensity);
    FillDensityMemo = defaultMemo;
  }
}

}  // namespace

void ApplySnowInputs() {
  const bool snow = IsSet(kSnowCheck);
  if (IsSet(kNormDinOption)) {
    SwitchDinSnow(snow);
  } else if (IsSet(kNormEnOption)) {
    SwitchEnSnow(snow);
  }
}

void ApplySnowComputeMode() {
  const bool computed = IsSet(kComputeSnowCheck);
  platform::Enable(W, kSnowLoadField, !computed);
  SwitchZoneInputs(computed);
}

void ComputeSnowLoad() {
  if (!IsSet(kComputeSnowCheck) || !IsSet(kNormDinOption)) return;
  const int item = platform::GetState(W, kSnowZoneCombo);
  if (item < 0 || item >= int(kSnowZones.size())) return;
  const double ratio = (double(Altitude()) + 140.0) / 760.0;
  const double t = ratio * ratio;
  const SnowZone& zone = kSnowZones[item];
  double sk = zone.factor * (zone.base + zone.slope * t);
  if (sk < zone.minimum) sk = zone.minimum;
  const double s = FieldNumber(kShapeCoefficientField) * sk;
  platform::SetText(W, kSnowLoadField, platform::FormatFixed(s, 2));
}

void FillDensityChoices() {
  if (LoadInput.FillChecked != 1) {
    EnableAll({kFillDensityCombo, kFillDensityUnitCaption}, false);
    EmptyDensityCombo();
    return;
  }
  EnableAll({kFillDensityCombo, kFillDensityUnitCaption}, true);
  EmptyDensityCombo();
  switch (CrossSectionModel.FillKind) {
    case kLooseFill:
      FillDensityItems({"1400", "800", "650"});
      PutDensity(FillDensityMemo < kInsulationDefault, "1400", kLooseKept, kLooseDefault);
      break;
    case kInsulation:
      FillDensityItems({"60"});
      PutDensity(FillDensityMemo > kLooseKept, "60", kInsulationKept, kInsulationDefault);
      break;
    default:
      break;
  }
}

void ApplySnowClassByAltitude(int shortRow, int mediumRow) {
  if (Altitude() > kMediumSnowAltitude) {
    SetSnowClass(kMediumSnow, TextTables.Message[mediumRow]);
    SetSnowPsi(0.7f, 0.2f);
  } else {
    SetSnowClass(kShortSnow, TextTables.Message[shortRow]);
    SetSnowPsi(0.5f, 0.0f);
  }
}

void ApplySnowDurationItem(int item) {
  if (item == 0) SetSnowClass(kShortSnow, TextTables.Message[kShortSnowTextRow]);
  if (item == 1) SetSnowClass(kMediumSnow, TextTables.Message[kMediumSnowTextRow]);
}

void ApplySnowPsiItem(int item) {
  if (item == 0) SetSnowPsi(0.5f, 0.0f);
  if (item == 1) SetSnowPsi(0.7f, 0.2f);
}
