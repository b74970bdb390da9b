#include "serviceability/deflection_envelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "analysis/stiffness_beam.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/design_input_reading.h"
#include "serviceability/integrated_deflection.h"
#include "serviceability/serviceability_results.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;
using ts::Field;
using ts::SetStaticSystem;

class DeflectionEnvelopeTest : public ts::AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    platform::SetState(kMainWindow, kNormEnOption, 1);
  }
  static void Run() {
    ReadDesignInput();
    SolveContinuousBeam();
    ComputeDeflectionEnvelope();
  }
  static float Max(int v, int i) { return ServiceabilityResults.DeflectionMax[v][i]; }
  static float Min(int v, int i) { return ServiceabilityResults.DeflectionMin[v][i]; }
};

TEST_F(DeflectionEnvelopeTest, SingleSpanUnderUniformLoadInBothFormats) {
  // Span 5000 mm, g = 1.5 N/mm, EI 2e12 N·mm², service class 1 (kdef 0.6).
  // Simple span by its closed form: 5·q·L⁴/(384·EI) = 6.103515625 mm, times
  // fG of the variant; checks: w × divisor / L.
  const double w0 = 5.0 * 1.5 * std::pow(5000.0, 4) / (384.0 * 2e12);
  const struct {
    int option;
    double g12, g34, g5;
    double divisor3;
  } formats[] = {{kNormEnOption, 1.0, 1.6, 1.6, 300}, {kNormDinOption, 0.0, 0.6, 1.6, 200}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.option);
    platform::SetState(kMainWindow, f.option, 1);
    SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 0});
    BeamModel.BendingStiffness.fill(2e12f);
    ts::DeadLoadEverywhere(1.5);
    ServiceabilityResults.GoverningElementText[1] = "earlier";
    Run();
    // Steps of 2.5 mm: point 1000 is mid-span.
    const double g[6] = {0, f.g12, f.g12, f.g34, f.g34, f.g5};
    for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
      EXPECT_NEAR(Max(v, 1000), g[v] * w0, 1e-5 * w0) << v;
      EXPECT_NEAR(Min(v, 1000), g[v] * w0, 1e-5 * w0) << v;
      EXPECT_NEAR(ServiceabilityResults.ElementExtremes[1][v], g[v] * w0, 1e-5 * w0) << v;
    }
    EXPECT_NEAR(UtilisationSummary.Deflection[1], f.g12 * w0 * 300 / 5000, 1e-5);
    EXPECT_NEAR(UtilisationSummary.Deflection[2], f.g34 * w0 * 200 / 5000, 1e-5);
    EXPECT_NEAR(UtilisationSummary.Deflection[3], f.g5 * w0 * f.divisor3 / 5000, 1e-5);
    EXPECT_NEAR(ServiceabilityResults.GoverningW[3], f.g5 * w0, 1e-5 * w0);
    EXPECT_EQ(ServiceabilityResults.GoverningLength[3], 5000.0f);
    EXPECT_EQ(ServiceabilityResults.GoverningElementText[3], TextTables.Message[942]);
    EXPECT_NEAR(ServiceabilityResults.MaxCheckW[3], f.g5 * w0, 1e-5 * w0);
    EXPECT_FLOAT_EQ(ServiceabilityResults.DiagramScale[5], 150.0f / ServiceabilityResults.VariantExtremes[5].Max);
    EXPECT_EQ(DesignFactors.CombinationIndex, 5);
  }
  // DIN variants 1 and 2 carry no permanent load: nothing deflects, no
  // element governs check 1 and its phrase stays; the scale of an all-zero
  // variant is 1.
  EXPECT_EQ(UtilisationSummary.Deflection[1], 0.0f);
  EXPECT_EQ(ServiceabilityResults.GoverningW[1], 0.0f);
  EXPECT_EQ(ServiceabilityResults.GoverningLength[1], 0.0f);
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[1], "earlier");
  EXPECT_EQ(ServiceabilityResults.DiagramScale[1], 1.0f);
}

