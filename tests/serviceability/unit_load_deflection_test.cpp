#include "serviceability/unit_load_deflection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "analysis/analysis_fixture.h"
#include "analysis/stiffness_beam.h"
#include "serviceability/integrated_deflection.h"
#include "serviceability/serviceability_results.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;
using ts::SetStaticSystem;

class UnitLoadDeflectionTest : public ts::AnalysisTest {
 protected:
  static const auto& A() { return VibrationResults.UnitLoadW; }
  static void Compute() { ComputeUnitLoadDeflections(VibrationLengthsOfStaticSystem()); }
  static float DeflectionAt(int k, std::int32_t a) {
    return UnitLoadDeflectionAt(VibrationLengthsOfStaticSystem(), k, a);
  }
};

TEST_F(UnitLoadDeflectionTest, SingleSpanPeaksAtMidSpan) {
  // F·L³/(48·EI) with F 1000 N, L 5000 mm, EI 2e12: 1.30208 mm per kN.
  SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(2e12f);
  Compute();
  EXPECT_NEAR(A()[1], 1000.0 * std::pow(5000.0, 3) / (48 * 2e12), 1e-6);
  for (int k = kFirstSpan + 1; k <= kLastSpan; ++k) EXPECT_EQ(A()[k], 0.0f) << k;
  EXPECT_EQ(VibrationResults.LongestSpan, 5000);
  EXPECT_EQ(DeflectionAt(1, 0), 0.0f);
}

TEST_F(UnitLoadDeflectionTest, TwoEqualSpansTakeTheLargestDeflectionUnderTheMovingLoad) {
  // Load F at a in span 1 of two spans L: by hand from the three-moment
  // equation M_B = −F·a·(L² − a²)/(4·L²), and under the load
  // w(a) = [F·a²·b²/(3·L) + M_B·a·(L² − a²)/(6·L)] / EI, b = L − a.
  // a_1 is the largest w(a) over a = 0, 5, 10, ...; span 2 mirrors span 1.
  const double L = 4000, EI = 1.5e12, F = 1000;
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(1.5e12f);
  auto under = [&](double a) {
    const double b = L - a;
    const double MB = -F * a * (L * L - a * a) / (4 * L * L);
    return (F * a * a * b * b / (3 * L) + MB * a * (L * L - a * a) / (6 * L)) / EI;
  };
  double largest = 0;
  for (int a = 0; a < 4000; a += 5) largest = std::max(largest, under(a));
  Compute();
  EXPECT_NEAR(A()[1], largest, 1e-6);
  EXPECT_NEAR(A()[2], largest, 1e-6);
  EXPECT_NEAR(DeflectionAt(1, 1000), under(1000), 1e-6);
  EXPECT_NEAR(DeflectionAt(2, 3000), under(1000), 1e-6);
}

TEST_F(UnitLoadDeflectionTest, UnequalSpansMatchTheIntegratedStiffnessSolution) {
  // 1 kN at 1500 mm in span 2 and at 3000 mm in span 3 of spans 3000,
  // 4500, 3500 mm with one EI: the separate stiffness solution's moments
  // integrated twice.
  const std::vector<double> spans{3000, 4500, 3500};
  SetStaticSystem(3, {0, 3000, 4500, 3500, 0, 0, 0});
  BeamModel.BendingStiffness.fill(1.8e12f);
  const std::array<double, 7> stiffness{1.8e12, 1.8e12, 1.8e12, 1.8e12, 1.8e12, 1.8e12, 1.8e12};
  const struct {
    int span;
    int a;
    double x;
  } cases[] = {{2, 1500, 4500}, {3, 3000, 10500}, {1, 1000, 1000}};
  for (const auto& c : cases) {
    ts::StiffnessBeam beam(0, spans, 0);
    beam.AddPointLoad(c.span, 1000, c.a);
    beam.Solve();
    const ts::IntegratedDeflection reference(beam, 0, spans, 0, stiffness);
    EXPECT_NEAR(DeflectionAt(c.span, c.a), reference.At(c.x), 1e-6) << c.span;
  }
}

// The check's own lengths take the tiny length; the static system keeps the
// user's.
TEST_F(UnitLoadDeflectionTest, ZeroLengthsBecomeTinyAndTheLongestSpanIsRoundedHalfToEven) {
  const struct {
    float length;
    std::int32_t longest;
  } cases[] = {{4999.5f, 5000}, {5000.5f, 5000}, {5001.5f, 5002}, {5000.4f, 5000}};
  for (const auto& c : cases) {
    SetStaticSystem(2, {0, 3000, c.length, 0, 0, 0, 0});
    BeamModel.BendingStiffness.fill(2e12f);
    Compute();
    EXPECT_EQ(VibrationResults.LongestSpan, c.longest) << c.length;
    const VibrationLengths lengths = VibrationLengthsOfStaticSystem();
    for (int e : {0, 3, 4, 5, 6}) EXPECT_EQ(lengths[e], kZeroElementLength) << e;
    EXPECT_EQ(StaticSystem.Length, (std::array<float, 7>{0, 3000, c.length, 0, 0, 0, 0}));
    EXPECT_GT(A()[2], A()[1]);
    EXPECT_EQ(A()[3], 0.0f);
  }
}

}  // namespace
