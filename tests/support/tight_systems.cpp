#include "support/tight_systems.h"

namespace test_support {

DesignCase TightCase(const TightSystem& system) {
  DesignCase c = RippeK5NsiCase("230");
  c.fireClass = system.fireClass;
  c.spanCount = system.spans;
  for (int column = 0; column < 7; ++column) c.lengths[column] = system.lengths[std::size_t(column)];
  TypeDeadLoadInEveryColumn(c, "1.5");
  c.useCategory = "B   - Büroflächen                                  (3,0 kN/m²)";
  // A tip load at each cantilever's free end, loads over the first and the
  // last support.
  if (!c.lengths[0].empty()) c.pointDead.push_back({0, "2.0", "0"});
  if (!c.lengths[6].empty()) c.pointImposed.push_back({6, "1.5", c.lengths[6]});
  c.pointDead.push_back({1, "3.0", "0"});
  c.pointImposed.push_back({1, "-1.0", "0"});
  return c;
}

const std::vector<TightSystem> kTightSystems = {
    {"OneSpanShortCantilevers", "1", {"300", "5000", "", "", "", "", "300"}},
    {"TwoSpansLongAndShortCantilever", "2", {"1500", "4000", "4000", "", "", "", "800"}},
    {"ThreeSpans", "3", {"1200", "3000", "4000", "3000", "", "", "300"}},
    {"FourSpansBothCantilevers", "4", {"800", "4000", "4000", "4000", "4000", "", "800"}},
    {"FiveSpansShortCantilevers", "5", {"300", "3400", "3400", "3400", "3400", "3400", "300"}},
    {"FiveSpansLongCantilevers", "5", {"1500", "3000", "3000", "3000", "3000", "3000", "1500"}},
    // R-60 with the dead load over both cantilevers: the labels at both edges.
    {"ResidualSectionAfterSixtyMinutes", "2", {"1000", "4000", "4000", "", "", "", "1000"}, "R-60"},
};

}  // namespace test_support
