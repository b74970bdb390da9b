// A design of one span as a user enters it, on an element of the catalogue,
// for tests that compare one element in several fire classes.
#pragma once

#include <string>

#include "input/element_tab_fixture.h"
#include "support/design_case.h"

namespace element_test {

// "RippeK5 z0 p0 NSI 230" as built, bottom to top: 38,5 x 621 C24, 20 x 621
// cross layer (100 %), glulam 26,5 x 215, 99,5 x 215, 20 x 335 and
// 25,5 x 392: 80 114,5 mm² of timber at 5 kN/m³ = 0,400573 kN/m. R-30 chars
// the soffit board to 10,5 mm, R-60 takes it and the cross layer.
inline const ElementChoice kRippeNsi230{"SARVO Rippe K5", "NSI (38,5mm)", "_z0_p0", "geschlossen", "230", "R-0"};
inline constexpr double kRippeNsi230Weight = 80114.5 * 5e-6;  // kN/m
// "BlockK5 z80 p26 a0 Akustik 250": R-90 leaves three of its six layers.
inline const ElementChoice kBlockAcoustic250{"SARVO Block K5", "Sichtbar (12mm)", "_z80_p26", "gering absorbierend",
                                             "250", "R-0"};

// The element in the fire class given, on one span of `length` mm with a
// dead load of 1,0 kN/m² and category A (2,0 kN/m², medium term, psi2 0,3).
inline test_support::DesignCase OneSpanDesign(const ElementChoice& element, const std::string& fireClass,
                                              const std::string& length) {
  test_support::DesignCase c;
  c.model = element.model;
  c.surface = element.surface;
  c.variant = element.variant;
  c.profile = element.profile;
  c.height = element.height;
  c.fireClass = fireClass;
  c.spanCount = "1";
  c.lengths[1] = length;
  c.deadLoads = {{1, "1.0"}};
  c.useCategory = "A   - Wohnflächen (Decken)                 (2,0 kN/m²)";
  return c;
}

}  // namespace element_test
