// What a finished calculation tells the user beyond the panel's rows: the
// face of the calculate button and whether a note on a large final
// deflection is due.
#pragma once

// A utilisation passes at most exactly 1.0; an unbounded one (an action on
// a resistance of 0) fails, and one that is not a number too, as in the
// result panel.
bool WithinUtilisationLimit(float utilisation);
// The calculate button's picture: the tick (CalculateDoneIcon) when the six
// utilisations are all at most exactly 1.0 and the vibration verdict is at
// most 1, else the flash (CalculateFailedIcon).
int CalculateButtonFace();
// True when no deflection check of the last panel was exceeded and yet the
// final deflection is large: more than 10 mm, or (only for a deflection
// above 0) less than 1/500 of its span. Cold design is the caller's test.
bool FinalDeflectionIsLarge();
