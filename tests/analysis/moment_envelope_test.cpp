#include "analysis/moment_envelope.h"

#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "analysis/stiffness_beam.h"
#include "input/design_input_reading.h"
#include "support/static_system.h"

namespace {

using test_support::DeadLoadEverywhere;
using test_support::Field;
using test_support::SetStaticSystem;
namespace ts = test_support;

class MomentEnvelopeTest : public ts::AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    ts::UniformResistances(50e6f, -40e6f, 50e3f);
  }
  static void Run() {
    ReadDesignInput();
    SolveContinuousBeam();
    ComputeMomentEnvelope();
  }
  static float Max(int k, int i) { return DesignEnvelope.MomentMax[k][i]; }
  static float Min(int k, int i) { return DesignEnvelope.MomentMin[k][i]; }
};

TEST_F(MomentEnvelopeTest, SingleSpanStoresEachCombinationAsDesignValueOverKmod) {
  // Simple span 6000 mm, mid-span moments wL²/8 by hand: g 1 N/mm 4.5e6,
  // q 2 N/mm 9e6, s 0.5 N/mm 2.25e6. Stored = design × 1.3 / kmod; kmod
  // 0.6 permanent, 0.9 short-term (snow and imposed of class 2).
  SetStaticSystem(1, {0, 6000, 0, 0, 0, 0, 0});
  DeadLoadEverywhere(1.0);
  Field(kImposedLoadField + 1, 2.0);
  Field(kSnowLoadField, 0.5);
  Run();
  const double g = 4.5e6, q = 9e6, s = 2.25e6;
  const double expectedMax[6] = {0,
                                 1.35 * g * 1.3 / 0.6,
                                 (1.35 * g + 1.5 * s) * 1.3 / 0.9,
                                 (1.35 * g + 1.5 * q) * 1.3 / 0.9,
                                 (1.35 * g + 1.5 * s + 1.05 * q) * 1.3 / 0.9,
                                 (1.35 * g + 1.5 * q + 0.75 * s) * 1.3 / 0.9};
  const double expectedMin[6] = {0,
                                 1.35 * g * 1.3 / 0.6,
                                 (1.35 * g + 1.5 * s) * 1.3 / 0.9,
                                 1.35 * g * 1.3 / 0.9,
                                 (1.35 * g + 1.5 * s) * 1.3 / 0.9,
                                 (1.35 * g + 0.75 * s) * 1.3 / 0.9};
  // One step per millimetre: point 3000 lies at mid-span.
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    EXPECT_NEAR(Max(k, 3000), expectedMax[k], 1e-5 * expectedMax[k]) << k;
    EXPECT_NEAR(Min(k, 3000), expectedMin[k], 1e-5 * expectedMin[k]) << k;
    EXPECT_NEAR(DesignEnvelope.MomentExtremes[k].Max, expectedMax[k], 1e-5 * expectedMax[k]) << k;
    EXPECT_FLOAT_EQ(DesignEnvelope.MomentScale[k], 150.0f / DesignEnvelope.MomentExtremes[k].Max) << k;
    ASSERT_EQ(DesignEnvelope.MomentMax[k].size(), 6001u);
    EXPECT_EQ(DesignEnvelope.MomentMax[k].back(), 0.0f);
    EXPECT_EQ(DesignEnvelope.MomentMin[k].back(), 0.0f);
  }
  EXPECT_EQ(DesignEnvelope.ElementEndPoint, (std::array<std::int32_t, 7>{0, 6000, 6000, 6000, 6000, 6000, 6000}));
  EXPECT_EQ(DesignFactors.CombinationIndex, 6);

  // Combination 5 governs sagging; hogging comes only from the substitute
  // cantilever lengths.
  EXPECT_NEAR(UtilisationSummary.BendingPositive, expectedMax[5] / 50e6, 1e-5);
  EXPECT_EQ(UtilisationSummary.GoverningCombinationMomentPos, 5);
  EXPECT_FLOAT_EQ(UtilisationSummary.GoverningMomentPos, Max(5, 3000));
  EXPECT_FLOAT_EQ(UtilisationSummary.ElementMomentPos[1], Max(5, 3000));
  EXPECT_EQ(UtilisationSummary.ElementCombinationMomentPos[1], 5);
  EXPECT_LT(UtilisationSummary.BendingNegative, 1e-6f);
}

