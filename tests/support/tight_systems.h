// Tight static systems for the texts of the system sketch: short cantilevers
// beside long spans, a dead load typed in every column, point loads at the
// tips and over the supports.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "support/design_case.h"

namespace test_support {

struct TightSystem {
  const char* name;
  const char* spans;
  std::vector<std::string> lengths;  // columns 0..6, empty: none
  const char* fireClass = "R-0";
};

inline void PrintTo(const TightSystem& system, std::ostream* out) { *out << system.name; }

DesignCase TightCase(const TightSystem& system);

extern const std::vector<TightSystem> kTightSystems;

}  // namespace test_support
