#include "analysis/shear_envelope.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "input/design_input_reading.h"
#include "results/calculation_verdict.h"
#include "support/static_system.h"

namespace {

using test_support::DeadLoadEverywhere;
using test_support::Field;
using test_support::SetStaticSystem;
namespace ts = test_support;

// Combination 1 (1.35·g) stored with GammaM 1.3 over kmod 0.6.
constexpr double kCombination1 = 1.35 * 1.3 / 0.6;

class ShearEnvelopeTest : public ts::AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    ts::UniformResistances(50e6f, -40e6f, 20e3f);
  }
  static void Run() {
    ReadDesignInput();
    SolveContinuousBeam();
    ComputeShearEnvelope();
  }
  static float Max(int k, int i) { return DesignEnvelope.ShearMax[k][i]; }
  static float Min(int k, int i) { return DesignEnvelope.ShearMin[k][i]; }
};

TEST_F(ShearEnvelopeTest, SimpleSpanRunsFromPlusToMinusHalfTheLoad) {
  // Simple span 6000 mm under g = 1 N/mm: V(x) = 3000 - x by hand (plus
  // 0.005 N left by the substitute cantilever lengths). Without a left
  // cantilever the lists start at span 1; one point per millimetre, none on
  // the right support.
  SetStaticSystem(1, {0, 6000, 0, 0, 0, 0, 0});
  DeadLoadEverywhere(1.0);
  Run();
  EXPECT_EQ(DesignEnvelope.ElementEndPoint, (std::array<std::int32_t, 7>{-1, 5999, 5999, 5999, 5999, 5999, 5999}));
  for (int k = kFirstCombination; k <= kLastCombination; ++k) ASSERT_EQ(DesignEnvelope.ShearMax[k].size(), 6000u);
  EXPECT_NEAR(Max(1, 0), 3000 * kCombination1, 0.05);
  EXPECT_NEAR(Min(1, 1000), 2000 * kCombination1, 0.05);
  EXPECT_NEAR(Min(1, 5999), -2999 * kCombination1, 0.05);
  EXPECT_NEAR(UtilisationSummary.Shear, 3000 * kCombination1 / 20e3, 1e-5);
  EXPECT_EQ(UtilisationSummary.GoverningCombinationShear, 1);
  EXPECT_GT(UtilisationSummary.GoverningShear, 0.0f);
  EXPECT_FLOAT_EQ(UtilisationSummary.ElementShear[1], Max(1, 0));
  EXPECT_FLOAT_EQ(DesignEnvelope.ShearScale[1], 150.0f / DesignEnvelope.ShearExtremes[1].Max);
  EXPECT_EQ(DesignFactors.CombinationIndex, 6);
}

TEST_F(ShearEnvelopeTest, PointLoadsJumpAfterTheLastPointBeforeThem) {
  // Permanent 6 kN at 2000.5 mm (used as typed) and imposed 3 kN typed at
  // 2000.5 mm (used at 2000 mm) in a 6000 mm span without line loads.
  SetStaticSystem(1, {0, 6000, 0, 0, 0, 0, 0});
  Field(kPointDeadLoadField + 1, 6.0);
  Field(kPointDeadPosField + 1, "2000.5");
  Field(kPointImposedLoadField + 1, 3.0);
  Field(kPointImposedPosField + 1, "2000.5");
  Run();
  EXPECT_EQ(DesignEnvelope.ShearJumpPointDead[1], 2000);
  EXPECT_EQ(DesignEnvelope.ShearJumpPointImposed[1], 1999);
  // By hand: the permanent load drops the shear by 6000 N between points
  // 2000 and 2001; the imposed one is already passed at point 2000.
  EXPECT_NEAR(Max(1, 2000) - Max(1, 2001), 6000 * kCombination1, 0.05);
  EXPECT_NEAR(Max(1, 1999) - Max(1, 2000), 0.0, 0.05);
  // Imposed case alone: R_A = 3000·(4000/6000) = 2000 N before the load,
  // 2000 - 3000 = -1000 N from point 2000 on; combination 3 stores 1.5 ×
  // 1.3 / 0.9 of it on the side it increases.
  const double imposed = 1.5 * 1.3 / 0.9;
  const double permanent = 1.35 * 1.3 / 0.9;
  const double deadBefore = 6000 * (6000 - 2000.5) / 6000;  // R_A of the permanent load: 3999.5 N
  EXPECT_NEAR(Max(3, 1999), deadBefore * permanent + 2000 * imposed, 0.05);
  EXPECT_NEAR(Min(3, 2000), deadBefore * permanent - 1000 * imposed, 0.05);
}

TEST_F(ShearEnvelopeTest, AnElementShorterThanOneStepHasOnePoint) {
  // 6000 mm in all, one step per millimetre: a 0.5 mm right cantilever.
  SetStaticSystem(1, {0, 5999.5f, 0, 0, 0, 0, 0.5f});
  DeadLoadEverywhere(1.0);
  Run();
  EXPECT_EQ(DesignEnvelope.ElementEndPoint[6] - DesignEnvelope.ElementEndPoint[5], 1);
}

