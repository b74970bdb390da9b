#include "results/vibration_row.h"

#include "common/main_window_controls.h"
#include "platform/controls.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"

void ShowVibrationRow() {
  const VibrationResultsRecord& r = VibrationResults;
  platform::SetText(kMainWindow, kVibrationStatusLabel, r.VerdictText);
  if (r.CheckRun != 1) {
    platform::Show(kMainWindow, kVibrationInfoImage, false);
    return;
  }
  const bool passed = r.Verdict == kVibrationPassed;
  platform::Show(kMainWindow, kVibrationPassMark, passed);
  platform::Show(kMainWindow, kVibrationFailMark, !passed);
  // A window without the info image ignores the call.
  platform::Show(kMainWindow, kVibrationInfoImage, true);
}
