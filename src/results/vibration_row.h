// The vibration row of the main window's result panel.
#pragma once

// Writes the row from VibrationResults. After a check: the verdict text, the
// pass or the fail mark and the info image; without one: no text and no info
// image, the marks as they were.
void ShowVibrationRow();