TEST_F(DeflectionEnvelopeTest, TwoEqualSpansUnderUniformLoadDeflectLikeProppedCantilevers) {
  // Spans 4000 mm, g = 2 N/mm, EI 1.5e12. By symmetry each span is held
  // fixed at the middle support: w(x) = q·x·(L³ − 3·L·x² + 2·x³)/(48·EI)
  // from the outer support. EC variant 1 takes g once. Steps of 4 mm.
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(1.5e12f);
  ts::DeadLoadEverywhere(2.0);
  Run();
  const double L = 4000, q = 2, EI = 1.5e12;
  auto propped = [&](double x) { return q * x * (L * L * L - 3 * L * x * x + 2 * x * x * x) / (48 * EI); };
  // Span 2 mirrors span 1: its point 2000 - i lies at 4·i from the end.
  EXPECT_EQ(Max(1, 0), 0.0f);
  for (int i : {250, 421, 500, 750, 999}) {
    const double x = 4.0 * i;
    EXPECT_NEAR(Max(1, i), propped(x), 2e-5) << "span 1, x = " << x;
    EXPECT_NEAR(Max(1, 2000 - i), propped(x), 2e-5) << "span 2, x = " << L - x;
  }
  ASSERT_EQ(ServiceabilityResults.DeflectionMax[1].size(), 2000u);
}

TEST_F(DeflectionEnvelopeTest, RightCantileverUnderTipLoadTurnsWithTheSpan) {
  // Span 5000 mm (EI 2e12), right cantilever 1500 mm (EI 1e12), permanent
  // 4 kN at the tip. Closed form on the cantilever: w(x) = F·c·L·x/(3·EI_s)
  // + F·x²·(3·c − x)/(6·EI_c); on the span under M = −F·c at its right
  // end: w(x) = M·x·(L² − x²)/(6·L·EI_s). Steps of 3.25 mm: the span has
  // points 0..1538, the cantilever starts at 1539.
  SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 1500});
  BeamModel.BendingStiffness.fill(2e12f);
  BeamModel.BendingStiffness[6] = 1e12f;
  Field(kPointDeadLoadField + 6, 4.0);
  Field(kPointDeadPosField + 6, 1500.0);
  Run();
  const double F = 4000, c = 1500, L = 5000, EIs = 2e12, EIc = 1e12;
  for (int j : {0, 200, 461}) {
    const double x = 3.25 * j;
    const double expected = F * c * L * x / (3 * EIs) + F * x * x * (3 * c - x) / (6 * EIc);
    EXPECT_NEAR(Max(1, 1539 + j), expected, 1e-5 * 10) << "x = " << x;
  }
  const double x = 3.25 * 800;
  EXPECT_NEAR(Max(1, 800), -F * c * x * (L * L - x * x) / (6 * L * EIs), 1e-5) << "span";
  // The free end closes the list: F·c²·L/(3·EI_s) + F·c³/(3·EI_c).
  ASSERT_EQ(ServiceabilityResults.DeflectionMax[1].size(), 1539u + 462u + 1u);
  EXPECT_NEAR(Max(1, 2001), F * c * c * L / (3 * EIs) + F * c * c * c / (3 * EIc), 1e-5 * 10) << "free end";
}

