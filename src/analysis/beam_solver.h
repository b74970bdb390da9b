// The continuous beam of one to five spans with optional cantilevers, solved
// for its seventeen load cases by the three-moment equations (one constant
// stiffness in every span).
#pragma once

#include <array>

// The length an element without length (an absent span or cantilever) takes
// in the beam solution and in the vibration check, mm: tiny, so that every
// equation and every share stays finite.
inline constexpr float kZeroElementLength = 0.0001f;

// StaticSystem.Length (elements 0..6, mm) with every exact zero replaced by
// kZeroElementLength; the static system keeps the user's lengths.
std::array<float, 7> LengthsWithAbsentElementsTiny();

// Fills LoadCaseResults completely from StaticSystem, LoadInput and
// CurrentElement as ReadDesignInput left them. The solution gives absent
// elements tiny lengths of its own; StaticSystem keeps the user's.
void SolveContinuousBeam();
