#include "analysis/beam_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <cmath>
#include <random>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/load_case_results.h"
#include "analysis/stiffness_beam.h"
#include "input/design_input_reading.h"
#include "section/model/cross_section_model.h"
#include "support/static_system.h"

namespace {

using test_support::AnalysisTest;
using test_support::DeadLoadEverywhere;
using test_support::Field;
using test_support::SetStaticSystem;
using test_support::StiffnessBeam;
namespace ts = test_support;

// Absent cantilevers leave terms of about 0.005 N per N/mm of load in the
// end reactions (the tiny substitute lengths): tolerances allow for them.
constexpr double kTinyLengthTerm = 0.006;

using BeamSolverTest = AnalysisTest;

TEST_F(BeamSolverTest, OneSpanCarriesTheSubstituteCantileversTinyLoad) {
  // w = 2 N/mm from the typed dead load; the reaction is wL/2 by hand plus
  // the 0.005·w that the substitute cantilever lengths leave behind.
  SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 0});
  DeadLoadEverywhere(2.0);
  ReadDesignInput();
  SolveContinuousBeam();
  const LoadCaseResult& r = LoadCaseResults.Case[1];
  for (float m : r.SupportMoment) EXPECT_EQ(m, 0.0f);
  for (int i = kFirstInnerSupport; i <= kLastInnerSupport; ++i) EXPECT_EQ(r.Reaction[i], 0.0f) << i;
  for (int i = 2; i <= 9; ++i) EXPECT_EQ(r.Shear[i], 0.0f) << i;
  const double expected = 2.0 * 5000 / 2 + 0.005 * 2.0;
  EXPECT_NEAR(r.Reaction[0], expected, 1e-3);
  EXPECT_NEAR(r.Reaction[5], expected, 1e-3);
}

TEST_F(BeamSolverTest, TwoEqualSpansUnderSnowGiveTheTextbookValues) {
  // Two equal spans under uniform load (textbook): M_B = -wL²/8, outer
  // reactions 3wL/8, middle 5wL/4, shears at B -/+ 5wL/8.
  const double w = 1.5;
  const double L = 4000;
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  Field(kSnowLoadField, w);
  ReadDesignInput();
  SolveContinuousBeam();
  const LoadCaseResult& r = LoadCaseResults.Case[3];
  const double tolerance = 1e-3 * w;
  EXPECT_NEAR(r.SupportMoment[0], -w * L * L / 8, 1e-6 * w * L * L);
  EXPECT_NEAR(r.Reaction[0], 3 * w * L / 8, tolerance + 1e-6 * w * L);
  EXPECT_NEAR(r.Reaction[5], 3 * w * L / 8, tolerance + 1e-6 * w * L);
  EXPECT_NEAR(r.Reaction[1], 5 * w * L / 4, tolerance + 1e-6 * w * L);
  EXPECT_NEAR(r.Shear[2], -5 * w * L / 8, tolerance + 1e-6 * w * L);
  EXPECT_NEAR(r.Shear[3], 5 * w * L / 8, tolerance + 1e-6 * w * L);
}

TEST_F(BeamSolverTest, ImposedLoadOnOneSpanLiftsTheFarSupport) {
  // Textbook, load on span 1 of two: M_B = -qL²/16, R_A = 7qL/16,
  // R_B = 5qL/8, R_C = -qL/16.
  const double q = 3.0;
  const double L = 5000;
  SetStaticSystem(2, {0, 5000, 5000, 0, 0, 0, 0});
  Field(kImposedLoadField + 1, q);
  ReadDesignInput();
  SolveContinuousBeam();
  const LoadCaseResult& r = LoadCaseResults.Case[5];
  const double tolerance = 1e-6 * q * L;
  EXPECT_NEAR(r.SupportMoment[0], -q * L * L / 16, 1e-6 * q * L * L);
  EXPECT_NEAR(r.Reaction[0], 7 * q * L / 16, tolerance);
  EXPECT_NEAR(r.Reaction[1], 5 * q * L / 8, tolerance);
  EXPECT_NEAR(r.Reaction[5], -q * L / 16, tolerance);
}

