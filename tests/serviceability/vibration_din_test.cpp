#include "serviceability/vibration_din.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/load_case_results.h"
#include "analysis/stiffness_beam.h"
#include "common/text_tables.h"
#include "results/vibration_row.h"
#include "serviceability/integrated_deflection.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;

// The rule runs on the records as the calculation leaves them: spans,
// their stiffness for this check and their permanent line loads.
class VibrationDinTest : public ts::AnalysisTest {
 protected:
  static void Spans(const std::vector<float>& lengths, float stiffness, const std::vector<float>& loads) {
    std::array<float, 7> all{};
    for (size_t j = 0; j < lengths.size(); ++j) all[j + 1] = lengths[j];
    ts::SetStaticSystem(static_cast<int>(lengths.size()), all);
    BeamModel.SpanBendingStiffness.fill(1e12f);
    for (size_t j = 0; j < lengths.size(); ++j) {
      BeamModel.SpanBendingStiffness[j + 1] = stiffness;
      LoadCaseResults.PermanentLineLoad[j + 1] = loads[j];
    }
  }
  static const auto& Slot() { return VibrationResults.SupportMoment6mm; }
  static const auto& W() { return VibrationResults.MidspanW; }
  static std::string StatusText() { return platform::GetText(kMainWindow, kVibrationStatusLabel); }
  static void ExpectMarks(bool passed) {
    EXPECT_EQ(platform::IsShown(kMainWindow, kVibrationPassMark), passed);
    EXPECT_EQ(platform::IsShown(kMainWindow, kVibrationFailMark), !passed);
    EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationInfoImage));
  }
};

TEST_F(VibrationDinTest, SingleSpanPassesWithTheSimpleSpanDeflection) {
  // 5·q·L⁴/(384·EI) with q 1 N/mm, L 5000 mm, EI 1.95e12: 4.1734 mm.
  Spans({5000}, 1.95e12f, {1.0f});
  CheckVibrationDin();
  ShowVibrationRow();
  for (int s = 1; s <= 8; ++s) EXPECT_EQ(Slot()[s], 0.0f) << s;
  EXPECT_NEAR(W()[1], 4.17334, 1e-4);
  for (int i = kFirstSpan + 1; i <= kLastSpan; ++i) EXPECT_EQ(W()[i], 0.0f) << i;
  EXPECT_EQ(VibrationResults.GoverningMidspanW, W()[1]);
  EXPECT_EQ(VibrationResults.Verdict, kVibrationPassed);
  EXPECT_EQ(StatusText(), "Der Träger ist nicht schwingungsanfällig (w = 4.2 mm < 6,0 mm)");
  ExpectMarks(true);
}

TEST_F(VibrationDinTest, ExactlySixMillimetresFails) {
  // L = 4096 mm, q = 6 N/mm and EI = (5/384 as a float)·4096⁴ make the
  // deflection exactly 6 mm.
  const float factor = 5.0f / 384.0f;
  Spans({4096}, static_cast<float>(factor * std::pow(4096.0, 4)), {6.0f});
  CheckVibrationDin();
  ShowVibrationRow();
  EXPECT_EQ(W()[1], 6.0f);
  EXPECT_EQ(VibrationResults.Verdict, kVibrationFailed);
  EXPECT_EQ(StatusText(), "Der Träger ist in einem der Innenfelder schwingungsanfällig (w = 6.0 mm > 6,0 mm)");
  ExpectMarks(false);
}

TEST_F(VibrationDinTest, EndSpanMomentsFollowTheStiffnessOfTheNeighbour) {
  // Two spans of 4000 mm with q = 2 N/mm on each, loaded one at a time. By
  // hand, the end span's moment is −q·L²/8 · EI_2/(EI_1 + EI_2): with equal
  // EI −q·L²/16 = −2e6 N·mm and w = 7·q·L⁴/(768·EI) = 0.7778 mm (EI 3e12).
  Spans({4000, 4000}, 3e12f, {2.0f, 2.0f});
  CheckVibrationDin();
  ShowVibrationRow();
  EXPECT_NEAR(Slot()[1], -2e6, 1.0);
  EXPECT_NEAR(Slot()[2], -2e6, 1.0);
  for (int s = 3; s <= 8; ++s) EXPECT_EQ(Slot()[s], 0.0f) << s;
  EXPECT_NEAR(W()[1], 7.0 * 2 * std::pow(4000.0, 4) / (768 * 3e12), 1e-6);
  EXPECT_NEAR(W()[2], W()[1], 1e-6);
  // A three times stiffer span 2 takes 3/4 of −q·L²/8 at span 1's end, and
  // span 2 loaded alone gets 1/4 of it at its own end.
  BeamModel.SpanBendingStiffness[2] = 9e12f;
  CheckVibrationDin();
  ShowVibrationRow();
  EXPECT_NEAR(Slot()[1], -3e6, 1.0);
  EXPECT_NEAR(Slot()[2], -1e6, 1.0);
}

