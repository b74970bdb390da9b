// The values the cross-section analysis derives for the column it last ran
// on, as the beam model reads them.
#pragma once

#include <cstdint>

struct CrossSectionPropertiesRecord {
  // Column the analysis writes its per-column results into: 0..6 beam
  // elements at their design length, 7..11 spans 1..5 at their truncated length.
  std::int32_t SpanColumn = 0;
  float EffectiveStiffness = 0;   // N·mm², first pass
  float SecondPassStiffness = 0;  // N·mm², second pass (acoustic layer 1)
  float PositiveMomentResistance = 0;  // kNm
  float NegativeMomentResistance = 0;  // kNm, negative
  float ShearResistance = 0;           // kN
  std::int32_t Layer1Material = 0;     // material item of layer 1; 3 acoustic board
};
inline CrossSectionPropertiesRecord CrossSectionProperties;
