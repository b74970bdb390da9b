#include "input/design_input_reading.h"

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/load_fields.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"
#include "platform/text.h"

namespace {

constexpr int kVibrationChosenItem = 1;  // "ja"

std::int32_t IsOn(int control) { return IsSet(control) ? 1 : 0; }

}  // namespace

void ReadDesignInput() {
  ReadLoadFields();
  StaticSystem.LeftCantileverOn = IsOn(kLeftCantileverCheck);
  StaticSystem.RightCantileverOn = IsOn(kRightCantileverCheck);
  DesignOptions.ServiceClass = platform::WholeValue(platform::GetText(kMainWindow, kServiceClassCombo));
  DesignOptions.FireDesign = IsFireDesign() ? 1 : 0;
  DesignOptions.VibrationCheck = platform::GetState(kMainWindow, kVibrationCombo) == kVibrationChosenItem ? 1 : 0;
  DesignOptions.Format = NormInForce();
}
