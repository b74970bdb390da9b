// Floor vibration after EN 1995-1-1 for residential floors, the floor taken
// as one element strip: the lowest natural frequency must lie above 8 Hz and
// the velocity response to a unit impulse below b^(f·ζ − 1).
#pragma once

// The limit b as a continuous function of the deflection a (mm/kN) under a
// 1 kN point load, from 150 down to 50.
float BLimitOf(float a);

// Runs the unit-load deflections first, then writes the limits b, masses,
// frequency factor, frequencies, velocities, the governing span and the
// verdict of VibrationResults.
void CheckVibrationEn();
