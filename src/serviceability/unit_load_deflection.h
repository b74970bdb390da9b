// Deflection per kN under a single point load moved across each span, the
// w/F of the vibration check after EN 1995-1-1. The spans alone carry the
// load (no cantilevers, no other loads), and all spans count as equally
// stiff in the support moments.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/beam_solver.h"

// The element lengths 0..6 the vibration check works with, mm.
using VibrationLengths = std::array<float, 7>;

// The lengths of the beam solution: absent elements tiny, as
// LengthsWithAbsentElementsTiny gives them.
VibrationLengths VibrationLengthsOfStaticSystem();

// Sets VibrationResults.LongestSpan and fills VibrationResults.UnitLoadW with
// each span's largest deflection under a 1 kN load at the load point,
// scanning in 5 mm steps.
void ComputeUnitLoadDeflections(const VibrationLengths& lengths);

// Deflection (mm) of span k (1..5) at the point of a 1 kN load at a (mm from
// its left support), with the support moments of the continuous beam under
// that load alone.
float UnitLoadDeflectionAt(const VibrationLengths& lengths, int k, std::int32_t a);
