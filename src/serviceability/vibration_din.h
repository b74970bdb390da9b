// Floor vibration by the 6,0 mm rule of DIN 1052: the mid-span deflection of
// every span under permanent and quasi-permanent load, each span loaded
// alone on a reduced system of itself and its direct neighbours, stays below
// 6,0 mm. Cantilevers take no part; the beam's end supports carry no moment.
#pragma once

// Writes SupportMoment6mm, MidspanW, GoverningMidspanW and the verdict.
void CheckVibrationDin();
