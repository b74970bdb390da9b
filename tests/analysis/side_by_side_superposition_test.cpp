// The walks form the points of four positions side by side, one vector lane
// each; every lane must give its point exactly as the plain per-case sum of
// its own combination, whatever the other lanes hold and however many
// positions are left over at the end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "support/random_beam.h"

namespace {

namespace ts = test_support;

class SideBySideSuperposition : public ts::AnalysisTest {};

// Seven positions (one group of four and three left over) of both signs over
// several orders of magnitude with some zeros, −0, infinities and NaN
// among them, under the factors of one set of duration classes.
TEST_F(SideBySideSuperposition, EveryLaneIsThePlainSumOfItsOwnPoint) {
  LoadInput.SnowDurationClass = 2;
  LoadInput.ImposedDurationClass = 3;
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.SnowPsi0 = 0.5f;
  std::mt19937 random(41);
  std::vector<CaseEffects> points(7);
  for (CaseEffects& effects : points)
    for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
      const double magnitude = std::pow(10.0, ts::Uniform(random, -3, 8));
      effects[c] = random() % 6 == 0 ? 0.0 : (random() % 2 ? magnitude : -magnitude);
    }
  points[2][4] = -0.0;
  points[5][1] = std::numeric_limits<double>::infinity();
  points[5][9] = std::numeric_limits<double>::quiet_NaN();
  points[6][kSnowCase] = -std::numeric_limits<double>::infinity();

  const CombinationPlan plan = PlanCombinations();
  std::vector<CombinedPoints> together(points.size());
  SuperposeEveryCombination(points, plan, together.data());
  EnvelopeList maxList, minList;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    PrepareCombination(k, maxList, minList);
    for (size_t i = 0; i < points.size(); ++i) {
      const CaseEffects& effects = points[i];
      const EnvelopePoint plain = SuperposeLoadCases([&effects](int c) { return StoredDesignTerm(effects[c], c); });
      EXPECT_EQ(std::memcmp(&plain.max, &together[i][k].max, sizeof(float)), 0) << k << "," << i;
      EXPECT_EQ(std::memcmp(&plain.min, &together[i][k].min, sizeof(float)), 0) << k << "," << i;
    }
  }
}

}  // namespace
