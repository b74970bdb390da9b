// Numbers as the results show them: the decimals asked for, and no minus
// sign on a value that rounds to 0.
#include "results/result_number_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

struct Shown {
  double value;
  int decimals;
  const char* text;
};

void ExpectShown(std::initializer_list<Shown> cases) {
  for (const Shown& c : cases) EXPECT_EQ(ShownNumber(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(ShownNumber, AValueThatRoundsToZeroReadsWithoutASign) {
  ExpectShown({
      {-2e-9, 2, "0.00"},      {-0.0, 2, "0.00"},     {-0.004, 2, "0.00"},   {-0.049, 1, "0.0"},
      {-0.4, 0, "0"},          {-0.0004, 3, "0.000"}, {-0.006, 2, "-0.01"},  {-0.05001, 1, "-0.1"},
      {-3.0, 2, "-3.00"},      {-100.0, 0, "-100"},   {0.004, 2, "0.00"},    {12.345, 1, "12.3"},
      {-std::numeric_limits<double>::infinity(), 2, "?"},
  });
}

// The report, the panel and the diagrams share this one rule: an exact half
// of the last decimal goes to the even neighbour, also where that is 0.
TEST(ShownNumber, AnExactHalfGoesToTheEvenNeighbour) {
  ExpectShown({
      {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {-0.625, 2, "-0.62"}, {-0.5, 0, "0"}, {-2.5, 0, "-2"}, {0.005, 2, "0.01"},
  });
}

}  // namespace
