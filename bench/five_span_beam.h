// The beam the calculation benchmarks run on: five spans with both
// cantilevers and every load present.
#pragma once

#include <array>

inline constexpr std::array<float, 7> kBenchLengths{1200, 4500, 5200, 3900, 6100, 4800, 900};

// Span layout, element constants and the main window's load fields (the
// main window must exist).
void SetUpFiveSpanBeam();