// A span without cantilevers keeps the substitute cantilever lengths of the
// solver, whose self weight leaves a hogging moment of some 10⁻⁸ N·mm at
// the supports: residue, no governing value. A real arm of 10 mm under
// 1 N/mm hogs by w·c²/2 = 50 N·mm, stored 50 × 1.35 × 1.3 / 0.6 = 146.25
// in combination 1 (kmod 0.6 against 0.9 of the others), and governs.
TEST_F(MomentEnvelopeTest, AHoggingMomentOfTheSubstituteCantileversIsNoGoverningValue) {
  struct Case {
    const char* name;
    float rightCantilever;  // mm
    float hogging;          // stored, N·mm
    int combination;
  };
  const Case cases[] = {{"no cantilever", 0.0f, 0.0f, 0}, {"arm of 10 mm", 10.0f, -146.25f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetStaticSystem(1, {0, 6000, 0, 0, 0, 0, c.rightCantilever});
    DeadLoadEverywhere(1.0);
    Field(kImposedLoadField + 1, 2.0);
    ReadDesignInput();
    SolveContinuousBeam();
    for (EnvelopeLists lists : {EnvelopeLists::Kept, EnvelopeLists::Dropped}) {
      ComputeMomentEnvelope(lists);
      const auto& u = UtilisationSummary;
      if (lists == EnvelopeLists::Kept && c.combination == 0) {
        // The residue is in the lists, at the first support.
        EXPECT_LT(Min(1, 0), 0.0f);
        EXPECT_GT(Min(1, 0), -1e-6f);
      }
      EXPECT_NEAR(u.GoverningMomentNeg, c.hogging, 1e-3);
      EXPECT_NEAR(u.BendingNegative, c.hogging / -40e6, 1e-12);
      EXPECT_EQ(u.GoverningCombinationMomentNeg, c.combination);
      for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
        // Spans 2 to 5 are not walked and take the arm's first point.
        const bool hogs = c.combination != 0 && e != kLeftCantilever;
        EXPECT_NEAR(u.ElementMomentNeg[e], hogs ? c.hogging : 0.0f, 1e-3) << e;
        EXPECT_EQ(u.ElementCombinationMomentNeg[e], hogs ? c.combination : 0) << e;
      }
      EXPECT_NEAR(DesignEnvelope.MomentExtremes[1].Min, c.hogging, 1e-3);
      if (c.combination == 0) {
        EXPECT_EQ(u.GoverningMomentNeg, 0.0f);
        EXPECT_EQ(u.BendingNegative, 0.0f);
        for (int k = kFirstCombination; k <= kLastCombination; ++k) EXPECT_EQ(DesignEnvelope.MomentExtremes[k].Min, 0.0f) << k;
      }
      ClearMomentEnvelope();
    }
  }
}