TEST_F(DeflectionEnvelopeTest, RightCantileverIsCheckedAtItsFreeEnd) {
  // Span 4100 mm (EI 2e12), right cantilever 900 mm (EI 1e12) with a
  // permanent g = 2 N/mm on it alone. By hand: the arm bends by
  // g·a⁴/(8·EI_c) = 0.164025 mm and turns with the span, which its moment
  // M = g·a²/2 = 810 000 N·mm rotates by θ = M·L/(3·EI_s) = 5.535e-4: free
  // end w = 0.164025 + θ·a = 0.662175 mm. The lifted span's largest
  // magnitude, M·L²/(9·√3·EI_s) = 0.437 mm, is 0.032 of its limit, so the
  // arm governs every check with w·divisor/900. EC: check 1 takes g once
  // (divisor 150), checks 2 and 3 take it (1 + kdef) = 1.6 times (divisors
  // 100 and 150).
  SetStaticSystem(1, {0, 4100, 0, 0, 0, 0, 900});
  BeamModel.BendingStiffness.fill(2e12f);
  BeamModel.BendingStiffness[6] = 1e12f;
  Field(kDeadLoadField + 6, 2.0);
  Run();
  const double g = 2, a = 900, L = 4100, EIs = 2e12, EIc = 1e12;
  const double theta = g * a * a / 2 * L / (3 * EIs);
  const double tip = g * a * a * a * a / (8 * EIc) + theta * a;
  ASSERT_NEAR(tip, 0.662175, 1e-9);
  const auto& r = ServiceabilityResults;
  const double fG[6] = {0, 1, 1, 1.6, 1.6, 1.6};
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
    EXPECT_NEAR(r.ElementExtremes[6][v], fG[v] * tip, 2e-6) << v;
  const struct {
    int check;
    double factor, divisor;
    int row;
  } checks[] = {{1, 1.0, 150, 411}, {2, 1.6, 100, 951}, {3, 1.6, 150, 952}};
  for (const auto& c : checks) {
    SCOPED_TRACE(c.check);
    EXPECT_NEAR(r.ElementCheckW[c.check][6], c.factor * tip, 2e-6);
    EXPECT_NEAR(r.GoverningW[c.check], c.factor * tip, 2e-6);
    EXPECT_NEAR(r.MaxCheckW[c.check], c.factor * tip, 2e-6);
    EXPECT_EQ(r.GoverningLength[c.check], 900.0f);
    EXPECT_EQ(r.GoverningElementText[c.check], TextTables.Message[c.row]);
    EXPECT_NEAR(UtilisationSummary.Deflection[c.check], c.factor * tip * c.divisor / a, 1e-6);
  }
  // The diagram's lists keep the walk: steps of 2.5 mm give the span points
  // 0..1639 and the arm 1640..1999, the last at x = 897.5 mm, short of the
  // free end, which closes the lists as point 2000 and sets the diagram's
  // extremes and scale.
  auto arm = [&](double x) { return theta * x + g * x * x * (6 * a * a - 4 * a * x + x * x) / (24 * EIc); };
  EXPECT_NEAR(Max(1, 1999), arm(897.5), 1e-6);
  EXPECT_LT(Max(1, 1999), tip - 1e-3);
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    SCOPED_TRACE(v);
    ASSERT_EQ(r.DeflectionMax[v].size(), 2001u);
    ASSERT_EQ(r.DeflectionMin[v].size(), 2001u);
    EXPECT_NEAR(Max(v, 2000), fG[v] * tip, 2e-6);
    EXPECT_EQ(Min(v, 2000), Max(v, 2000));
    EXPECT_EQ(r.VariantExtremes[v].Max, Max(v, 2000));
    EXPECT_EQ(r.VariantExtremes[v].Max, r.ElementExtremes[6][v]);
    EXPECT_FLOAT_EQ(r.DiagramScale[v], 150.0f / Max(v, 2000));
  }
  // The span's extreme stays that of its own points.
  float span = 0;
  for (int i = 0; i < 1640; ++i) span = std::max({span, Max(1, i), -Min(1, i)});
  EXPECT_EQ(r.ElementExtremes[1][1], span);
  EXPECT_NEAR(span, g * a * a / 2 * L * L / (9 * std::sqrt(3.0) * EIs), 1e-5);
}