TEST_F(BeamSolverTest, PointLoadAtMidSpanGivesThreeSixteenthsOfAHalf) {
  // Textbook: a point load P in the middle of span 1 of two equal spans
  // gives M_B = -3PL/32.
  const double L = 4000;
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  Field(kPointImposedLoadField + 1, 10.0);  // kN
  Field(kPointImposedPosField + 1, 2000.0);
  ReadDesignInput();
  SolveContinuousBeam();
  EXPECT_NEAR(LoadCaseResults.Case[12].SupportMoment[0], -3 * 10000.0 * L / 32, 1.0);
}

struct EqualSpansCase {
  const char* name;
  int spans;
  // Textbook coefficients for equal spans under uniform load: moments at B
  // and C in wL², reactions at A, B and C in wL.
  double mB, mC, rA, rB, rC;
};
void PrintTo(const EqualSpansCase& c, std::ostream* os) { *os << c.name; }


class EqualSpans : public AnalysisTest, public ::testing::WithParamInterface<EqualSpansCase> {};

TEST_P(EqualSpans, UnderUniformLoadMatchTheTextbookCoefficients) {
  const EqualSpansCase& c = GetParam();
  const double w = 2.0;
  const double L = 4500;
  std::array<float, 7> lengths{};
  for (int j = 1; j <= c.spans; ++j) lengths[j] = 4500;
  SetStaticSystem(c.spans, lengths);
  DeadLoadEverywhere(w);
  ReadDesignInput();
  SolveContinuousBeam();
  const LoadCaseResult& r = LoadCaseResults.Case[1];
  const double moment = w * L * L;
  const double force = w * L;
  EXPECT_NEAR(r.SupportMoment[0], -c.mB * moment, 1e-6 * moment);
  EXPECT_NEAR(r.SupportMoment[1], -c.mC * moment, 1e-6 * moment);
  EXPECT_NEAR(r.Reaction[0], c.rA * force, 1e-6 * force + kTinyLengthTerm * w);
  EXPECT_NEAR(r.Reaction[1], c.rB * force, 1e-6 * force);
  EXPECT_NEAR(r.Reaction[2], c.rC * force, 1e-6 * force);
  // Symmetry: the last support carries what the first does.
  EXPECT_NEAR(r.Reaction[5], c.rA * force, 1e-6 * force + kTinyLengthTerm * w);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualSpans,
                         ::testing::Values(EqualSpansCase{"Three", 3, 1.0 / 10, 1.0 / 10, 4.0 / 10, 11.0 / 10, 11.0 / 10},
                                           EqualSpansCase{"Four", 4, 3.0 / 28, 2.0 / 28, 11.0 / 28, 32.0 / 28, 26.0 / 28},
                                           EqualSpansCase{"Five", 5, 4.0 / 38, 3.0 / 38, 15.0 / 38, 43.0 / 38, 37.0 / 38}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamSolverTest, ThreeSpansLeaveTheAbsentSupportsAtZeroInEveryCase) {
  SetStaticSystem(3, {800, 4000, 3500, 4200, 0, 0, 0});
  DeadLoadEverywhere(1.0);
  Field(kSnowLoadField, 0.8);
  for (int e = kLeftCantilever; e <= kLastSpan; ++e) Field(kImposedLoadField + e, 2.0);
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    Field(kPointDeadLoadField + e, 3.0);
    Field(kPointDeadPosField + e, 300.0);
    Field(kPointImposedLoadField + e, 4.0);
    Field(kPointImposedPosField + e, 500.0);
  }
  ReadDesignInput();
  SolveContinuousBeam();
  for (int k = kFirstLoadCase; k <= kLastLoadCase; ++k) {
    const LoadCaseResult& r = LoadCaseResults.Case[k];
    EXPECT_EQ(r.SupportMoment[2], 0.0f) << "case " << k;
    EXPECT_EQ(r.SupportMoment[3], 0.0f) << "case " << k;
    EXPECT_EQ(r.Reaction[3], 0.0f) << "case " << k;
    EXPECT_EQ(r.Reaction[4], 0.0f) << "case " << k;
    for (int i = 6; i <= 9; ++i) EXPECT_EQ(r.Shear[i], 0.0f) << "case " << k << " shear " << i;
    EXPECT_EQ(r.Scratch, r.SupportMoment[3]) << "case " << k;
  }
  // The last support's values stand in the last slots: case 1 by statics,
  // the end shear equals the load on the (absent) right cantilever, 0 here.
  EXPECT_NE(LoadCaseResults.Case[1].Reaction[5], 0.0f);
  EXPECT_NEAR(LoadCaseResults.Case[1].Shear[11], 0.0, 0.01);
}

