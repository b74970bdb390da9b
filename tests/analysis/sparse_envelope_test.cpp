// The moment and shear envelopes without their lists must leave every
// result exactly as the full walk over the lists leaves it: the same bits
// of every utilisation, governing value and extreme, and the same
// combinations, on ties too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "analysis/moment_envelope.h"
#include "analysis/shear_envelope.h"
#include "analysis/sparse_envelope.h"
#include "input/design_input_reading.h"
#include "support/random_beam.h"
#include "support/same_bits.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;

// Everything an envelope leaves besides its lists.
struct EnvelopeResults {
  UtilisationSummaryRecord Summary;
  DesignEnvelopeRecord Envelope;
  DesignFactorsRecord Factors;
};

EnvelopeResults Results() {
  EnvelopeResults results{UtilisationSummary, DesignEnvelope, DesignFactors};
  for (int k = 0; k <= kLastCombination; ++k) {
    results.Envelope.MomentMax[k].clear();
    results.Envelope.MomentMin[k].clear();
    results.Envelope.ShearMax[k].clear();
    results.Envelope.ShearMin[k].clear();
  }
  return results;
}

using test_support::Bits;
using test_support::ExpectSameBits;

void ExpectSameExtremes(const std::array<EnvelopeExtremes, 6>& a, const std::array<EnvelopeExtremes, 6>& b,
                        const std::string& name) {
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(Bits(a[k].Max), Bits(b[k].Max)) << name << ".Max[" << k << "]";
    EXPECT_EQ(Bits(a[k].Min), Bits(b[k].Min)) << name << ".Min[" << k << "]";
  }
}

void ExpectSame(const EnvelopeResults& full, const EnvelopeResults& sparse) {
  const UtilisationSummaryRecord& a = full.Summary;
  const UtilisationSummaryRecord& b = sparse.Summary;
  ExpectSameBits(std::array{a.BendingPositive, a.BendingNegative, a.Shear, a.GoverningMomentPos,
                            a.GoverningMomentNeg, a.GoverningShear},
                 std::array{b.BendingPositive, b.BendingNegative, b.Shear, b.GoverningMomentPos,
                            b.GoverningMomentNeg, b.GoverningShear},
                 "utilisations and governing values");
  EXPECT_EQ(a.GoverningCombinationMomentPos, b.GoverningCombinationMomentPos);
  EXPECT_EQ(a.GoverningCombinationMomentNeg, b.GoverningCombinationMomentNeg);
  EXPECT_EQ(a.GoverningCombinationShear, b.GoverningCombinationShear);
  ExpectSameBits(a.ElementMomentPos, b.ElementMomentPos, "ElementMomentPos");
  ExpectSameBits(a.ElementMomentNeg, b.ElementMomentNeg, "ElementMomentNeg");
  ExpectSameBits(a.ElementShear, b.ElementShear, "ElementShear");
  EXPECT_EQ(a.ElementCombinationMomentPos, b.ElementCombinationMomentPos);
  EXPECT_EQ(a.ElementCombinationMomentNeg, b.ElementCombinationMomentNeg);
  EXPECT_EQ(a.ElementCombinationShear, b.ElementCombinationShear);

  const DesignEnvelopeRecord& e = full.Envelope;
  const DesignEnvelopeRecord& f = sparse.Envelope;
  ExpectSameExtremes(e.MomentExtremes, f.MomentExtremes, "MomentExtremes");
  ExpectSameExtremes(e.ShearExtremes, f.ShearExtremes, "ShearExtremes");
  ExpectSameBits(e.MomentScale, f.MomentScale, "MomentScale");
  ExpectSameBits(e.ShearScale, f.ShearScale, "ShearScale");
  EXPECT_EQ(e.StepCount, f.StepCount);
  EXPECT_EQ(e.ShearStepCount, f.ShearStepCount);
  EXPECT_EQ(e.PointCounter, f.PointCounter);
  EXPECT_EQ(e.ElementEndPoint, f.ElementEndPoint);
  EXPECT_EQ(e.ShearJumpPointDead, f.ShearJumpPointDead);
  EXPECT_EQ(e.ShearJumpPointImposed, f.ShearJumpPointImposed);

  EXPECT_EQ(full.Factors.CombinationIndex, sparse.Factors.CombinationIndex);
  ExpectSameBits(std::array{full.Factors.Kmod, full.Factors.GammaG, full.Factors.GammaQ, full.Factors.GammaS,
                            full.Factors.GammaM, full.Factors.DurationClass},
                 std::array{sparse.Factors.Kmod, sparse.Factors.GammaG, sparse.Factors.GammaQ, sparse.Factors.GammaS,
                            sparse.Factors.GammaM, sparse.Factors.DurationClass},
                 "factors");
  ExpectSameBits(full.Factors.KmodOfCombination, sparse.Factors.KmodOfCombination, "KmodOfCombination");
}

