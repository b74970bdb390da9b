#include "analysis/linear_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <cmath>

namespace {

// 4 equations, 5 columns, stored column by column.
using System = std::array<float, 20>;

System FromRows(const std::array<std::array<float, 5>, 4>& rows) {
  System m{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 5; ++j) m[j * 4 + i] = rows[i][j];
  return m;
}

float Solution(const System& m, int row) { return m[16 + row]; }

TEST(LinearSolver, SolvesAFullThreeMomentSystem) {
  // Tridiagonal, diagonally dominant; right-hand side formed by hand from the
  // chosen solution (1, -2, 3, -4).
  System m = FromRows({{{4, 1, 0, 0, 2}, {1, 4, 1, 0, -4}, {0, 1, 4, 1, 6}, {0, 0, 1, 4, -13}}});
  EXPECT_EQ(SolveLinearSystem(m, 5), 1);
  const std::array<float, 4> expected{1, -2, 3, -4};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Solution(m, i), expected[i], 1e-5) << "unknown " << i;
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(m[j * 4 + i], i == j ? 1.0f : 0.0f, 1e-6) << i << "," << j;
  }
}

TEST(LinearSolver, StopsAtTheFirstAbsentSupportWithThePresentOnesSolved) {
  // 2x + y = 4, x + 3y = 7 gives x = 1, y = 2 by hand; rows 2 and 3 all zero.
  System m = FromRows({{{2, 1, 0, 0, 4}, {1, 3, 0, 0, 7}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
  EXPECT_EQ(SolveLinearSystem(m, 5), 0);
  EXPECT_NEAR(Solution(m, 0), 1.0f, 1e-6);
  EXPECT_NEAR(Solution(m, 1), 2.0f, 1e-6);
  EXPECT_EQ(Solution(m, 2), 0.0f);
  EXPECT_EQ(Solution(m, 3), 0.0f);
}

// Many right-hand sides of one left-hand side: each chosen solution gives
// its right-hand side by hand, and every factored solve must match the full
// solve of the same system bit for bit.
TEST(LinearSolver, FactoredSystemSolvesEachRightHandSideAsTheFullSolve) {
  const std::array<std::array<float, 5>, 4> rows{{{4, 1, 0, 0, 0}, {1, 4, 1, 0, 0}, {0, 1, 4, 1, 0}, {0, 0, 1, 4, 0}}};
  struct RightHandSide {
    std::array<float, 4> b, x;
  };
  const std::array<RightHandSide, 3> cases{{{{2, -4, 6, -13}, {1, -2, 3, -4}},
                                            {{5, 6, 6, 5}, {1, 1, 1, 1}},
                                            {{0.5f, 1.125f, 4.84375f, 4.375f}, {0.125f, 0, 1, 0.84375f}}}};
  System factored = FromRows(rows);
  EXPECT_EQ(FactorLinearSystem(factored, 5), 4);
  for (const RightHandSide& c : cases) {
    System full = FromRows(rows);
    System once = factored;
    for (int i = 0; i < 4; ++i) full[16 + i] = once[16 + i] = c.b[i];
    SolveLinearSystem(full, 5);
    SolveFactoredSystem(once, 5, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(Solution(once, i), c.x[i], 1e-5) << "unknown " << i;
      EXPECT_EQ(Solution(once, i), Solution(full, i)) << "unknown " << i;
    }
  }
}

// Right-hand sides solved side by side, in columns 4 onwards: each column
// must come out bit for bit as the full solve of its own system, also with
// values that round at every step.
TEST(LinearSolver, RightHandSidesSolvedSideBySideMatchTheirFullSolves) {
  const std::array<std::array<float, 5>, 4> rows{{{4.1f, 1.3f, 0, 0, 0}, {0.7f, 3.9f, 1.1f, 0, 0},
                                                  {0, 1.7f, 4.3f, 0.9f, 0}, {0, 0, 1.2f, 3.7f, 0}}};
  const std::array<std::array<float, 4>, 3> sides{{{0.1f, 0.7f, -1.3f, 2.9f}, {-1e5f, 3e3f, 7.7f, 0}, {1, 1, 1, 1}}};
  constexpr int kSides = 3;
  std::array<float, 4 * (4 + kSides)> together{};
  const System left = FromRows(rows);
  std::copy(left.begin(), left.begin() + 16, together.begin());
  EXPECT_EQ(FactorLinearSystem(together, 5), 4);
  for (int side = 0; side < kSides; ++side)
    for (int i = 0; i < 4; ++i) together[(4 + side) * 4 + i] = sides[side][i];
  SolveFactoredSystem(together, 5, 4, kSides);
  for (int side = 0; side < kSides; ++side) {
    System full = FromRows(rows);
    for (int i = 0; i < 4; ++i) full[16 + i] = sides[side][i];
    SolveLinearSystem(full, 5);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(together[(4 + side) * 4 + i], Solution(full, i)) << "side " << side << ", unknown " << i;
  }
}

TEST(LinearSolver, FactoringStopsAtTheFirstAbsentSupport) {
  // 2x + y = 4, x + 3y = 7 gives x = 1, y = 2 by hand; rows 2 and 3 all zero.
  System m = FromRows({{{2, 1, 0, 0, 0}, {1, 3, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}});
  const int steps = FactorLinearSystem(m, 5);
  EXPECT_EQ(steps, 2);
  m[16] = 4;
  m[17] = 7;
  SolveFactoredSystem(m, 5, steps);
  EXPECT_NEAR(Solution(m, 0), 1.0f, 1e-6);
  EXPECT_NEAR(Solution(m, 1), 2.0f, 1e-6);
  EXPECT_EQ(Solution(m, 2), 0.0f);
  EXPECT_EQ(Solution(m, 3), 0.0f);
}

struct UnchangedCase {
  const char* name;
  float firstPivot;
  bool regularOtherwise;
};
void PrintTo(const UnchangedCase& c, std::ostream* os) { *os << c.name; }


class ZeroFirstPivot : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(ZeroFirstPivot, LeavesTheSystemUntouched) {
  const UnchangedCase& c = GetParam();
  System m{};
  if (c.regularOtherwise)
    m = FromRows({{{0, 1, 0, 0, 1}, {1, 0, 1, 0, 2}, {0, 1, 4, 1, 3}, {0, 0, 1, 4, 4}}});
  m[0] = c.firstPivot;
  const System before = m;
  EXPECT_EQ(SolveLinearSystem(m, 5), 0);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(m[i], before[i]) << "entry " << i;
    EXPECT_EQ(std::signbit(m[i]), std::signbit(before[i])) << "entry " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroFirstPivot,
                         ::testing::Values(UnchangedCase{"AllZero", 0.0f, false},
                                           UnchangedCase{"NeedsARowExchange", 0.0f, true},
                                           UnchangedCase{"NegativeZeroPivot", -0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