TEST_F(BeamSolverTest, LeftCantileverLoadHangsOnTheFirstSupport) {
  // By hand: a cantilever c under q has -qc²/2 at its support, its end shear
  // is -qc, and the first support takes all of qc.
  const double q = 2.5;
  const double c = 1200;
  SetStaticSystem(2, {1200, 4000, 4000, 0, 0, 0, 0});
  Field(kImposedLoadField + 0, q);
  ReadDesignInput();
  SolveContinuousBeam();
  const LoadCaseResult& r = LoadCaseResults.Case[4];
  EXPECT_NEAR(r.CantileverMomentLeft, -q * c * c / 2, 1e-6 * q * c * c);
  EXPECT_NEAR(r.Shear[0], -q * c, 1e-6 * q * c);
  StiffnessBeam reference(1200, {4000, 4000}, 0);
  reference.AddLineLoad(0, q);
  reference.Solve();
  EXPECT_NEAR(r.Reaction[0], reference.Reaction(0), 1e-5 * q * c);
  EXPECT_GT(r.Reaction[0], q * c);  // the cantilever also lifts span 1 off its far end
}

// Compares one solved case with the reference: moments, reactions and the
// shears on both sides of every support.
void ExpectCaseMatches(int k, const StiffnessBeam& reference, int spans, double forceScale, double momentScale) {
  const LoadCaseResult& r = LoadCaseResults.Case[k];
  const double ft = 2e-5 * forceScale + 0.01;
  const double mt = 2e-5 * momentScale + 1.0;
  EXPECT_NEAR(r.CantileverMomentLeft, reference.MomentAt(reference.SupportX(0)), mt) << "case " << k;
  EXPECT_NEAR(r.CantileverMomentRight, reference.MomentAt(reference.SupportX(spans)), mt) << "case " << k;
  for (int s = 1; s < spans; ++s) {
    EXPECT_NEAR(r.SupportMoment[s - 1], reference.MomentAt(reference.SupportX(s)), mt) << "case " << k << " M" << s;
    EXPECT_NEAR(r.Reaction[s], reference.Reaction(s), ft) << "case " << k << " R" << s;
    EXPECT_NEAR(r.Shear[2 * s], reference.ShearJustLeftOf(reference.SupportX(s)), ft) << "case " << k;
    EXPECT_NEAR(r.Shear[2 * s + 1], reference.ShearJustRightOf(reference.SupportX(s)), ft) << "case " << k;
  }
  EXPECT_NEAR(r.Reaction[0], reference.Reaction(0), ft) << "case " << k;
  EXPECT_NEAR(r.Reaction[5], reference.Reaction(spans), ft) << "case " << k;
  EXPECT_NEAR(r.Shear[0], reference.ShearJustLeftOf(reference.SupportX(0)), ft) << "case " << k;
  EXPECT_NEAR(r.Shear[1], reference.ShearJustRightOf(reference.SupportX(0)), ft) << "case " << k;
  EXPECT_NEAR(r.Shear[10], reference.ShearJustLeftOf(reference.SupportX(spans)), ft) << "case " << k;
  EXPECT_NEAR(r.Shear[11], reference.ShearJustRightOf(reference.SupportX(spans)), ft) << "case " << k;
}

