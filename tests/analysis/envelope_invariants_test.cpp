// Properties every envelope must keep on any valid input: random beams of
// one to five spans with or without cantilevers and random loads.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "analysis/moment_envelope.h"
#include "analysis/reaction_envelope.h"
#include "analysis/shear_envelope.h"
#include "input/design_input_reading.h"
#include "support/random_beam.h"

namespace {

namespace ts = test_support;

using EnvelopeInvariants = ts::AnalysisTest;

void ExpectConsistentLists(const std::array<EnvelopeList, 6>& maxLists, const std::array<EnvelopeList, 6>& minLists,
                           const std::array<EnvelopeExtremes, 6>& extremes, const char* quantity) {
  SCOPED_TRACE(quantity);
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    ASSERT_EQ(maxLists[k].size(), maxLists[1].size()) << k;
    ASSERT_EQ(minLists[k].size(), maxLists[k].size()) << k;
    for (size_t i = 0; i < maxLists[k].size(); ++i) {
      ASSERT_TRUE(std::isfinite(maxLists[k][i]) && std::isfinite(minLists[k][i])) << k << "," << i;
      ASSERT_GE(maxLists[k][i], minLists[k][i]) << k << "," << i;
      if (k == 1) {
        ASSERT_EQ(maxLists[1][i], minLists[1][i]) << i;
      }
    }
    EXPECT_GE(extremes[k].Max, 0.0f);
    EXPECT_LE(extremes[k].Min, 0.0f);
  }
}

TEST_F(EnvelopeInvariants, HoldOnRandomValidInputs) {
  ts::UniformResistances(40e6f, -30e6f, 40e3f);
  std::mt19937 random(7);
  for (int trial = 0; trial < 20; ++trial) {
    SCOPED_TRACE(trial);
    const std::array<float, 7> lengths = ts::SetRandomStaticSystem(random);
    LoadInput.ImposedDurationClass = 1 + static_cast<int>(random() % 4);
    LoadInput.SnowDurationClass = 2 + static_cast<int>(random() % 2);
    CurrentElement.SelfWeightLine = static_cast<float>(ts::Uniform(random, 0.2, 1.5));
    ts::TypeRandomLoads(random, lengths, 0);
    LoadInput.ImposedLoad[kRightCantilever] = static_cast<float>(ts::Uniform(random, 0, 5));

    ReadDesignInput();
    SolveContinuousBeam();
    ComputeMomentEnvelope();
    ExpectConsistentLists(DesignEnvelope.MomentMax, DesignEnvelope.MomentMin, DesignEnvelope.MomentExtremes, "moment");
    ComputeShearEnvelope();
    ExpectConsistentLists(DesignEnvelope.ShearMax, DesignEnvelope.ShearMin, DesignEnvelope.ShearExtremes, "shear");
    ComputeReactionEnvelope();
    ExpectConsistentLists(DesignEnvelope.ReactionMax, DesignEnvelope.ReactionMin, DesignEnvelope.ReactionExtremes,
                          "reaction");
    for (float u : {UtilisationSummary.BendingPositive, UtilisationSummary.BendingNegative, UtilisationSummary.Shear}) {
      EXPECT_TRUE(std::isfinite(u));
      EXPECT_GE(u, 0.0f);
    }
    for (int k = kFirstCombination; k <= kLastCombination; ++k) {
      EXPECT_TRUE(std::isfinite(DesignEnvelope.MomentScale[k]) && DesignEnvelope.MomentScale[k] > 0);
      EXPECT_TRUE(std::isfinite(DesignEnvelope.ShearScale[k]) && DesignEnvelope.ShearScale[k] > 0);
      EXPECT_TRUE(std::isfinite(DesignEnvelope.ReactionScale[k]) && DesignEnvelope.ReactionScale[k] > 0);
    }
  }
}

}  // namespace