void ClearResults() {
  UtilisationSummary = {};
  DesignEnvelope = {};
  DesignFactors = {};
}

// Both envelopes with their lists, then without, from the same solved beam
// and the same cleared results.
void ExpectSparseEqualsFull() {
  ReadDesignInput();
  SolveContinuousBeam();
  ClearResults();
  ComputeMomentEnvelope();
  ComputeShearEnvelope();
  const EnvelopeResults full = Results();
  ClearResults();
  ComputeMomentEnvelope(EnvelopeLists::Dropped);
  ComputeShearEnvelope(EnvelopeLists::Dropped);
  ExpectSame(full, Results());
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    EXPECT_TRUE(DesignEnvelope.MomentMax[k].empty() && DesignEnvelope.MomentMin[k].empty()) << k;
    EXPECT_TRUE(DesignEnvelope.ShearMax[k].empty() && DesignEnvelope.ShearMin[k].empty()) << k;
  }
}

using SparseEnvelope = ts::AnalysisTest;

// Random beams of one to five spans, with and without cantilevers, loads
// pulling up as well as down, each element with its own resistances, in
// every service class and in fire design.
TEST_F(SparseEnvelope, LeavesTheResultsOfTheFullWalkOnRandomBeams) {
  std::mt19937 random(20261212);
  for (int trial = 0; trial < 120; ++trial) {
    SCOPED_TRACE(trial);
    const std::array<float, 7> lengths = ts::SetRandomStaticSystem(random);
    ts::TypeRandomLoads(random, lengths, trial % 3 == 0 ? -10.0 : 0.0);
    if (trial % 4 == 1) ts::TypeRandomUplift(random);
    LoadInput.ImposedDurationClass = 1 + static_cast<int>(random() % 4);
    LoadInput.SnowDurationClass = 2 + static_cast<int>(random() % 2);
    CurrentElement.SelfWeightLine = static_cast<float>(ts::Uniform(random, 0.0, 1.5));
    if (trial % 5 == 2) ts::ChooseFireClass();
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      BeamModel.MomentResistancePos[e] = static_cast<float>(ts::Uniform(random, 5e6, 80e6));
      BeamModel.MomentResistanceNeg[e] = static_cast<float>(ts::Uniform(random, -80e6, -5e6));
      BeamModel.ShearResistance[e] = static_cast<float>(ts::Uniform(random, 5e3, 80e3));
    }
    ExpectSparseEqualsFull();
    if (HasFailure()) return;
  }
}

// Beams on which many points tie: no load at all (every point 0), a beam
// carrying only its own point loads, equal resistances throughout, and an
// element whose resistance is 0 or missing, whose ratios no bound can
// order.
TEST_F(SparseEnvelope, KeepsTheFirstOfEqualPointsAndTakesUnboundedRatios) {
  struct Case {
    const char* name;
    float deadLoad, snowLoad, pointLoad;
    float resistance;  // of span 2 in every check
  };
  const Case cases[] = {
      {"nothing loaded", 0.0f, 0.0f, 0.0f, 30e6f},
      {"only point loads", 0.0f, 0.0f, 6.0f, 30e6f},
      {"uniform load", 1.0f, 0.5f, 0.0f, 30e6f},
      {"zero resistance", 1.0f, 0.5f, 6.0f, 0.0f},
      {"infinite resistance", 1.0f, 0.5f, 6.0f, std::numeric_limits<float>::infinity()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ts::SetStaticSystem(3, {800, 4000, 4000, 4000, 0, 0, 800});
    ts::DeadLoadEverywhere(c.deadLoad);
    ts::Field(kSnowLoadField, c.snowLoad);
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      ts::Field(kPointDeadLoadField + e, c.pointLoad);
      ts::Field(kPointDeadPosField + e, 400.0);
      ts::Field(kPointImposedLoadField + e, c.pointLoad);
      ts::Field(kPointImposedPosField + e, 0.0);
    }
    CurrentElement.SelfWeightLine = 0.0f;
    ts::UniformResistances(30e6f, -30e6f, 30e3f);
    BeamModel.MomentResistancePos[2] = c.resistance;
    BeamModel.MomentResistanceNeg[2] = -c.resistance;
    BeamModel.ShearResistance[2] = c.resistance;
    ExpectSparseEqualsFull();
  }
}