TEST_F(MomentEnvelopeTest, ImposedCasesEnterWhereTheyIncreaseTheMoment) {
  // Spans 4000 and 5000 mm, g 1 N/mm, q 2 N/mm on each span and 5 kN
  // imposed at 2000 mm in span 2. Each case's moment comes from the
  // separate stiffness-method solution; combination 3 takes 1.35·g and
  // 1.5 × every imposed case of the right sign, stored × 1.3 / 0.9.
  SetStaticSystem(2, {0, 4000, 5000, 0, 0, 0, 0});
  DeadLoadEverywhere(1.0);
  Field(kImposedLoadField + 1, 2.0);
  Field(kImposedLoadField + 2, 2.0);
  Field(kPointImposedLoadField + 2, 5.0);
  Field(kPointImposedPosField + 2, 2000.0);
  Run();
  auto caseBeam = [](int c) {
    ts::StiffnessBeam beam(0, {4000, 5000}, 0);
    if (c == 1) beam.AddLineLoad(1, 1.0), beam.AddLineLoad(2, 1.0);
    if (c == 5) beam.AddLineLoad(1, 2.0);
    if (c == 6) beam.AddLineLoad(2, 2.0);
    if (c == 13) beam.AddPointLoad(2, 5000.0, 2000.0);
    beam.Solve();
    return beam;
  };
  const ts::StiffnessBeam permanent = caseBeam(1);
  const ts::StiffnessBeam imposed[] = {caseBeam(5), caseBeam(6), caseBeam(13)};
  // One step per 1.5 mm (9000 mm / 6000): span 1 has the points 0..2666
  // at 1.5·i, span 2 starts at point 2667 on support B.
  ASSERT_EQ(DesignEnvelope.ElementEndPoint[1], 2667);
  for (int i : {600, 2000, 2667, 3400, 4400, 5300}) {
    const double x = i < 2667 ? 1.5 * i : 4000 + 1.5 * (i - 2667);
    double max = 1.35 * permanent.MomentAt(x);
    double min = max;
    for (const ts::StiffnessBeam& beam : imposed) {
      const double m = 1.5 * beam.MomentAt(x);
      (m > 0 ? max : min) += m;
    }
    const double scale = 1.3 / 0.9;
    EXPECT_NEAR(Max(3, i), max * scale, 2e-5 * 1e7) << "x = " << x;
    EXPECT_NEAR(Min(3, i), min * scale, 2e-5 * 1e7) << "x = " << x;
  }
}

TEST_F(MomentEnvelopeTest, SupportMomentMeetsTheResistancesOfBothElements) {
  // Left cantilever 1000 mm under g = 1 N/mm: -g·c²/2 = -0.5e6 N·mm at the
  // support by hand, stored in combination 1 as 1.35 × -0.5e6 × 1.3 / 0.6.
  // The cantilever is the weaker element; the support point is the first
  // point of span 1 and must still be judged against the cantilever.
  SetStaticSystem(1, {1000, 5000, 0, 0, 0, 0, 0});
  DeadLoadEverywhere(1.0);
  BeamModel.MomentResistanceNeg[0] = -1e7f;
  BeamModel.MomentResistanceNeg[1] = -1e9f;
  Run();
  const double support = 1.35 * -0.5e6 * 1.3 / 0.6;
  EXPECT_EQ(DesignEnvelope.ElementEndPoint[0], 1000);
  EXPECT_NEAR(Min(1, 1000), support, 1e-5 * -support);
  EXPECT_NEAR(UtilisationSummary.BendingNegative, support / -1e7, 1e-6);
  EXPECT_EQ(UtilisationSummary.GoverningCombinationMomentNeg, 1);
  EXPECT_FLOAT_EQ(UtilisationSummary.ElementMomentNeg[0], Min(1, 1000));
  EXPECT_EQ(UtilisationSummary.ElementCombinationMomentNeg[0], 1);
}

