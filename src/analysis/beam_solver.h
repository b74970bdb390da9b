// The continuous beam of one to five spans with optional cantilevers, solved
// for its seventeen load cases by the three-moment equations (one constant
// stiffness in every span).
#pragma once

// Reads the loads from the main-window fields into LoadInput, replaces zero
// element lengths by tiny ones in StaticSystem.Length, and fills
// LoadCaseResults completely.
void SolveContinuousBeam();
