// The vibration row of the main window's result panel.
#pragma once

// Main-window controls of the vibration row.
inline constexpr int kVibrationStatusLabel = 208;
inline constexpr int kVibrationPassMark = 269;
inline constexpr int kVibrationFailMark = 270;
inline constexpr int kVibrationInfoImage = 300;

// Writes the row from VibrationResults. After a check: the verdict text, the
// pass or the fail mark and the info image; without one: no text and no info
// image, the marks as they were.
void ShowVibrationRow();
