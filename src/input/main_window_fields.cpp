#include "input/main_window_fields.h"

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

constexpr int kNoFireClassRow = 189;  // "R-0"

}  // namespace

double FieldNumber(int control) { return platform::DecimalValue(platform::GetText(kMainWindow, control)); }

bool IsFireDesign() { return platform::GetText(kMainWindow, kFireClassCombo) != TextTables.Label[kNoFireClassRow]; }
