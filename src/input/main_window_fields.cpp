#include "input/main_window_fields.h"

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

constexpr int kNoFireClassRow = 189;  // "R-0"

}  // namespace

double FieldNumber(int control) { return platform::DecimalValue(platform::GetText(kMainWindow, control)); }

bool IsFireDesign() { return platform::GetText(kMainWindow, kFireClassCombo) != TextTables.Label[kNoFireClassRow]; }

bool LeftCantileverOn() { return platform::GetState(kMainWindow, kLeftCantileverCheck) == 1; }

bool RightCantileverOn() { return platform::GetState(kMainWindow, kRightCantileverCheck) == 1; }

bool IsElementWalked(int e) {
  if (e == 0) return LeftCantileverOn();
  if (e == 6) return RightCantileverOn();
  return StaticSystem.SpanCount >= static_cast<float>(e);
}
