// The deflection envelope without its lists must leave every result
// exactly as the full walk over the lists leaves it: the same bits of
// every extreme, check value and utilisation.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "input/design_input.h"
#include "input/design_input_reading.h"
#include "serviceability/deflection_envelope.h"
#include "serviceability/serviceability_results.h"
#include "support/random_beam.h"
#include "support/same_bits.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;

struct DeflectionResults {
  ServiceabilityResultsRecord Results;
  std::array<float, 4> Utilisation;
  DesignFactorsRecord Factors;
};

DeflectionResults Results() {
  DeflectionResults results{ServiceabilityResults, UtilisationSummary.Deflection, DesignFactors};
  for (int v = 0; v <= kLastDeflectionVariant; ++v) {
    results.Results.DeflectionMax[v].clear();
    results.Results.DeflectionMin[v].clear();
  }
  return results;
}

using test_support::Bits;
using test_support::ExpectSameBits;

void ExpectSame(const DeflectionResults& full, const DeflectionResults& sparse) {
  const ServiceabilityResultsRecord& a = full.Results;
  const ServiceabilityResultsRecord& b = sparse.Results;
  EXPECT_EQ(a.StepCount, b.StepCount);
  for (int v = 0; v <= kLastDeflectionVariant; ++v) {
    EXPECT_EQ(Bits(a.VariantExtremes[v].Max), Bits(b.VariantExtremes[v].Max)) << v;
    EXPECT_EQ(Bits(a.VariantExtremes[v].Min), Bits(b.VariantExtremes[v].Min)) << v;
  }
  ExpectSameBits(a.DiagramScale, b.DiagramScale, "DiagramScale");
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    ExpectSameBits(a.ElementExtremes[e], b.ElementExtremes[e], "ElementExtremes " + std::to_string(e));
  for (int c = 0; c <= kLastDeflectionCheck; ++c)
    ExpectSameBits(a.ElementCheckW[c], b.ElementCheckW[c], "ElementCheckW " + std::to_string(c));
  ExpectSameBits(a.MaxCheckW, b.MaxCheckW, "MaxCheckW");
  ExpectSameBits(a.GoverningW, b.GoverningW, "GoverningW");
  ExpectSameBits(a.GoverningLength, b.GoverningLength, "GoverningLength");
  EXPECT_EQ(a.GoverningElementText, b.GoverningElementText);
  ExpectSameBits(full.Utilisation, sparse.Utilisation, "Deflection utilisation");
  ExpectSameBits(std::array{full.Factors.Kdef, full.Factors.Kmod, full.Factors.GammaG, full.Factors.GammaQ,
                            full.Factors.GammaS},
                 std::array{sparse.Factors.Kdef, sparse.Factors.Kmod, sparse.Factors.GammaG, sparse.Factors.GammaQ,
                            sparse.Factors.GammaS},
                 "factors");
}

void ClearResults() {
  ServiceabilityResults = {};
  UtilisationSummary = {};
  DesignFactors = {};
}

void ExpectSparseEqualsFull() {
  ReadDesignInput();
  SolveContinuousBeam();
  ClearResults();
  ComputeDeflectionEnvelope();
  const DeflectionResults full = Results();
  ClearResults();
  ComputeDeflectionEnvelope(EnvelopeLists::Dropped);
  ExpectSame(full, Results());
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
    EXPECT_TRUE(ServiceabilityResults.DeflectionMax[v].empty() && ServiceabilityResults.DeflectionMin[v].empty());
}

using SparseDeflection = ts::AnalysisTest;

// Random beams of one to five spans, with and without cantilevers, each
// element with its own stiffness, loads pulling up as well as down, under
// both norms.
TEST_F(SparseDeflection, LeavesTheResultsOfTheFullWalkOnRandomBeams) {
  std::mt19937 random(1212);
  for (int trial = 0; trial < 80; ++trial) {
    SCOPED_TRACE(trial);
    platform::SetState(kMainWindow, trial % 2 ? kNormDinOption : kNormEnOption, 1);
    const std::array<float, 7> lengths = ts::SetRandomStaticSystem(random);
    const int spans = static_cast<int>(StaticSystem.SpanCount);
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      BeamModel.BendingStiffness[e] = static_cast<float>(ts::Uniform(random, 0.5e12, 5e12));
    for (int j = kFirstSpan; j <= spans; ++j)
      BeamModel.SpanBendingStiffness[j] = static_cast<float>(ts::Uniform(random, 0.5e12, 5e12));
    CurrentElement.SelfWeightLine = static_cast<float>(ts::Uniform(random, 0.0, 1.5));
    LoadInput.SnowPsi2 = static_cast<float>(ts::Uniform(random, 0, 0.5));
    ts::TypeRandomLoads(random, lengths, trial % 3 == 0 ? -10.0 : 0.0);
    if (trial % 4 == 1) ts::TypeRandomUplift(random);
    ExpectSparseEqualsFull();
    if (HasFailure()) return;
  }
}

// Four equal spans under one load deflect equally in both inner spans
// (and in both outer ones), so that a peak between two points can decide
// against its twin that a point happens to meet; an unloaded beam is 0 at
// every point of every variant.
TEST_F(SparseDeflection, FindsEqualPeaksAndZeros) {
  struct Case {
    const char* name;
    int spans;
    std::array<float, 7> lengths;
    double deadLoad;
  };
  const Case cases[] = {
      {"four equal spans", 4, {0, 3819, 3819, 3819, 3819, 0, 0}, 1.0},
      {"unloaded", 2, {600, 4000, 3000, 0, 0, 0, 900}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ts::SetStaticSystem(c.spans, c.lengths);
    BeamModel.BendingStiffness.fill(2e12f);
    BeamModel.SpanBendingStiffness.fill(2e12f);
    CurrentElement.SelfWeightLine = 0.0f;
    ts::DeadLoadEverywhere(c.deadLoad);
    ExpectSparseEqualsFull();
  }
}

}  // namespace
