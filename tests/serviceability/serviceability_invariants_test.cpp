// Properties the serviceability checks must keep on any valid input: random
// beams of one to five spans with or without cantilevers, random stiffness
// and loads, both verification formats.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_results.h"
#include "input/design_input.h"
#include "input/design_input_reading.h"
#include "results/vibration_row.h"
#include "serviceability/deflection_envelope.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_din.h"
#include "serviceability/vibration_en.h"
#include "serviceability/vibration_verdict.h"
#include "support/random_beam.h"

namespace {

namespace ts = test_support;

using ServiceabilityInvariants = ts::AnalysisTest;

bool Finite(float value) { return std::isfinite(value); }

void ExpectDeflectionResultsConsistent() {
  const auto& r = ServiceabilityResults;
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    ASSERT_EQ(r.DeflectionMax[v].size(), r.DeflectionMax[1].size()) << v;
    ASSERT_EQ(r.DeflectionMin[v].size(), r.DeflectionMax[v].size()) << v;
    for (size_t i = 0; i < r.DeflectionMax[v].size(); ++i) {
      ASSERT_TRUE(Finite(r.DeflectionMax[v][i]) && Finite(r.DeflectionMin[v][i])) << v << "," << i;
      ASSERT_GE(r.DeflectionMax[v][i], r.DeflectionMin[v][i]) << v << "," << i;
    }
    EXPECT_GE(r.VariantExtremes[v].Max, 0.0f);
    EXPECT_LE(r.VariantExtremes[v].Min, 0.0f);
    EXPECT_TRUE(Finite(r.DiagramScale[v]) && r.DiagramScale[v] > 0) << v;
  }
  for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c) {
    const float u = UtilisationSummary.Deflection[c];
    EXPECT_TRUE(Finite(u) && u >= 0) << c;
    EXPECT_GE(r.MaxCheckW[c], r.GoverningW[c]) << c;
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      EXPECT_TRUE(Finite(r.ElementCheckW[c][e]) && r.ElementCheckW[c][e] >= 0);
    if (u > 0) {
      EXPECT_GT(r.GoverningLength[c], 1.0f) << c;
    }
  }
}

void ExpectVibrationResultsFinite() {
  const auto& r = VibrationResults;
  for (int k = kFirstSpan; k <= kLastSpan; ++k) {
    for (float value : {r.MidspanW[k], r.UnitLoadW[k], r.BLimit[k], r.Mass[k], r.Frequency[k],
                        r.SpanVelocity[k].ModesTo40Hz, r.SpanVelocity[k].Velocity, r.SpanVelocity[k].Limit})
      EXPECT_TRUE(Finite(value)) << k;
  }
  for (int s = 1; s <= 8; ++s) EXPECT_TRUE(Finite(r.SupportMoment6mm[s])) << s;
  for (float value : {r.GoverningMidspanW, r.FrequencyFactor, r.MinFrequency, r.GoverningVelocity.ModesTo40Hz,
                      r.GoverningVelocity.Velocity, r.GoverningVelocity.Limit})
    EXPECT_TRUE(Finite(value));
  EXPECT_TRUE(r.Verdict == kVibrationPassed || r.Verdict == kVibrationFailed);
  EXPECT_FALSE(platform::GetText(kMainWindow, kVibrationStatusLabel).empty());
}

TEST_F(ServiceabilityInvariants, HoldOnRandomValidInputs) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 16; ++trial) {
    SCOPED_TRACE(trial);
    platform::SetState(kMainWindow, trial % 2 ? kNormDinOption : kNormEnOption, 1);
    const std::array<float, 7> lengths = ts::SetRandomStaticSystem(random);
    const int spans = static_cast<int>(StaticSystem.SpanCount);
    BeamModel.BendingStiffness.fill(1e12f);
    BeamModel.SpanBendingStiffness.fill(1e12f);
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      if (lengths[e] > 0) BeamModel.BendingStiffness[e] = static_cast<float>(ts::Uniform(random, 0.5e12, 5e12));
    for (int j = kFirstSpan; j <= spans; ++j)
      BeamModel.SpanBendingStiffness[j] = static_cast<float>(ts::Uniform(random, 0.5e12, 5e12));
    CurrentElement.SelfWeightLine = static_cast<float>(ts::Uniform(random, 0.2, 1.5));
    LoadInput.SnowPsi2 = static_cast<float>(ts::Uniform(random, 0, 0.5));
    // Negative permanent point loads too: uplift must not break the checks.
    ts::TypeRandomLoads(random, lengths, -5);

    ReadDesignInput();
    SolveContinuousBeam();
    ComputeDeflectionEnvelope();
    ExpectDeflectionResultsConsistent();
    platform::SetText(kMainWindow, kVibrationStatusLabel, "");
    CheckVibrationDin();
    ShowVibrationRow();
    CheckVibrationEn();
    ShowVibrationRow();
    ExpectVibrationResultsFinite();
  }
}

}  // namespace
