// The last section of the long report for a section whose bottom layer is
// the acoustic board: the first pass of the gamma method over the whole
// build-up, slot by slot, down to the stiffness for serviceability.
#pragma once

void DrawStiffnessDerivation();