// A beam with its loads, typed into the fields and built again as the
// reference for each load case. Area loads in N/mm (strip 100 cm wide),
// point loads in kN.
struct BeamInput {
  int spans = 1;
  std::array<float, 7> lengths{};
  double dead = 0, snow = 0;
  std::array<double, 7> imposed{};
  std::array<double, 7> pointDead{}, pointDeadPos{}, pointImposed{}, pointImposedPos{};
};

void TypeInput(const BeamInput& in) {
  SetStaticSystem(in.spans, in.lengths);
  DeadLoadEverywhere(in.dead);
  Field(kSnowLoadField, in.snow);
  for (int e = kLeftCantilever; e <= kLastSpan; ++e) Field(kImposedLoadField + e, in.imposed[e]);
  LoadInput.ImposedLoad[6] = static_cast<float>(in.imposed[6]);
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    Field(kPointDeadLoadField + e, in.pointDead[e]);
    Field(kPointDeadPosField + e, in.pointDeadPos[e]);
    Field(kPointImposedLoadField + e, in.pointImposed[e]);
    Field(kPointImposedPosField + e, in.pointImposedPos[e]);
  }
}

StiffnessBeam ReferenceFor(const BeamInput& in, int k) {
  std::vector<double> spans(in.lengths.begin() + 1, in.lengths.begin() + 1 + in.spans);
  StiffnessBeam beam(in.lengths[0], spans, in.lengths[6]);
  auto present = [&](int e) { return e == 0 || e == 6 ? in.lengths[e] > 0 : e <= in.spans; };
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!present(e)) continue;
    if (k == 1) beam.AddLineLoad(e, in.dead);
    if (k == 2) beam.AddPointLoad(e, in.pointDead[e] * 1000, in.pointDeadPos[e]);
    if (k == 3) beam.AddLineLoad(e, in.snow);
    if (k == 4 + e) beam.AddLineLoad(e, in.imposed[e]);
    if (k == 11 + e) beam.AddPointLoad(e, in.pointImposed[e] * 1000, in.pointImposedPos[e]);
  }
  beam.Solve();
  return beam;
}

void ExpectEveryCaseMatchesTheStiffnessMethod(const BeamInput& in) {
  TypeInput(in);
  ReadDesignInput();
  SolveContinuousBeam();
  double total = 0;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) total += in.lengths[e];
  for (int k = kFirstLoadCase; k <= kLastLoadCase; ++k) {
    const double forceScale = 10.0 * total + 10000.0;
    ExpectCaseMatches(k, ReferenceFor(in, k), in.spans, forceScale, forceScale * total);
  }
}

TEST_F(BeamSolverTest, UnequalSpansWithCantileversAndPointLoadsMatchTheStiffnessMethod) {
  // Values compared with the separate stiffness-method solution.
  BeamInput in;
  in.spans = 3;
  in.lengths = {900, 4200, 5600, 3100, 0, 0, 1400};
  in.dead = 1.2;
  in.snow = 0.9;
  in.imposed = {1.5, 2.0, 2.5, 3.0, 0, 0, 1.8};
  in.pointDead = {2.0, 5.0, 3.0, 4.0, 0, 0, 1.5};
  in.pointDeadPos = {300, 1500, 4000, 2000, 0, 0, 1000};
  in.pointImposed = {1.0, 6.0, 7.0, 2.0, 0, 0, 3.0};
  in.pointImposedPos = {450, 2100, 1000, 3000, 0, 0, 700};
  ExpectEveryCaseMatchesTheStiffnessMethod(in);
}

