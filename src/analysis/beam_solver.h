// The continuous beam of one to five spans with optional cantilevers, solved
// for its seventeen load cases by the three-moment equations (one constant
// stiffness in every span).
#pragma once

// Replaces zero element lengths by tiny ones in StaticSystem.Length and
// fills LoadCaseResults completely from StaticSystem, LoadInput and
// CurrentElement as ReadDesignInput left them.
void SolveContinuousBeam();
