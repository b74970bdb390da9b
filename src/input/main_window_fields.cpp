#include "input/main_window_fields.h"

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

constexpr int kNoFireClassRow = 189;  // "R-0"

}  // namespace

double FieldNumber(int control) { return platform::DecimalValue(platform::GetText(kMainWindow, control)); }

VerificationFormat NormInForce() {
  if (IsSet(kNormDinOption)) return VerificationFormat::Din;
  if (IsSet(kNormEnOption)) return VerificationFormat::Ec;
  return VerificationFormat::None;
}

bool IsFireDesign() { return platform::GetText(kMainWindow, kFireClassCombo) != TextTables.Label[kNoFireClassRow]; }

bool IsSet(int control) { return platform::GetState(kMainWindow, control) == 1; }

void EnableAll(std::initializer_list<int> controls, bool enabled) {
  for (int control : controls) platform::Enable(kMainWindow, control, enabled);
}
