// The main-window fields and combos that more than one input step reads.
#pragma once

// The decimal number typed into a main-window field; 0 without a number.
double FieldNumber(int control);
// Fire design is in effect whenever the fire class is not "R-0".
bool IsFireDesign();
