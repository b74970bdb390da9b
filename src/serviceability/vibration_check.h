// The floor-vibration check of a calculation, in the verification format of
// DesignOptions.
#pragma once

// The 6,0 mm rule in the DIN format, the check after EN 1995-1-1 in the EC
// format; without a format it does nothing.
void CheckVibration();
