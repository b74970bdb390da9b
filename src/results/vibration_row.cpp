#include "results/vibration_row.h"

#include <string>

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "results/result_number_text.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"

namespace {

constexpr int W = kMainWindow;

bool VerdictFits() {
  const platform::CaptionRoom room = platform::CaptionRoomOf(W, kVibrationStatusLabel);
  return room.neededWidth <= room.width && room.neededHeight <= room.height;
}

// The number a verdict writes, as it writes it: the governing midspan
// deflection under DIN, the lowest frequency under EN.
NumberWriting VerdictNumber() {
  const VibrationResultsRecord& r = VibrationResults;
  if (NormInForce() == VerificationFormat::Din) return {r.GoverningMidspanW, 1, ""};
  return {r.MinFrequency, 2, ""};
}

// The verdict on its one line. A label too narrow for it would wrap it out
// of sight: its number (a deflection of a section of one's own can run to
// kilometres) is then written shorter, the value rounded, as the panel's
// fields do.
void WriteVerdict(const std::string& verdict) {
  platform::SetText(W, kVibrationStatusLabel, verdict);
  if (verdict.empty() || VerdictFits()) return;
  const NumberWriting number = VerdictNumber();
  const std::string written = platform::FormatFixed(number.value, number.decimals);
  const std::size_t at = verdict.find(written);
  if (at == std::string::npos) return;
  for (const std::string& shorter : ShorterTexts(number)) {
    platform::SetText(W, kVibrationStatusLabel, std::string(verdict).replace(at, written.size(), shorter));
    if (VerdictFits()) return;
  }
}

}  // namespace

void ShowVibrationRow() {
  const VibrationResultsRecord& r = VibrationResults;
  WriteVerdict(r.VerdictText);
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
