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
#include "support/static_system.h"

namespace {

namespace ts = test_support;

using ServiceabilityInvariants = ts::AnalysisTest;

bool Finite(float value) { return std::isfinite(value); }

void ExpectDeflectionResultsConsistent() {
  const auto& r = ServiceabilityResults;
  for (int v = 1; v <= 5; ++v) {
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
  for (int c = 1; c <= 3; ++c) {
    const float u = UtilisationSummary.Deflection[c];
    EXPECT_TRUE(Finite(u) && u >= 0) << c;
    EXPECT_GE(r.MaxCheckW[c], r.GoverningW[c]) << c;
    for (int e = 0; e <= 6; ++e) EXPECT_TRUE(Finite(r.ElementCheckW[c][e]) && r.ElementCheckW[c][e] >= 0);
    if (u > 0) {
      EXPECT_GT(r.GoverningLength[c], 1.0f) << c;
    }
  }
}

void ExpectVibrationResultsFinite() {
  const auto& r = VibrationResults;
  for (int k = 1; k <= 5; ++k) {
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
  auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
  for (int trial = 0; trial < 16; ++trial) {
    SCOPED_TRACE(trial);
    platform::SetState(kMainWindow, trial % 2 ? kNormDinOption : kNormEnOption, 1);
    const int spans = 1 + static_cast<int>(random() % 5);
    std::array<float, 7> lengths{};
    for (int j = 1; j <= spans; ++j) lengths[j] = static_cast<float>(std::round(uniform(1000, 7000)));
    if (random() % 2) lengths[0] = static_cast<float>(std::round(uniform(200, 2000)));
    if (random() % 2) lengths[6] = static_cast<float>(std::round(uniform(200, 2000)));
    ts::SetStaticSystem(spans, lengths);
    BeamModel.BendingStiffness.fill(1e12f);
    BeamModel.SpanBendingStiffness.fill(1e12f);
    for (int e = 0; e <= 6; ++e)
      if (lengths[e] > 0) BeamModel.BendingStiffness[e] = static_cast<float>(uniform(0.5e12, 5e12));
    for (int j = 1; j <= spans; ++j) BeamModel.SpanBendingStiffness[j] = static_cast<float>(uniform(0.5e12, 5e12));
    CurrentElement.SelfWeightLine = static_cast<float>(uniform(0.2, 1.5));
    LoadInput.SnowPsi2 = static_cast<float>(uniform(0, 0.5));
    ts::Field(ts::kSnowLoadField, uniform(0, 3));
    for (int e = 0; e <= 6; ++e) {
      ts::Field(ts::kDeadLoadField + e, uniform(0, 2));
      if (e <= 5) ts::Field(ts::kImposedLoadField + e, uniform(0, 5));
      ts::Field(ts::kPointDeadLoadField + e, uniform(-5, 10));
      ts::Field(ts::kPointDeadPosField + e, uniform(0, 1) * lengths[e]);
      ts::Field(ts::kPointImposedLoadField + e, uniform(0, 10));
      ts::Field(ts::kPointImposedPosField + e, uniform(0, 1) * lengths[e]);
    }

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
