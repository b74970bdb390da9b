#include "serviceability/verification_format.h"

#include "common/main_window_controls.h"
#include "platform/controls.h"

VerificationFormat ChosenFormat() {
  if (platform::GetState(kMainWindow, kNormDinOption) == 1) return VerificationFormat::Din;
  if (platform::GetState(kMainWindow, kNormEnOption) == 1) return VerificationFormat::Ec;
  return VerificationFormat::None;
}
