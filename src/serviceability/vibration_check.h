// The floor-vibration check of a calculation, in the verification format of
// the main window's norm options.
#pragma once

// The 6,0 mm rule while the DIN option is on, else the check after
// EN 1995-1-1 while the EC option is on; with neither on it does nothing.
void CheckVibration();