TEST_F(DeflectionEnvelopeTest, LeftCantileverImposedLoadDeflectsItsTipAndLiftsTheSpan) {
  // Left cantilever 1000 mm (EI 1e12) with imposed q = 2 N/mm, span 4000 mm
  // (EI 2e12). By hand, M_A = −q·c²/2 turns span 1 at A by
  // θ_A = L·M_A/(3·EI_1): tip w = q·c⁴/(8·EI_0) + q·c³·L/(6·EI_1)
  // = 0.25 + 0.6667 mm; span mid-point w = M_A·L²/(16·EI_1) = −0.5 mm.
  // EC variant 2 takes fQ = 1, variant 1 fQ = psi0 = 0.7. Steps of 2.5 mm:
  // the cantilever has points 0..399, the span's mid-point is 1200.
  SetStaticSystem(1, {1000, 4000, 0, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(2e12f);
  BeamModel.BendingStiffness[0] = 1e12f;
  Field(kImposedLoadField + 0, 2.0);
  Run();
  const double tip = 0.25 + 2.0 * 1e9 * 4000 / (6 * 2e12);
  const struct {
    int variant;
    double fQ;
  } variants[] = {{2, 1.0}, {1, 0.7}};
  for (const auto& v : variants) {
    EXPECT_NEAR(Max(v.variant, 0), v.fQ * tip, 1e-5) << v.variant;
    EXPECT_EQ(Min(v.variant, 0), 0.0f) << v.variant;
    EXPECT_NEAR(Min(v.variant, 1200), v.fQ * -0.5, 1e-5) << v.variant;
    EXPECT_EQ(Max(v.variant, 1200), 0.0f) << v.variant;
  }
}

TEST_F(DeflectionEnvelopeTest, ImposedLoadOnOneSpanEntersOnlyTheSideItIncreasesAndSnowBoth) {
  // Two spans 4000 mm, EI 1.5e12; imposed q = 3 N/mm on span 1, snow
  // s = 1 N/mm everywhere; EC variant 2: fQ = 1, fS = psi0,s = 0.5. By hand
  // with L⁴/EI = 170.667: snow on both spans (M_B = −s·L²/8) gives
  // s·L⁴/(192·EI) = 0.8889 mm at each mid-span; q on span 1 (M_B = −q·L²/16)
  // gives 7·q·L⁴/(768·EI) = 4.6667 mm there and −q·L⁴/(256·EI) = −2.0 mm at
  // the mid-point of span 2.
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(1.5e12f);
  Field(kImposedLoadField + 1, 3.0);
  Field(kSnowLoadField, 1.0);
  Run();
  const double snow = 0.5 * 0.888889, imposed = 4.666667, lift = -2.0;
  EXPECT_NEAR(Max(2, 500), snow + imposed, 2e-5);
  EXPECT_NEAR(Min(2, 500), snow, 2e-5);
  EXPECT_NEAR(Max(2, 1500), snow, 2e-5);
  EXPECT_NEAR(Min(2, 1500), snow + lift, 2e-5);
  // The lowest point of span 2, x from support B, from the same closed
  // forms: snow as a propped cantilever from the far support, the lift
  // M_B·x·(L − x)·(2·L − x)/(6·L·EI).
  const double L = 4000, EI = 1.5e12, MB = -3.0 * L * L / 16;
  double lowest = 0;
  for (int i = 0; i < 1000; ++i) {
    const double x = 4.0 * i, u = L - x;
    const double w = 0.5 * 1.0 * u * (L * L * L - 3 * L * u * u + 2 * u * u * u) / (48 * EI) +
                     MB * x * (L - x) * (2 * L - x) / (6 * L * EI);
    lowest = std::min(lowest, w);
  }
  EXPECT_NEAR(ServiceabilityResults.VariantExtremes[2].Min, lowest, 2e-5);
}

// Points of each walked element by hand: its length over the step, rounded
// up (the steps here are exact in binary).
std::vector<int> PointCounts(const std::vector<double>& lengths, double step) {
  std::vector<int> counts;
  for (double length : lengths) counts.push_back(static_cast<int>(std::ceil(length / step)));
  return counts;
}

TEST_F(DeflectionEnvelopeTest, ContinuousBeamWithCantileversMatchesTheIntegratedStiffnessSolution) {
  // Three spans with both cantilevers, a permanent line load everywhere and
  // a permanent point load on every element. The spans share one EI, as the
  // support moments assume; each cantilever has its own. The reference
  // integrates the moments of the separate stiffness-method solution twice;
  // EC variant 5 takes g × (1 + 0.6).
  const std::vector<double> spans{3000, 4500, 3500};
  SetStaticSystem(3, {800, 3000, 4500, 3500, 0, 0, 1200});
  const std::array<double, 7> stiffness{1.1e12, 2.0e12, 2.0e12, 2.0e12, 1e12, 1e12, 0.9e12};
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    BeamModel.BendingStiffness[e] = static_cast<float>(stiffness[e]);
  ts::DeadLoadEverywhere(1.5);
  const struct {
    int element;
    double kN, position;
  } points[] = {{0, 4, 300}, {1, 5, 1200}, {2, 6, 2000}, {3, 5, 2500}, {6, 3, 900}};
  ts::StiffnessBeam beam(800, spans, 1200);
  for (int e : {0, 1, 2, 3, 6}) beam.AddLineLoad(e, 1.5);
  for (const auto& p : points) {
    Field(kPointDeadLoadField + p.element, p.kN);
    Field(kPointDeadPosField + p.element, p.position);
    beam.AddPointLoad(p.element, 1000 * p.kN, p.position);
  }
  beam.Solve();
  const ts::IntegratedDeflection reference(beam, 800, spans, 1200, stiffness);
  Run();

  const double step = 13000.0 / 2000;
  const std::vector<double> lengths{800, 3000, 4500, 3500, 1200};
  const std::vector<int> counts = PointCounts(lengths, step);
  // The walk's points and the free end.
  ASSERT_EQ(ServiceabilityResults.DeflectionMax[5].size(), 2004u);
  EXPECT_NEAR(Max(5, 2003), 1.6 * reference.At(13000), 1e-4) << "free end";
  int index = 0;
  double start = 0;
  for (size_t element = 0; element < lengths.size(); ++element) {
    for (int j = 0; j < counts[element]; j += 23) {
      const double expected = 1.6 * reference.At(start + j * step);
      EXPECT_NEAR(Max(5, index + j), expected, 1e-4) << "element " << element << ", x = " << j * step;
      EXPECT_EQ(Max(5, index + j), Min(5, index + j));
    }
    index += counts[element];
    start += lengths[element];
  }
}

TEST_F(DeflectionEnvelopeTest, ElementExtremesComeFromEachElementsOwnPoints) {
  // Left cantilever 500, spans 3000 and 1000 mm: steps of 2.25 mm give
  // 223, 1334 and 445 points. Only span 2 carries a load, so the cantilever
  // (lifted or not) and span 1 are told apart from span 2 by position.
  SetStaticSystem(2, {500, 3000, 1000, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(1e12f);
  Field(kPointDeadLoadField + 2, 10.0);
  Field(kPointDeadPosField + 2, 500.0);
  Run();
  const std::vector<int> counts = PointCounts({500, 3000, 1000}, 2.25);
  ASSERT_EQ(counts, (std::vector<int>{223, 1334, 445}));
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
    ASSERT_EQ(ServiceabilityResults.DeflectionMin[v].size(), 2002u) << v;
  int first = 0;
  for (int e = kLeftCantilever; e <= 2; ++e) {
    float largest = 0;
    for (int i = first; i < first + counts[e]; ++i)
      largest = std::max({largest, Max(1, i), -Min(1, i)});
    EXPECT_EQ(ServiceabilityResults.ElementExtremes[e][1], largest) << e;
    EXPECT_GT(largest, 0.0f) << e;
    first += counts[e];
  }
  for (int e = 3; e <= kRightCantilever; ++e) EXPECT_EQ(ServiceabilityResults.ElementExtremes[e][1], 0.0f) << e;
}

TEST_F(DeflectionEnvelopeTest, WithoutServiceClassKdefStartsAtZeroInEveryPass) {
  // A kdef left from an earlier calculation must not enter: with no class
  // chosen, DIN variants 3 and 4 hold no permanent load and variant 5 takes
  // it once.
  platform::SetState(kMainWindow, kNormDinOption, 1);
  platform::ClearItems(kMainWindow, kServiceClassCombo);
  DesignFactors.Kdef = 0.8f;
  SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(2e12f);
  ts::DeadLoadEverywhere(1.5);
  Run();
  const double w0 = 6.103515625;
  EXPECT_EQ(DesignFactors.Kdef, 0.0f);
  EXPECT_EQ(ServiceabilityResults.ElementExtremes[1][3], 0.0f);
  EXPECT_EQ(ServiceabilityResults.ElementExtremes[1][4], 0.0f);
  EXPECT_NEAR(ServiceabilityResults.ElementExtremes[1][5], w0, 1e-5 * w0);
  EXPECT_EQ(DesignFactors.GammaG, 1.0f);
}

TEST_F(DeflectionEnvelopeTest, ZeroTotalLengthEndsEveryWalkAfterOnePoint) {
  SetStaticSystem(2, {0, 4000, 3000, 0, 0, 0, 0});
  StaticSystem.TotalLength = 0;
  BeamModel.BendingStiffness.fill(1e12f);
  ts::DeadLoadEverywhere(1.0);
  Run();
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    EXPECT_EQ(ServiceabilityResults.DeflectionMax[v].size(), 2u) << v;
    EXPECT_TRUE(std::isfinite(ServiceabilityResults.DiagramScale[v])) << v;
  }
}

TEST_F(DeflectionEnvelopeTest, ClearingEmptiesTheListsAndKeepsTheResults) {
  SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(2e12f);
  ts::DeadLoadEverywhere(1.5);
  Run();
  const float utilisation = UtilisationSummary.Deflection[3];
  const float scale = ServiceabilityResults.DiagramScale[5];
  ClearDeflectionEnvelope();
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    EXPECT_TRUE(ServiceabilityResults.DeflectionMax[v].empty()) << v;
    EXPECT_TRUE(ServiceabilityResults.DeflectionMin[v].empty()) << v;
  }
  EXPECT_EQ(UtilisationSummary.Deflection[3], utilisation);
  EXPECT_EQ(ServiceabilityResults.DiagramScale[5], scale);
  EXPECT_GT(utilisation, 0.0f);
}

}  // namespace
