#include "serviceability/vibration_check.h"

#include "serviceability/verification_format.h"
#include "serviceability/vibration_din.h"
#include "serviceability/vibration_en.h"

void CheckVibration() {
  switch (ChosenFormat()) {
    case VerificationFormat::Din: CheckVibrationDin(); break;
    case VerificationFormat::Ec: CheckVibrationEn(); break;
    case VerificationFormat::None: break;
  }
}
