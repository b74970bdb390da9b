// The main-window fields, checks and combos the calculation reads.
#pragma once

#include "common/main_window_controls.h"

// The decimal number typed into a main-window field; 0 without a number.
double FieldNumber(int control);
// Fire design is in effect whenever the fire class is not "R-0".
bool IsFireDesign();
bool LeftCantileverOn();
bool RightCantileverOn();
// Whether the envelopes walk element e (0 left cantilever, 1..5 spans, 6 right
// cantilever): a cantilever while its check is on, span j while the span
// count is j or more.
bool IsElementWalked(int e);
