#include "serviceability/vibration_check.h"

#include "input/design_input.h"
#include "serviceability/vibration_din.h"
#include "serviceability/vibration_en.h"

void CheckVibration() {
  switch (DesignOptions.Format) {
    case VerificationFormat::Din: CheckVibrationDin(); break;
    case VerificationFormat::Ec: CheckVibrationEn(); break;
    case VerificationFormat::None: break;
  }
}
