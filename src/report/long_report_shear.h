// The characteristic shear resistance of a section of several parts: the
// shear stress at each part's zero line and in every glued joint, checked
// against the shear strength, the reduced strength of a block joint or the
// rolling-shear strength of an adjacent cross layer; the slot's governing
// value is the smallest. Ends the slot.
#pragma once

// Shear at the zero lines of the parts of the slot of `column`.
void DrawPartShearResistance(int column);
// Shear in the joints of the slot of `column`, the governing value and the
// end of the slot.
void DrawJointShearResistance(int column);
// Forms the shear resistance of every part and joint of `column` and the
// column's governing value, parts first, then the joints from the top.
void FormShearResistances(int column);