TEST_F(ShearEnvelopeTest, AMinimumCanGovernWithItsSign) {
  // 10 kN permanent at 5000 mm of a 6000 mm span: by hand R_A = P/6, so
  // the shear beyond the load is -5P/6 = -8333.3 N, larger than +P/6.
  SetStaticSystem(1, {0, 6000, 0, 0, 0, 0, 0});
  Field(kPointDeadLoadField + 1, 10.0);
  Field(kPointDeadPosField + 1, 5000.0);
  Run();
  const double governing = -10000.0 * 5 / 6 * kCombination1;
  EXPECT_NEAR(UtilisationSummary.GoverningShear, governing, 0.5);
  EXPECT_NEAR(UtilisationSummary.Shear, -governing / 20e3, 1e-6);
  EXPECT_EQ(UtilisationSummary.GoverningCombinationShear, 1);
  EXPECT_NEAR(UtilisationSummary.ElementShear[1], -governing, 0.5);
  EXPECT_FLOAT_EQ(DesignEnvelope.ShearScale[1], 150.0f / -DesignEnvelope.ShearExtremes[1].Min);
}

// An element whose shear resistance is 0: a shear force on it of either
// sign cannot be carried, one of exactly 0 asks nothing of it. Combination 1
// governs every case (permanent loads only).
struct WithoutShearResistanceCase {
  const char* name;
  std::array<float, 7> lengths;
  int element;      // whose resistance is 0
  double deadLoad;   // kN/m², typed on that element only
  double pointLoad;  // kN on span 1, at pointPosition mm
  double pointPosition;
  bool unbounded;
  double governing;  // characteristic governing shear by hand, N
};

const WithoutShearResistanceCase kWithoutShearResistance[] = {
    // Left cantilever of 1000 mm under 1 N/mm: V(x) = -x, downward at every
    // point; the last point before the support, x = 999 mm, is the largest.
    {"DownwardShearOnACantileverActs", {1000, 5000, 0, 0, 0, 0, 0}, 0, 1.0, 0, 0, true, -999.0},
    // The same cantilever unloaded carries V = 0 throughout: the span under
    // 5 kN at 1000 mm governs with its finite ratio, R_A = P·(1 - 1000/5000).
    {"ShearOfZeroDoesNotAct", {1000, 5000, 0, 0, 0, 0, 0}, 0, 0.0, 5.0, 1000.0, false, 4000.0},
    // 10 kN at 5000 mm of 6000 mm: +P/6 before the load, -5P/6 beyond it;
    // both meet no resistance and the larger size governs, with its sign.
    {"LargerDownwardShearGoverns", {0, 6000, 0, 0, 0, 0, 0}, 1, 0.0, 10.0, 5000.0, true, -10000.0 * 5 / 6},
    // At 1000 mm: +5P/6 before the load, -P/6 beyond it.
    {"LargerUpwardShearGoverns", {0, 6000, 0, 0, 0, 0, 0}, 1, 0.0, 10.0, 1000.0, true, 10000.0 * 5 / 6},
};

class WithoutShearResistance : public ShearEnvelopeTest,
                               public ::testing::WithParamInterface<WithoutShearResistanceCase> {};

TEST_P(WithoutShearResistance, ActionsOfEitherSignAreUnboundedAndTheLargestGoverns) {
  const WithoutShearResistanceCase& c = GetParam();
  SetStaticSystem(1, c.lengths);
  Field(kDeadLoadField + c.element, c.deadLoad);
  Field(kPointDeadLoadField + 1, c.pointLoad);
  Field(kPointDeadPosField + 1, c.pointPosition);
  BeamModel.ShearResistance[static_cast<std::size_t>(c.element)] = 0.0f;
  Run();
  const UtilisationSummaryRecord& u = UtilisationSummary;
  const double governing = c.governing * kCombination1;
  EXPECT_NEAR(u.GoverningShear, governing, 0.05);
  EXPECT_EQ(u.GoverningCombinationShear, 1);
  if (c.unbounded) {
    EXPECT_EQ(u.Shear, std::numeric_limits<float>::infinity());
  } else {
    EXPECT_NEAR(u.Shear, governing / 20e3, 1e-5);
  }
  EXPECT_EQ(WithinUtilisationLimit(u.Shear), !c.unbounded);
}

INSTANTIATE_TEST_SUITE_P(Cases, WithoutShearResistance, ::testing::ValuesIn(kWithoutShearResistance),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShearEnvelopeTest, CantileverSnowEntersBothSides) {
  // Snow 0.5 N/mm on a 1000 mm left cantilever: V(x) = -0.5·x by hand,
  // negative in the maximum of combination 2 too.
  SetStaticSystem(1, {1000, 5000, 0, 0, 0, 0, 0});
  Field(kSnowLoadField, 0.5);
  Run();
  const double snow = 1.5 * 1.3 / 0.9;
  EXPECT_NEAR(Max(2, 800), -400 * snow, 0.01);
  EXPECT_NEAR(Min(2, 800), -400 * snow, 0.01);
  EXPECT_EQ(DesignEnvelope.ElementEndPoint[0], 999);
  EXPECT_EQ(DesignEnvelope.ShearExtremes[1].Max, 0.0f);
  EXPECT_EQ(DesignEnvelope.ShearExtremes[1].Min, 0.0f);
  EXPECT_GE(DesignEnvelope.ShearExtremes[2].Max, 0.0f);
}

TEST_F(ShearEnvelopeTest, WithoutLoadsScalesAreOneAndClearingKeepsResults) {
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  Run();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) EXPECT_EQ(DesignEnvelope.ShearScale[k], 1.0f);
  EXPECT_EQ(UtilisationSummary.GoverningCombinationShear, 0);
  ClearShearEnvelope();
  for (int k = kFirstCombination; k <= kLastCombination; ++k)
    EXPECT_TRUE(DesignEnvelope.ShearMax[k].empty() && DesignEnvelope.ShearMin[k].empty());
  EXPECT_EQ(DesignEnvelope.ShearScale[1], 1.0f);
}

}  // namespace