// A walk of one element, points at x = 0, 1, ..., 99, whose permanent case
// has a sharp peak at x = 15.5, inside the first block, and a broad one at
// x = 64, the first point of the third block: the sharp peak is higher, but
// the first block's end points are lower than the broad peak.
class TwoPeakWalk : public CombinationTerms {
 public:
  static constexpr std::size_t BlockPoints = 32;
  explicit TwoPeakWalk(const CombinationPlan& plan) : CombinationTerms(plan) {}
  static double Effect(float x) {
    const double sharp = 1000.0 - 10.0 * std::fabs(x - 15.5);
    const double broad = 990.0 - 0.01 * (x - 64.0) * (x - 64.0);
    return std::max(sharp, broad);
  }
  CaseEffects EffectsAt(int, float x) const {
    CaseEffects effects{};
    effects[1] = Effect(x);
    return effects;
  }
  std::vector<float> TurningPoints(int) const { return {15.5f}; }
  CaseEffects CaseMargins(int, float, float) const {
    CaseEffects scales{};
    scales[1] = 1000.0;
    return RoundingMargins(scales);
  }
  void ResetResults() { largest = 0; }
  void EvaluatePoint(int, int, float max, float) {
    if (max > largest) largest = max;
  }
  bool MayDecide(int, int, const PointBounds& b) const { return !(b.MaxHigh < largest); }
  float largest = 0;
};

TEST(SparseEnvelopeBounds, FindsAPeakBetweenTheEndPointsOfItsBlock) {
  CombinedPointTable table;
  for (int i = 0; i < 100; ++i) table.Positions.push_back(static_cast<float>(i));
  table.ElementFirst[1] = 0;
  table.ElementEnd[1] = 100;
  EvaluationRanges ranges;
  ranges[1] = {0, 99};
  TwoPeakWalk walk(table.Plan);
  EvaluateSparsely(table, ranges, walk);
  // The largest stored value lies at x = 15 and 16, 995 × γ_G·γ_M/kmod.
  const CombinedPoints peak = SuperposeEveryCombination(walk.EffectsAt(1, 15.0f), table.Plan);
  float largest = 0;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) largest = std::max(largest, peak[k].max);
  EXPECT_EQ(walk.largest, largest);
  EXPECT_GT(largest, SuperposeEveryCombination(walk.EffectsAt(1, 64.0f), table.Plan)[1].max);
}

TEST(SparseEnvelopeBounds, RatioBoundFollowsTheResistanceEitherWay) {
  // 3/2 = 1.5 and -3/-2 = 1.5: values up to 3 reach 1.5, up to 2.9 do not.
  EXPECT_TRUE(RatioMayReach(0.0, 3.0, 2.0f, 1.5f));
  EXPECT_FALSE(RatioMayReach(0.0, 2.9, 2.0f, 1.5f));
  EXPECT_TRUE(RatioMayReach(-3.0, 0.0, -2.0f, 1.5f));
  EXPECT_FALSE(RatioMayReach(-2.9, 0.0, -2.0f, 1.5f));
  EXPECT_TRUE(RatioMayReach(0.0, 1.0, 0.0f, 1e30f));
  EXPECT_TRUE(RatioMayReach(std::nan(""), 1.0, 2.0f, 1.5f));
}

TEST(SparseEnvelopeBounds, CombinationBoundsTakeImposedCasesOnTheSideTheyRaise) {
  // Factors 1 (γ_M 1, kmod 1): case 1 from 10 to 20 on both sides, case 4
  // from -5 to 7 raises the maximum up to 7 and lowers the minimum down to
  // -5, case 5 from -3 to -1 only lowers the minimum.
  CaseBounds cases;
  cases.Low[1] = 10;
  cases.High[1] = 20;
  cases.Low[4] = -5;
  cases.High[4] = 7;
  cases.Low[5] = -3;
  cases.High[5] = -1;
  const PointBounds b = CombinationBounds(cases, StoredTermFactors({5.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
  const double margin = 36 * 0x1p-18;  // sizes 20 + 7 + 3 + 5 ... at most 36
  EXPECT_NEAR(b.MaxLow, 10.0, margin);
  EXPECT_NEAR(b.MaxHigh, 27.0, margin);
  EXPECT_NEAR(b.MinLow, 2.0, margin);
  EXPECT_NEAR(b.MinHigh, 19.0, margin);
  EXPECT_LE(b.MaxLow, 10.0);
  EXPECT_GE(b.MaxHigh, 27.0);
  EXPECT_LE(b.MinLow, 2.0);
  EXPECT_GE(b.MinHigh, 19.0);
}

}  // namespace
