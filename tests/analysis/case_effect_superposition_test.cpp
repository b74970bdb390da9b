// The walks superpose a point's seventeen case effects in one pass, two
// terms at a time; the point must be that of the plain per-case formula to
// the last bit, in every combination, also for effects that are zero, −0 or
// not finite.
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

class CaseEffectSuperposition : public ts::AnalysisTest {
 protected:
  // Every combination of the current design, each point against the plain
  // sum of StoredDesignTerm over the cases; stops at the first difference.
  void ExpectPlainSumsFor(const std::vector<CaseEffects>& points) {
    EnvelopeList maxList, minList;
    for (int k = kFirstCombination; k <= kLastCombination; ++k) {
      PrepareCombination(k, maxList, minList);
      for (size_t i = 0; i < points.size(); ++i) {
        const CaseEffects& effects = points[i];
        const EnvelopePoint plain =
            SuperposeLoadCases([&effects](int c) { return StoredDesignTerm(effects[c], c); });
        const EnvelopePoint fast = SuperposeCaseEffects(effects);
        ASSERT_EQ(std::memcmp(&plain.max, &fast.max, sizeof(float)), 0) << k << "," << i;
        ASSERT_EQ(std::memcmp(&plain.min, &fast.min, sizeof(float)), 0) << k << "," << i;
      }
    }
  }

  std::vector<CaseEffects> RandomPoints() {
    std::mt19937 random(11);
    std::vector<CaseEffects> points(400);
    for (CaseEffects& effects : points)
      for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
        // A fifth of the effects are 0, the rest spread over both signs
        // and several orders of magnitude.
        const double magnitude = std::pow(10.0, ts::Uniform(random, -3, 8));
        effects[c] = random() % 5 == 0 ? 0.0 : (random() % 2 ? magnitude : -magnitude);
      }
    const double inf = std::numeric_limits<double>::infinity();
    CaseEffects special{};
    special.fill(-0.0);
    points.push_back(special);
    special[2] = inf;
    special[9] = -inf;
    points.push_back(special);
    special[kSnowCase] = std::numeric_limits<double>::quiet_NaN();
    points.push_back(special);
    return points;
  }
};

TEST_F(CaseEffectSuperposition, EqualsThePlainSumInNormalDesign) {
  LoadInput.SnowDurationClass = 2;
  LoadInput.ImposedDurationClass = 3;
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.SnowPsi0 = 0.5f;
  ExpectPlainSumsFor(RandomPoints());
}

TEST_F(CaseEffectSuperposition, EqualsThePlainSumInFireDesign) {
  ts::ChooseFireClass();
  ReadDesignInput();
  LoadInput.ImposedPsi2 = 0.3f;
  LoadInput.SnowPsi2 = 0.0f;
  ExpectPlainSumsFor(RandomPoints());
}

}  // namespace