TEST_F(MomentEnvelopeTest, PointLoadsOnCantileversActOnlyBetweenLoadAndSupport) {
  // 2 kN permanent at 300 mm on each cantilever (left: from its free end,
  // right: from its support). By hand: -F·(x - 300) on the left beyond the
  // load, -F·(300 - x) on the right before it, 0 elsewhere. Points: left
  // cantilever 0..999, span 1000..4999, right cantilever 5000..5999.
  SetStaticSystem(1, {1000, 4000, 0, 0, 0, 0, 1000});
  Field(kPointDeadLoadField + 0, 2.0);
  Field(kPointDeadPosField + 0, 300.0);
  Field(kPointDeadLoadField + 6, 2.0);
  Field(kPointDeadPosField + 6, 300.0);
  Run();
  const double stored = 1.35 * 1.3 / 0.6;
  EXPECT_EQ(Min(1, 300), 0.0f);
  EXPECT_NEAR(Min(1, 700), -2000.0 * 400 * stored, 1.0);
  EXPECT_NEAR(Min(1, 1000), -2000.0 * 700 * stored, 1.0);
  EXPECT_NEAR(Min(1, 5100), -2000.0 * 200 * stored, 1.0);
  EXPECT_EQ(Min(1, 5300), 0.0f);
}

TEST_F(MomentEnvelopeTest, SnowRelievesOrAddsOnBothSides) {
  // Snow 0.5 N/mm on a 1000 mm cantilever hangs -0.25e6 N·mm at the
  // support; combination 2 takes it into the maximum as well.
  SetStaticSystem(1, {1000, 5000, 0, 0, 0, 0, 0});
  Field(kSnowLoadField, 0.5);
  Run();
  const double expected = 1.5 * -0.25e6 * 1.3 / 0.9;
  EXPECT_NEAR(Max(2, 1000), expected, 1e-5 * -expected);
  EXPECT_NEAR(Min(2, 1000), expected, 1e-5 * -expected);
  EXPECT_EQ(Max(1, 1000), 0.0f);
}

TEST_F(MomentEnvelopeTest, FireDesignTiesKeepTheLowerCombination) {
  // Fire: g and psi2·q (0.3) at kmod 1.15 and GammaM 1.0; without snow
  // combinations 3 to 5 are equal, so 3 governs. Mid-span by hand:
  // (4.5e6 + 0.3 × 9e6) / 1.15.
  ts::ChooseFireClass();
  SetStaticSystem(1, {0, 6000, 0, 0, 0, 0, 0});
  DeadLoadEverywhere(1.0);
  Field(kImposedLoadField + 1, 2.0);
  Run();
  const double expected = (4.5e6 + 0.3 * 9e6) / 1.15;
  for (int k = 3; k <= kLastCombination; ++k) EXPECT_NEAR(Max(k, 3000), expected, 1e-5 * expected) << k;
  EXPECT_EQ(UtilisationSummary.GoverningCombinationMomentPos, 3);
  EXPECT_EQ(UtilisationSummary.ElementCombinationMomentPos[1], 3);
}

TEST_F(MomentEnvelopeTest, WithoutLoadsEverythingStaysZeroAndScalesAreOne) {
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  Run();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    EXPECT_EQ(DesignEnvelope.MomentExtremes[k].Max, 0.0f);
    EXPECT_EQ(DesignEnvelope.MomentExtremes[k].Min, 0.0f);
    EXPECT_EQ(DesignEnvelope.MomentScale[k], 1.0f);
  }
  EXPECT_EQ(UtilisationSummary.BendingPositive, 0.0f);
  EXPECT_EQ(UtilisationSummary.GoverningCombinationMomentPos, 0);
  EXPECT_EQ(UtilisationSummary.GoverningCombinationMomentNeg, 0);
}

TEST_F(MomentEnvelopeTest, ClearingEmptiesTheListsAndKeepsTheResults) {
  SetStaticSystem(1, {0, 4000, 0, 0, 0, 0, 0});
  DeadLoadEverywhere(1.0);
  Run();
  const float utilisation = UtilisationSummary.BendingPositive;
  ClearMomentEnvelope();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    EXPECT_TRUE(DesignEnvelope.MomentMax[k].empty());
    EXPECT_TRUE(DesignEnvelope.MomentMin[k].empty());
  }
  EXPECT_EQ(UtilisationSummary.BendingPositive, utilisation);
  EXPECT_GT(utilisation, 0.0f);
}

}  // namespace
