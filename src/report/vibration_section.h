// The report's floor-vibration check in cold design: the 6 mm rule of DIN
// 1052, the frequency and velocity check of EN 1995-1-1, or the note that no
// check was made. Its verdicts are decided as the result panel decides them.
#pragma once

void DrawVibrationSection();
