#include "analysis/reaction_envelope.h"

#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "input/design_input_reading.h"
#include "support/static_system.h"

namespace {

using test_support::DeadLoadEverywhere;
using test_support::Field;
using test_support::SetStaticSystem;
namespace ts = test_support;

constexpr double L = 5000;  // mm, both spans
constexpr double g = 1.0;   // N/mm
constexpr double q = 2.0;
constexpr double s = 0.5;
// Absent cantilevers leave about 0.005 N per N/mm at the end supports.
constexpr double kTolerance = 0.02;

class ReactionEnvelopeTest : public ts::AnalysisTest {
 protected:
  // Two equal spans, g and s everywhere, q on each span.
  static void TwoSpansLoaded() {
    SetStaticSystem(2, {0, 5000, 5000, 0, 0, 0, 0});
    DeadLoadEverywhere(g);
    Field(kSnowLoadField, s);
    Field(kImposedLoadField + 1, q);
    Field(kImposedLoadField + 2, q);
    ReadDesignInput();
    SolveContinuousBeam();
    ComputeReactionEnvelope();
  }
  static float Max(int k, int i) { return DesignEnvelope.ReactionMax[k][i - 1]; }
  static float Min(int k, int i) { return DesignEnvelope.ReactionMin[k][i - 1]; }
};

TEST_F(ReactionEnvelopeTest, CharacteristicReactionsOfTwoEqualSpans) {
  // Textbook, two equal spans: uniform load 3wL/8, 5wL/4, 3wL/8; load on
  // one span 7qL/16 and -qL/16 at the ends, 5qL/8 at the middle support.
  TwoSpansLoaded();
  const auto& r = ReactionResults;
  EXPECT_NEAR(r.Permanent[1], 3 * g * L / 8, kTolerance);
  EXPECT_NEAR(r.Permanent[2], 5 * g * L / 4, kTolerance);
  EXPECT_NEAR(r.Permanent[6], 3 * g * L / 8, kTolerance);
  EXPECT_NEAR(r.Snow[1], 3 * s * L / 8, kTolerance);
  EXPECT_NEAR(r.Snow[2], 5 * s * L / 4, kTolerance);
  EXPECT_NEAR(r.LiveMax[1], 7 * q * L / 16, kTolerance);
  EXPECT_NEAR(r.LiveMin[1], -q * L / 16, kTolerance);
  EXPECT_NEAR(r.LiveMax[2], 5 * q * L / 4, kTolerance);
  EXPECT_EQ(r.LiveMin[2], 0.0f);
  EXPECT_NEAR(r.LiveMax[6], 7 * q * L / 16, kTolerance);
  EXPECT_NEAR(r.LiveMin[6], -q * L / 16, kTolerance);
  for (int i : {3, 4, 5}) {
    EXPECT_EQ(r.Permanent[i], 0.0f) << i;
    EXPECT_EQ(r.Snow[i], 0.0f) << i;
    EXPECT_EQ(r.LiveMax[i], 0.0f) << i;
    EXPECT_EQ(r.LiveMin[i], 0.0f) << i;
  }
  EXPECT_EQ(r.Permanent[0], 0.0f);
  EXPECT_EQ(r.Permanent[7], 0.0f);
}

TEST_F(ReactionEnvelopeTest, StoredValuesPerCombinationByHand) {
  TwoSpansLoaded();
  // Stored = design reaction × 1.3 / kmod (0.6 permanent, 0.9 short-term).
  const double gB = 5 * g * L / 4, sB = 5 * s * L / 4, qB = 5 * q * L / 4;
  const double gA = 3 * g * L / 8, qAup = 7 * q * L / 16, qAdown = -q * L / 16;
  const double a = 1.3 / 0.9;
  EXPECT_NEAR(Max(1, 2), 1.35 * gB * 1.3 / 0.6, 0.1);
  EXPECT_NEAR(Max(2, 2), (1.35 * gB + 1.5 * sB) * a, 0.1);
  EXPECT_NEAR(Max(3, 2), (1.35 * gB + 1.5 * qB) * a, 0.1);
  EXPECT_NEAR(Max(4, 2), (1.35 * gB + 1.5 * sB + 1.05 * qB) * a, 0.1);
  EXPECT_NEAR(Max(5, 2), (1.35 * gB + 1.5 * qB + 0.75 * sB) * a, 0.1);
  EXPECT_NEAR(Min(3, 1), (1.35 * gA + 1.5 * qAdown) * a, 0.1);
  EXPECT_NEAR(Max(3, 1), (1.35 * gA + 1.5 * qAup) * a, 0.1);
  for (int i = kFirstSupport; i <= kLastSupport; ++i) EXPECT_EQ(Max(1, i), Min(1, i)) << i;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    ASSERT_EQ(DesignEnvelope.ReactionMax[k].size(), 6u);
    for (int i : {3, 4, 5}) EXPECT_EQ(Max(k, i), 0.0f);
    EXPECT_FLOAT_EQ(DesignEnvelope.ReactionExtremes[k].Max, Max(k, 2));
    EXPECT_EQ(DesignEnvelope.ReactionExtremes[k].Min, 0.0f);
    EXPECT_FLOAT_EQ(DesignEnvelope.ReactionScale[k], 150.0f / Max(k, 2));
  }
  EXPECT_EQ(DesignEnvelope.ReactionSelector, (std::array<std::int32_t, 7>{0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(DesignFactors.CombinationIndex, 6);
}

TEST_F(ReactionEnvelopeTest, FireDesignTakesEveryLoadOnceAtKmodOneFifteen) {
  ts::ChooseFireClass();
  TwoSpansLoaded();
  const double gB = 5 * g * L / 4, sB = 5 * s * L / 4, qB = 5 * q * L / 4;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    EXPECT_NEAR(Max(k, 2), (gB + sB + qB) / 1.15, 0.1) << k;
    for (int i = kFirstSupport; i <= kLastSupport; ++i) {
      EXPECT_EQ(Max(k, i), Max(1, i)) << k << "," << i;
      EXPECT_EQ(Min(k, i), Min(1, i)) << k << "," << i;
    }
  }
  EXPECT_NEAR(ReactionResults.Permanent[2], gB, kTolerance);
  EXPECT_NEAR(ReactionResults.Snow[2], sB, kTolerance);
}

TEST_F(ReactionEnvelopeTest, WithoutLoadsScalesAreOneAndClearingEmptiesTheLists) {
  SetStaticSystem(1, {0, 4000, 0, 0, 0, 0, 0});
  ReadDesignInput();
  SolveContinuousBeam();
  ComputeReactionEnvelope();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) EXPECT_EQ(DesignEnvelope.ReactionScale[k], 1.0f);
  ClearReactionEnvelope();
  for (int k = kFirstCombination; k <= kLastCombination; ++k)
    EXPECT_TRUE(DesignEnvelope.ReactionMax[k].empty() && DesignEnvelope.ReactionMin[k].empty());
}

}  // namespace
