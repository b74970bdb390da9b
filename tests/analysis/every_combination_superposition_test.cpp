// The walks form the points of all five combinations at once and form a
// term that several combinations share only once; every point must be that
// of the plain per-case formula of its own combination to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "input/design_input_reading.h"
#include "support/random_beam.h"

namespace {

namespace ts = test_support;

class EveryCombinationSuperposition : public ts::AnalysisTest {
 protected:
  // Effects of both signs over several orders of magnitude, a fifth of them
  // 0, and one point of −0, infinities and NaN.
  static std::vector<CaseEffects> RandomPoints() {
    std::mt19937 random(23);
    std::vector<CaseEffects> points(300);
    for (CaseEffects& effects : points)
      for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
        const double magnitude = std::pow(10.0, ts::Uniform(random, -3, 8));
        effects[c] = random() % 5 == 0 ? 0.0 : (random() % 2 ? magnitude : -magnitude);
      }
    CaseEffects special{};
    special.fill(-0.0);
    special[1] = std::numeric_limits<double>::infinity();
    special[kSnowCase] = std::numeric_limits<double>::quiet_NaN();
    special[12] = -std::numeric_limits<double>::infinity();
    points.push_back(special);
    return points;
  }

  // Each combination set up as the envelopes do, against the plain sum of
  // StoredDesignTerm over its cases.
  static void ExpectPlainSums() {
    const CombinationPlan plan = PlanCombinations();
    const std::vector<CaseEffects> points = RandomPoints();
    std::vector<CombinedPoints> combined;
    for (const CaseEffects& effects : points) combined.push_back(SuperposeEveryCombination(effects, plan));
    EnvelopeList maxList, minList;
    for (int k = kFirstCombination; k <= kLastCombination; ++k) {
      PrepareCombination(k, maxList, minList);
      for (size_t i = 0; i < points.size(); ++i) {
        const CaseEffects& effects = points[i];
        const EnvelopePoint plain =
            SuperposeLoadCases([&effects](int c) { return StoredDesignTerm(effects[c], c); });
        ASSERT_EQ(std::memcmp(&plain.max, &combined[i][k].max, sizeof(float)), 0) << k << "," << i;
        ASSERT_EQ(std::memcmp(&plain.min, &combined[i][k].min, sizeof(float)), 0) << k << "," << i;
      }
    }
  }
};

// Snow short (class 2) and imposed medium (3): combinations 4 and 5 take
// the snow's kmod, so their permanent terms are those of combination 2, and
// combination 4's snow terms too (γ_S = 1.5 in both).
TEST_F(EveryCombinationSuperposition, SharesTheTermsOfTheShorterDuration) {
  LoadInput.SnowDurationClass = 2;
  LoadInput.ImposedDurationClass = 3;
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.SnowPsi0 = 0.5f;
  const CombinationPlan plan = PlanCombinations();
  for (int k : {2, 4, 5}) EXPECT_EQ(plan.TermSource[k][kPermanentGroup], 2) << k;
  EXPECT_EQ(plan.TermSource[3][kPermanentGroup], 3);
  EXPECT_EQ(plan.TermSource[4][kSnowGroup], 2);
  EXPECT_EQ(plan.TermSource[5][kSnowGroup], 5);
  for (int k : {3, 4, 5}) EXPECT_EQ(plan.TermSource[k][kImposedGroup], k) << k;
  ExpectPlainSums();
}

// Imposed very short (1): combination 5 has γ_Q = 1.5 and kmod as
// combination 3, so it reads all of combination 3's imposed terms.
TEST_F(EveryCombinationSuperposition, SharesTheImposedTermsOfEqualFactors) {
  LoadInput.SnowDurationClass = 3;
  LoadInput.ImposedDurationClass = 1;
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.SnowPsi0 = 0.5f;
  const CombinationPlan plan = PlanCombinations();
  EXPECT_EQ(plan.TermSource[5][kImposedGroup], 3);
  EXPECT_EQ(plan.TermSource[4][kImposedGroup], 4);
  ExpectPlainSums();
}

// In fire design every combination has γ_M = 1 and kmod = 1.15 and the
// variable actions take ψ2, so each group is formed once with its factor
// and once with γ = 0 (imposed in combinations 1 and 2, snow in 1 and 3).
TEST_F(EveryCombinationSuperposition, FormsEachTermOnceInFireDesign) {
  ts::ChooseFireClass();
  ReadDesignInput();
  LoadInput.ImposedPsi2 = 0.3f;
  LoadInput.SnowPsi2 = 0.2f;
  const CombinationPlan plan = PlanCombinations();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    EXPECT_EQ(plan.TermSource[k][kPermanentGroup], 1) << k;
    EXPECT_EQ(plan.TermSource[k][kImposedGroup], k <= 2 ? 1 : 3) << k;
    EXPECT_EQ(plan.TermSource[k][kSnowGroup], k % 2 == 1 && k <= 3 ? 1 : 2) << k;
  }
  ExpectPlainSums();
}

}  // namespace