TEST_F(BeamSolverTest, RandomBeamsMatchTheStiffnessMethod) {
  std::mt19937 random(20240611);
  auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  for (int trial = 0; trial < 12; ++trial) {
    BeamInput in;
    in.spans = 1 + static_cast<int>(random() % 5);
    for (int j = 1; j <= in.spans; ++j) in.lengths[j] = static_cast<float>(std::round(uniform(1500, 8000)));
    in.lengths[0] = random() % 2 ? static_cast<float>(std::round(uniform(300, 2000))) : 0.0f;
    in.lengths[6] = random() % 2 ? static_cast<float>(std::round(uniform(300, 2000))) : 0.0f;
    in.dead = uniform(0.5, 3);
    in.snow = uniform(0, 2);
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      const bool present = e == 0 || e == 6 ? in.lengths[e] > 0 : e <= in.spans;
      if (!present) continue;
      in.imposed[e] = uniform(0, 4);
      in.pointDead[e] = uniform(0, 8);
      in.pointDeadPos[e] = std::round(uniform(0.05, 0.95) * in.lengths[e]);
      in.pointImposed[e] = uniform(0, 8);
      in.pointImposedPos[e] = std::round(uniform(0.05, 0.95) * in.lengths[e]);
    }
    SCOPED_TRACE(trial);
    ExpectEveryCaseMatchesTheStiffnessMethod(in);
  }
}

TEST_F(BeamSolverTest, RightCantileverPointLoadActsThroughTheLastInnerSupportOnly) {
  // By hand: -P·a at the last support; the rest from the stiffness method.
  BeamInput in;
  in.spans = 3;
  in.lengths = {0, 4000, 4000, 4000, 0, 0, 1500};
  in.pointImposed[6] = 5.0;
  in.pointImposedPos[6] = 1000;
  TypeInput(in);
  ReadDesignInput();
  SolveContinuousBeam();
  EXPECT_NEAR(LoadCaseResults.Case[17].CantileverMomentRight, -5000.0 * 1000, 0.5);
  ExpectCaseMatches(17, ReferenceFor(in, 17), 3, 5000, 5000 * 13500.0);
}

TEST_F(BeamSolverTest, ImposedPointPositionsRoundToWholeMillimetresButPermanentOnesDoNot) {
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  Field(kPointImposedLoadField + 1, 10.0);
  Field(kPointImposedPosField + 1, "1250.5");
  Field(kPointImposedLoadField + 2, 10.0);
  Field(kPointImposedPosField + 2, "1251.5");
  Field(kPointDeadLoadField + 1, 10.0);
  Field(kPointDeadPosField + 1, "1250.5");
  ReadDesignInput();
  SolveContinuousBeam();
  EXPECT_EQ(LoadCaseResults.PointLoadVector[12][1].Position, 1250);
  EXPECT_EQ(LoadCaseResults.PointLoadVector[13][2].Position, 1252);
  EXPECT_FLOAT_EQ(LoadInput.PointImposedPos[1], 1250.5f);
  EXPECT_FLOAT_EQ(LoadInput.PointDeadPos[1], 1250.5f);
  for (int k = kFirstImposedPointCase; k <= kLastLoadCase; ++k)
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      if (e != k - 11) {
        EXPECT_EQ(LoadCaseResults.PointLoadVector[k][e].Force, 0.0f);
        EXPECT_EQ(LoadCaseResults.PointLoadVector[k][e].Position, 0);
      }
  // Two equal spans, P at a in span 1, by hand from the three-moment
  // equation: M_B = -P·a·(L - a)·(L + a) / (4L²).
  auto mB = [](double a) { return -10000.0 * a * (4000 - a) * (4000 + a) / (4 * 4000.0 * 4000.0); };
  EXPECT_NEAR(LoadCaseResults.Case[12].SupportMoment[0], mB(1250.0), 1.0);
  EXPECT_NEAR(LoadCaseResults.Case[2].SupportMoment[0], mB(1250.5), 1.0);
}