TEST_F(VibrationDinTest, ThreeEqualSpansLoadedOneAtATime) {
  // Span 2 loaded alone: by symmetry M = −q·L²/20 at both ends, mid-span
  // (5/384 − 1/160)·q·L⁴/EI = 13·q·L⁴/(1920·EI). The end spans see only
  // their one neighbour: −q·L²/16 and 7·q·L⁴/(768·EI).
  const double q = 1.5, L = 4500, EI = 2.5e12;
  Spans({4500, 4500, 4500}, 2.5e12f, {1.5f, 1.5f, 1.5f});
  CheckVibrationDin();
  ShowVibrationRow();
  EXPECT_NEAR(Slot()[1], -q * L * L / 16, 1.0);
  EXPECT_NEAR(Slot()[2], -q * L * L / 20, 1.0);
  EXPECT_NEAR(Slot()[3], -q * L * L / 20, 1.0);
  EXPECT_NEAR(Slot()[4], -q * L * L / 16, 1.0);
  EXPECT_EQ(Slot()[5], 0.0f);
  EXPECT_NEAR(W()[1], 7 * q * std::pow(L, 4) / (768 * EI), 1e-6);
  EXPECT_NEAR(W()[2], 13 * q * std::pow(L, 4) / (1920 * EI), 1e-6);
  EXPECT_NEAR(W()[3], W()[1], 1e-6);
  EXPECT_EQ(W()[4], 0.0f);
}

TEST_F(VibrationDinTest, UnequalSpansMatchTheReducedSystemsOfTheStiffnessSolution) {
  // Spans 3000, 5000, 4000 mm, one EI; each span loaded alone on itself and
  // its neighbours. Support moments and mid-span deflections come from the
  // separate stiffness-method solution of each reduced system, integrated.
  const double EI = 2e12;
  Spans({3000, 5000, 4000}, 2e12f, {1.0f, 2.0f, 1.5f});
  CheckVibrationDin();
  ShowVibrationRow();
  struct Reduced {
    std::vector<double> spans;
    int loaded;
    double q;
  };
  auto solve = [&](const Reduced& r) {
    ts::StiffnessBeam beam(0, r.spans, 0);
    beam.AddLineLoad(r.loaded, r.q);
    beam.Solve();
    return beam;
  };
  const Reduced first{{3000, 5000}, 1, 1.0}, middle{{3000, 5000, 4000}, 2, 2.0}, last{{5000, 4000}, 2, 1.5};
  const ts::StiffnessBeam b1 = solve(first), b2 = solve(middle), b3 = solve(last);
  EXPECT_NEAR(Slot()[1], b1.MomentAt(3000), 5.0);
  EXPECT_NEAR(Slot()[2], b2.MomentAt(3000), 5.0);
  EXPECT_NEAR(Slot()[3], b2.MomentAt(8000), 5.0);
  EXPECT_NEAR(Slot()[4], b3.MomentAt(5000), 5.0);
  const std::array<double, 7> stiffness{EI, EI, EI, EI, EI, EI, EI};
  EXPECT_NEAR(W()[1], ts::IntegratedDeflection(b1, 0, first.spans, 0, stiffness).At(1500), 1e-5);
  EXPECT_NEAR(W()[2], ts::IntegratedDeflection(b2, 0, middle.spans, 0, stiffness).At(5500), 1e-5);
  EXPECT_NEAR(W()[3], ts::IntegratedDeflection(b3, 0, last.spans, 0, stiffness).At(7000), 1e-5);
  EXPECT_EQ(VibrationResults.GoverningMidspanW, W()[2]);
}

TEST_F(VibrationDinTest, QuasiPermanentLoadTakesPsiTwoOfSnowAndImposedLoad) {
  // q = g + psi2,s·s + psi2,q·p = 1 + 0.5·2 + 0.3·3 = 2.9 N/mm on one span.
  Spans({5000}, 2e12f, {1.0f});
  LoadInput.SnowLoad = 2.0f;
  LoadInput.SnowPsi2 = 0.5f;
  LoadInput.ImposedPsi2 = 0.3f;
  LoadCaseResults.LoadVector[5][1] = 3.0f;
  CheckVibrationDin();
  ShowVibrationRow();
  EXPECT_NEAR(W()[1], 5 * 2.9 * std::pow(5000.0, 4) / (384 * 2e12), 1e-5);
}

TEST_F(VibrationDinTest, AnUpliftedBeamPassesShowingTheLargestValue) {
  // Negative net load: w_1 < 0; spans 2 to 5 are 0 and the largest.
  Spans({5000}, 2e12f, {-1.0f});
  CheckVibrationDin();
  ShowVibrationRow();
  EXPECT_LT(W()[1], 0.0f);
  EXPECT_EQ(VibrationResults.GoverningMidspanW, 0.0f);
  EXPECT_EQ(VibrationResults.Verdict, kVibrationPassed);
  EXPECT_EQ(StatusText(), "Der Träger ist nicht schwingungsanfällig (w = 0.0 mm < 6,0 mm)");
}

TEST_F(VibrationDinTest, TextsFollowTheLanguageAndKeepTheirClosingTexts) {
  CopyLanguageColumn(4);
  Spans({5000}, 1e12f, {2.0f});
  CheckVibrationDin();
  ShowVibrationRow();
  EXPECT_EQ(StatusText(), TextTables.Message[430] + "16.3 mm > 6,0 mm)");
}

}  // namespace
