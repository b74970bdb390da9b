// The continuous beam of one to five spans with optional cantilevers, solved
// for its seventeen load cases by the three-moment equations (one constant
// stiffness in every span).
#pragma once

// Fills LoadCaseResults completely from StaticSystem, LoadInput and
// CurrentElement as ReadDesignInput left them. The solution gives absent
// elements tiny lengths of its own; StaticSystem keeps the user's.
void SolveContinuousBeam();
