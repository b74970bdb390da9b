// The main-window fields and combos that more than one input step reads.
#pragma once

#include <initializer_list>

#include "input/design_input.h"

// The decimal number typed into a main-window field; 0 without a number.
double FieldNumber(int control);
// The norm set in the (disabled) norm options: DIN wins when both are set,
// None when neither is.
VerificationFormat NormInForce();
// Fire design is in effect whenever the fire class is not "R-0".
bool IsFireDesign();
// Whether a check box or option of the main window is set.
bool IsSet(int control);
// Enables or disables controls together: an input with its captions.
void EnableAll(std::initializer_list<int> controls, bool enabled);