// The solution takes substitute lengths for the absent elements (their
// share in the reactions above); the static system keeps the user's.
TEST_F(BeamSolverTest, TheStaticSystemKeepsItsLengthsThroughTheCalculation) {
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  ReadDesignInput();
  SolveContinuousBeam();
  EXPECT_EQ(StaticSystem.Length, (std::array<float, 7>{0, 4000, 4000, 0, 0, 0, 0}));

  SetStaticSystem(2, {700, 4000, 4000, 0, 0, 0, 900});
  ReadDesignInput();
  SolveContinuousBeam();
  EXPECT_EQ(StaticSystem.Length, (std::array<float, 7>{700, 4000, 4000, 0, 0, 0, 900}));
}

TEST_F(BeamSolverTest, ReadsTheLoadsFromTheFieldsOnTheElementStrip) {
  // A catalogue strip of 62.5 cm: area loads × 0.625, point loads × 1000.
  CurrentElement.WidthCm = 62.5f;
  CurrentElement.SelfWeightLine = 0.4f;
  CrossSectionModel.FillArea = 0.01f;
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 1000});
  Field(kFillDensityCombo, "1500");
  Field(kDeadLoadField + 1, "2.0");
  Field(kDeadLoadField + 2, "1,5");  // reading stops at the comma: 1
  Field(kSnowLoadField, "0.8abc");
  Field(kImposedLoadField + 1, "3");
  Field(kImposedLoadField + 6, "9");  // the right cantilever's value is not read again
  LoadInput.ImposedLoad[6] = 0.25f;
  LoadInput.CategoryLoad = 0.5f;
  LoadInput.PartitionLoad = 0.125f;
  Field(kPointDeadLoadField + 1, "4.5");
  ReadDesignInput();
  SolveContinuousBeam();

  const double fill = 0.01 * 9.81 * 1500 / 1000;  // 0.14715 kN/m
  EXPECT_FLOAT_EQ(LoadInput.FillDensity, 1500.0f);
  EXPECT_FLOAT_EQ(LoadInput.FillLoad, static_cast<float>(fill));
  EXPECT_FLOAT_EQ(LoadCaseResults.PermanentLineLoad[0], static_cast<float>(0.4 + fill));
  EXPECT_FLOAT_EQ(LoadCaseResults.PermanentLineLoad[1], static_cast<float>(0.4 + fill + 1.25));
  EXPECT_FLOAT_EQ(LoadCaseResults.PermanentLineLoad[2], static_cast<float>(0.4 + fill + 0.625));
  EXPECT_FLOAT_EQ(LoadInput.SnowLoad, 0.5f);
  EXPECT_FLOAT_EQ(LoadInput.ImposedLoad[1], 1.875f);
  EXPECT_FLOAT_EQ(LoadInput.ImposedLoad[6], 0.25f);
  EXPECT_FLOAT_EQ(LoadInput.PointDead[1], 4500.0f);
  // Category load and partition surcharge act on the spans, not the cantilevers.
  EXPECT_FLOAT_EQ(LoadCaseResults.LoadVector[5][1], 1.875f + 0.5f + 0.125f);
  EXPECT_FLOAT_EQ(LoadCaseResults.LoadVector[6][2], 0.625f);
  EXPECT_FLOAT_EQ(LoadCaseResults.LoadVector[10][6], 0.25f);
  EXPECT_FLOAT_EQ(LoadCaseResults.LoadVector[4][0], 0.0f);
  for (int k = kFirstImposedCase; k <= kLastImposedLineCase; ++k)
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      if (e != k - 4) {
        EXPECT_EQ(LoadCaseResults.LoadVector[k][e], 0.0f) << k << "," << e;
      }
}

}  // namespace
