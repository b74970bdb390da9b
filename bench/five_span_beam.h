// The beam the calculation benchmarks run on: five spans with both
// cantilevers and every load present.
#pragma once

#include <array>

#include "catalogue/element_catalogue.h"

inline constexpr std::array<float, 7> kBenchLengths{1200, 4500, 5200, 3900, 6100, 4800, 900};

// Span layout, element constants and the main window's load fields (the
// main window must exist).
void SetUpFiveSpanBeam();

// "SARVO Rippe K5", visible soffit, no additional layer, closed profile,
// 250 mm.
inline constexpr CatalogueKey kRibbed250 = {174, 12, 500, 482, 523};

// The system and the loads as typed on the geometry and load tabs, the
// line-load tab in front as it is whenever calculate is enabled: both
// cantilevers, fill, vibration chosen, graphic output off.
void TypeFiveSpansWithEveryLoad();
