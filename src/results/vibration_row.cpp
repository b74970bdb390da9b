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
// fields do. Every verdict holds a number of up to 8 characters in every
// language ("999999.0" mm, "99999.99" Hz): only a longer one has the label
// measure it, which costs as much as all the panel's fields.
void WriteVerdict(const std::string& verdict) {
  constexpr std::size_t kNumberThatFits = 8;
  platform::SetText(W, kVibrationStatusLabel, verdict);
  const NumberWriting number = VerdictNumber();
  const std::string written = platform::FormatFixed(number.value, number.decimals);
  if (written.size() <= kNumberThatFits || VerdictFits()) return;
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
