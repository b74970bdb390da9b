// The static system as the static-system input and its drawing leave it,
// for tests of the analysis.
#pragma once

#include <array>

namespace test_support {

// Sets StaticSystem.SpanCount with InnerSupport and SpanCountIs to match,
// the seven lengths (mm; 0 for an absent span or cantilever) with their
// total, and the cantilevers, in the record and in the main window's checks:
// on where the cantilever has a length.
void SetStaticSystem(int spanCount, const std::array<float, 7>& lengths);

}  // namespace test_support
