#include "results/vibration_row.h"

#include <algorithm>
#include <string>

#include "common/main_window_controls.h"
#include "platform/controls.h"
#include "results/result_number_text.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"

namespace {

constexpr int W = kMainWindow;

// The verdict shows whole on its one line and ends clear of the marks that
// stand over the label's right end.
bool VerdictFits() {
  const platform::CaptionRoom room = platform::CaptionRoomOf(W, kVibrationStatusLabel);
  const platform::Rect label = platform::ControlRect(W, kVibrationStatusLabel);
  int clearTo = label.x + label.width;
  for (int mark : {kVibrationPassMark, kVibrationFailMark, kVibrationInfoImage}) {
    const platform::Rect r = platform::ControlRect(W, mark);
    const bool onTheLine = r.y < label.y + label.height && label.y < r.y + r.height;
    if (onTheLine && r.x > label.x) clearTo = std::min(clearTo, r.x);
  }
  const int covered = label.x + label.width - clearTo;
  return room.neededWidth <= room.width - covered && room.neededHeight <= room.height;
}

// The verdict on its one line. A label too narrow for it would wrap it out
// of sight: its number (a deflection of a section of one's own can run to
// kilometres) is then written shorter where it stands, the value rounded,
// as the panel's fields do, in the longest text that fits. Every verdict
// holds a number of up to 8 characters in every language ("999999.0" mm,
// "99999.99" Hz): only a longer one has the label measure it, which costs as
// much as all the panel's fields.
void WriteVerdict(const std::string& verdict, const VerdictNumberPlace& number) {
  constexpr std::size_t kNumberThatFits = 8;
  platform::SetText(W, kVibrationStatusLabel, verdict);
  if (number.Length <= kNumberThatFits || number.At + number.Length > verdict.size() || VerdictFits()) return;
  for (const std::string& shorter : ShorterTexts({number.Value, number.Decimals, ""})) {
    platform::SetText(W, kVibrationStatusLabel, std::string(verdict).replace(number.At, number.Length, shorter));
    if (VerdictFits()) return;
  }
}

}  // namespace

void ShowVibrationRow() {
  const VibrationResultsRecord& r = VibrationResults;
  WriteVerdict(r.VerdictText, r.VerdictNumber);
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
