#include "app/numeric_fields.h"

#include <limits>

#include "app/event_loop.h"
#include "app/main_window_events.h"
#include "app/numeric_field_rules.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/load_drawing.h"
#include "input/main_window_fields.h"
#include "input/snow_fill_inputs.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/text.h"

namespace {

using namespace platform;

constexpr int W = kMainWindow;
constexpr double kUnbounded = std::numeric_limits<double>::infinity();
constexpr double kLargestLoad = 1000;        // kN/m² or kN, either sign
constexpr double kLongestCantilever = 9000;  // mm
constexpr double kLongestSpan = 18000;       // mm
constexpr int kLoadLength = 6;
constexpr int kSnowLoadLength = 5;
constexpr int kSnowInputLength = 4;  // altitude, shape coefficient, fill density
// Message rows of the snow class texts "kurz" and "mittel".
constexpr int kShortSnowRow = 310;
constexpr int kMediumSnowRow = 311;

// The cantilevers count as in use: their checks disable and empty them.
bool IsColumnInUse(int column) {
  if (column == kLeftCantilever || column == kRightCantilever) return true;
  return StaticSystem.SpanCount >= float(column);
}

void ApplyLengthRule(int field, int longest) {
  if (TextLength(GetText(W, field)) > longest) SetText(W, field, "");
}

// The bounds themselves are allowed.
void ApplyRangeRule(int field, double lowest, double highest) {
  const double value = FieldNumber(field);
  if (value < lowest || value > highest) SetText(W, field, "");
}

FieldText ReadField(int field) { return {GetText(W, field), GetCaretColumn(W, field) - 1}; }

// Writing the text puts the caret at its start; it goes back where the user
// was typing.
void WriteField(int field, const FieldText& mended) {
  SetText(W, field, mended.text);
  SelectEditText(W, field, mended.caret, mended.caret);
}

void ApplyPointRules(int field) {
  const FieldText typed = ReadField(field);
  const FieldText mended = WithOneDecimalPoint(typed);
  if (mended.text == typed.text) return;
  WriteField(field, mended);
  SetFocus(W, field);
}

void ApplyLeadingZeroRule(int field) {
  const FieldText typed = ReadField(field);
  const FieldText mended = WithLeadingZero(typed);
  if (mended.text != typed.text) WriteField(field, mended);
}

// A point load beyond the end of its column moves to its start.
void ApplyPositionRule(int positionField, int column) {
  if (FieldNumber(kSpanLengthField + column) < FieldNumber(positionField)) SetText(W, positionField, "0");
}

void KeepPointLoadsWithinColumn(int column) {
  ApplyPositionRule(kPointDeadPosField + column, column);
  ApplyPositionRule(kPointImposedPosField + column, column);
}

void RedrawLoads() {
  InvalidateResults();
  DrawLoads();
}

void CheckLoadText(int field) {
  ApplyLengthRule(field, kLoadLength);
  ApplyRangeRule(field, -kLargestLoad, kLargestLoad);
  ApplyPointRules(field);
}

void OnLoadField(int field, int column) {
  CheckLoadText(field);
  if (IsColumnInUse(column)) RedrawLoads();
}

// In category mode the imposed line loads are not read.
void OnImposedLoadField(int field, int column) {
  CheckLoadText(field);
  if (GetState(W, kUseCategoryCheck) == 0 && IsColumnInUse(column)) RedrawLoads();
}

// The span-length fields lie on the geometry tab, whose selection has
// already discarded the results. The point loads are held to the span only
// when its length is complete, as the field is left: retyping 4500 as 4000
// passes through 4, 40 and 400, which must not move a load at 2250.
void OnSpanLengthField(int field, int column) {
  const bool cantilever = column == kLeftCantilever || column == kRightCantilever;
  ApplyRangeRule(field, -kUnbounded, cantilever ? kLongestCantilever : kLongestSpan);
  if (EventState.Type == kSubtypeFocusLost) KeepPointLoadsWithinColumn(column);
  if (IsColumnInUse(column)) {
    ClearSystemBand();
    DrawStaticSystem();
  }
}

void OnPositionField(int field, int column) {
  if (!IsColumnInUse(column)) return;
  InvalidateResults();
  ApplyPositionRule(field, column);
  DrawLoads();
}

// A computed snow load is written into the disabled field and may well be
// 100 kN/m² or more: only what the user types is checked.
void OnSnowLoadField() {
  if (IsEnabled(W, kSnowLoadField)) {
    ApplyRangeRule(kSnowLoadField, 0, kUnbounded);
    ApplyLengthRule(kSnowLoadField, kSnowLoadLength);
    ApplyPointRules(kSnowLoadField);
    ApplyRangeRule(kSnowLoadField, 0, kUnbounded);
  }
  RedrawLoads();
}

void OnAltitudeField() {
  ApplyRangeRule(kAltitudeField, 0, kUnbounded);
  ApplyLengthRule(kAltitudeField, kSnowInputLength);
  InvalidateResults();
  if (GetState(W, kComputeSnowCheck) == 1) ComputeSnowLoad();
  DrawLoads();
  ApplySnowClassByAltitude(kShortSnowRow, kMediumSnowRow);
}

void OnShapeCoefficientField() {
  ApplyRangeRule(kShapeCoefficientField, 0, kUnbounded);
  ApplyLengthRule(kShapeCoefficientField, kSnowInputLength);
  ApplyPointRules(kShapeCoefficientField);
  ApplyLeadingZeroRule(kShapeCoefficientField);
  ComputeSnowLoad();
  RedrawLoads();
}

void OnFillDensityCombo() {
  ApplyLengthRule(kFillDensityCombo, kSnowInputLength);
  RedrawLoads();
}

struct ColumnFamily {
  int base;
  void (*run)(int field, int column);
};

constexpr ColumnFamily kColumnFamilies[] = {
    {kSpanLengthField, OnSpanLengthField},
    {kDeadLoadField, OnLoadField},
    {kImposedLoadField, OnImposedLoadField},
    {kPointDeadLoadField, OnLoadField},
    {kPointDeadPosField, OnPositionField},
    {kPointImposedLoadField, OnLoadField},
    {kPointImposedPosField, OnPositionField},
};

struct SingleField {
  int control;
  void (*run)();
};

constexpr SingleField kSingleFields[] = {
    {kSnowLoadField, OnSnowLoadField},
    {kAltitudeField, OnAltitudeField},
    {kShapeCoefficientField, OnShapeCoefficientField},
    {kFillDensityCombo, OnFillDensityCombo},
};

bool RunHandlerOf(int control) {
  for (const ColumnFamily& family : kColumnFamilies) {
    const int column = control - family.base;
    if (column >= 0 && column < kElementCount) {
      family.run(control, column);
      return true;
    }
  }
  for (const SingleField& field : kSingleFields) {
    if (field.control == control) {
      field.run();
      return true;
    }
  }
  return false;
}

}  // namespace

void KeepPointLoadsWithinTheirSpans() {
  for (int column = 0; column < kElementCount; ++column) KeepPointLoadsWithinColumn(column);
}

// Every handler marks the project as changed, also when the text passed
// unchanged.
bool DispatchNumericField(int control) {
  if (!RunHandlerOf(control)) return false;
  ProjectState.Saved = 0;
  return true;
}
