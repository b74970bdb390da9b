// The body of a span slot for a section of several parts: the gamma method,
// the effective bending stiffness, the reference stresses of every part and
// the bending and shear resistances.
#pragma once

// The body of the slot of `column`.
void DrawSeveralPartSlot(int column);
