#include "serviceability/vibration_en.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/beam_solver.h"
#include "common/text_tables.h"
#include "input/design_input_reading.h"
#include "results/vibration_row.h"
#include "serviceability/frequency_factor.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;

// The check runs on the records as the calculation leaves them: spans with
// their stiffness, self weight, fill and dead loads (kN/m).
class VibrationEnTest : public ts::AnalysisTest {
 protected:
  static void Spans(const std::vector<float>& lengths, float stiffness, float selfWeight, float deadLoad) {
    std::array<float, 7> all{};
    for (size_t j = 0; j < lengths.size(); ++j) all[j + 1] = lengths[j];
    ts::SetStaticSystem(static_cast<int>(lengths.size()), all);
    BeamModel.BendingStiffness.fill(1e12f);
    for (size_t j = 1; j <= lengths.size(); ++j) {
      BeamModel.BendingStiffness[j] = stiffness;
      LoadInput.DeadLoad[j] = deadLoad;
    }
    CurrentElement.SelfWeightLine = selfWeight;
  }
  static std::string StatusText() { return platform::GetText(kMainWindow, kVibrationStatusLabel); }
};

TEST_F(VibrationEnTest, OneSpanWorkedByHand) {
  // L 5 m, EI 4e6 N·m², m = (1.0 + 0.5)·100 = 150 kg/m. By hand:
  // a = 1000·L³/(48·EI) = 0.651042 mm/kN, b = 180 − 60·a = 140.9375;
  // f = π/(2·L²)·√(EI/m) = 10.2604 Hz (k_f = 1 for one span);
  // n40 = (((40/f)² − 1)·(0.625/5)⁴·200)^¼ = 0.912485;
  // v = 4·(0.4 + 0.6·n40)/(150·0.625·5 + 200) = 0.00566724;
  // span limit 140.9375^(f/100 − 1) = 0.0117889, governing 141^(…) =
  // 0.0117842.
  Spans({5000}, 4e12f, 1.0f, 0.5f);
  CheckVibrationEn();
  ShowVibrationRow();
  const auto& r = VibrationResults;
  EXPECT_NEAR(r.UnitLoadW[1], 0.651042, 1e-6);
  EXPECT_NEAR(r.BLimit[1], 140.9375, 1e-4);
  EXPECT_EQ(r.Mass[1], 150.0f);
  EXPECT_EQ(r.FrequencyFactor, 1.0f);
  EXPECT_NEAR(r.Frequency[1], 10.260399, 1e-5);
  EXPECT_EQ(r.MinFrequency, r.Frequency[1]);
  EXPECT_NEAR(r.SpanVelocity[1].ModesTo40Hz, 0.912485, 1e-6);
  EXPECT_NEAR(r.SpanVelocity[1].Velocity, 0.00566724, 1e-8);
  EXPECT_NEAR(r.SpanVelocity[1].Limit, 0.0117889, 1e-7);
  EXPECT_EQ(r.GoverningSpan.Length, 5000);
  EXPECT_EQ(r.GoverningSpan.Mass, 150);
  EXPECT_EQ(r.GoverningSpan.BLimit, 141);
  EXPECT_NEAR(r.GoverningVelocity.Velocity, 0.00566724, 1e-8);
  EXPECT_NEAR(r.GoverningVelocity.Limit, 0.0117842, 1e-7);
  EXPECT_EQ(r.UnitLoadCheck, 0);
  EXPECT_EQ(r.Verdict, kVibrationPassed);
  EXPECT_EQ(StatusText(), "Der Träger ist nicht schwingungsanfällig (min f = 10.26 Hz > 8 Hz und v < b^(f*0,01-1))");
  EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationPassMark));
  EXPECT_FALSE(platform::IsShown(kMainWindow, kVibrationFailMark));
  EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationInfoImage));
  // Spans beyond the span count are tiny and never govern; their limit is
  // beyond any float and stored as the largest one.
  EXPECT_GT(r.Frequency[2], 1e10f);
  EXPECT_TRUE(std::isfinite(r.SpanVelocity[2].Limit));
}

TEST_F(VibrationEnTest, LowFrequencyFailsWithItsText) {
  // EI 2e6 N·m²: f = π/50·√(2e6/150) = 7.2552 Hz.
  Spans({5000}, 2e12f, 1.0f, 0.5f);
  CheckVibrationEn();
  ShowVibrationRow();
  EXPECT_NEAR(VibrationResults.MinFrequency, 7.255197, 1e-5);
  EXPECT_EQ(VibrationResults.Verdict, kVibrationFailed);
  EXPECT_EQ(StatusText(), "Schwingungsnachweis nach EN 1995-1-1 nicht möglich (min f = 7.26 Hz < 8 Hz)");
  EXPECT_FALSE(platform::IsShown(kMainWindow, kVibrationPassMark));
  EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationFailMark));
}

TEST_F(VibrationEnTest, AboveFortyHertzNoModesCountAndTheVerdictStillFollows) {
  // L 2 m: f = π/8·√(4e6/150) = 64.1275 Hz, so n40 = 0 and
  // v = 4·0.4/(150·0.625·2 + 200) = 0.00412903; a = 0.0417 gives b = 150
  // and the limit 150^(0.641275 − 1) = 0.165723.
  Spans({2000}, 4e12f, 1.0f, 0.5f);
  CheckVibrationEn();
  ShowVibrationRow();
  const auto& r = VibrationResults;
  EXPECT_NEAR(r.MinFrequency, 64.127492, 1e-4);
  EXPECT_EQ(r.SpanVelocity[1].ModesTo40Hz, 0.0f);
  EXPECT_EQ(r.GoverningVelocity.ModesTo40Hz, 0.0f);
  EXPECT_NEAR(r.GoverningVelocity.Velocity, 0.00412903, 1e-8);
  EXPECT_NEAR(r.GoverningVelocity.Limit, 0.165723, 1e-5);
  EXPECT_EQ(r.Verdict, kVibrationPassed);
}

TEST_F(VibrationEnTest, BelowFortyHertzTheModesCount) {
  // L 2.7 m: f = π/(2·2.7²)·√(4e6/150) = 35.1866 Hz; by hand
  // n40 = (((40/f)² − 1)·(0.625/2.7)⁴·200)^¼ = 0.640080 and
  // v = 4·(0.4 + 0.6·n40)/(150·0.625·2.7 + 200) = 0.00692125.
  Spans({2700}, 4e12f, 1.0f, 0.5f);
  CheckVibrationEn();
  ShowVibrationRow();
  const auto& r = VibrationResults;
  EXPECT_NEAR(r.MinFrequency, 35.186552, 1e-4);
  EXPECT_NEAR(r.GoverningVelocity.ModesTo40Hz, 0.640080, 1e-6);
  EXPECT_NEAR(r.GoverningVelocity.Velocity, 0.00692125, 1e-8);
  EXPECT_NEAR(r.GoverningVelocity.Limit, 0.0388687, 1e-6);
}

TEST_F(VibrationEnTest, OfEqualFrequenciesTheLastSpanGoverns) {
  // Two spans of 5 m: ratio 1.0 gives k_f = 1. Span 1 with EI 4e6 and
  // m 150, span 2 with EI 2e6 and m 75 have the same frequency; span 2 is
  // twice as soft under the unit load, so its b is told apart: a_2 =
  // 2·a_1.
  Spans({5000, 5000}, 4e12f, 1.0f, 0.5f);
  BeamModel.BendingStiffness[2] = 2e12f;
  LoadInput.DeadLoad[2] = -0.25f;
  CheckVibrationEn();
  ShowVibrationRow();
  const auto& r = VibrationResults;
  EXPECT_EQ(r.FrequencyFactor, 1.0f);
  EXPECT_EQ(r.Frequency[1], r.Frequency[2]);
  EXPECT_NEAR(r.UnitLoadW[2], 2 * r.UnitLoadW[1], 1e-6);
  EXPECT_EQ(r.GoverningSpan.Mass, 75);
  EXPECT_EQ(r.GoverningSpan.BLimit, platform::NearestInt(r.BLimit[2]));
  EXPECT_NE(platform::NearestInt(r.BLimit[1]), platform::NearestInt(r.BLimit[2]));
}

TEST_F(VibrationEnTest, TheFifthSpanIsSearchedLikeTheOthers) {
  // Spans of 4, 4, 4, 4 and 5 m: span 5 is the longest, an end span whose
  // neighbour has 0.8 of its length, so k_f = 1.15 for every span. By hand
  // spans 1 to 4 with EI 4e6 N·m² and m 150 kg/m have
  // f = 1.15·π/(2·4²)·√(4e6/150) = 18.4367 Hz; span 5 with EI 1.5e6 N·m²
  // has f = 1.15·π/(2·5²)·√(1.5e6/150) = 1.15·2π = 7.2257 Hz, the lowest and
  // the only one below 8 Hz.
  Spans({4000, 4000, 4000, 4000, 5000}, 4e12f, 1.0f, 0.5f);
  BeamModel.BendingStiffness[5] = 1.5e12f;
  CheckVibrationEn();
  ShowVibrationRow();
  const auto& r = VibrationResults;
  EXPECT_EQ(r.LongestSpan, 5000);
  EXPECT_EQ(r.FrequencyFactor, 1.15f);
  EXPECT_NEAR(r.Frequency[4], 18.436654, 1e-4);
  EXPECT_NEAR(r.MinFrequency, 7.225663, 1e-5);
  EXPECT_EQ(r.GoverningSpan.Length, 5000);
  EXPECT_EQ(r.Verdict, kVibrationFailed);
  EXPECT_EQ(StatusText(), "Schwingungsnachweis nach EN 1995-1-1 nicht möglich (min f = 7.23 Hz < 8 Hz)");
}

TEST_F(VibrationEnTest, FrequencyFactorOfTheLongestSpan) {
  const struct {
    std::vector<float> spans;
    float factor;
  } cases[] = {
      {{5000}, 1.0f},                // one span
      {{5000, 5000}, 1.0f},          // equal neighbour, 1.0
      {{5000, 1250}, 1.33f},         // 0.25 rounds half up to 0.3
      {{5000, 1200}, 1.38f},         // 0.24 rounds to 0.2
      {{4000, 5000}, 1.15f},         // last span, neighbour 0.8
      {{2500, 5000, 4000}, 1.379f},  // inner span, neighbours 0.5 and 0.8
      {{4000, 5000, 2500}, 1.379f},  // the same mirrored
      {{3000, 3000, 5000, 3000}, 1.472f},  // inner, 0.6 and 0.6
  };
  for (const auto& c : cases) {
    Spans(c.spans, 4e12f, 1.0f, 0.5f);
    CheckVibrationEn();
    ShowVibrationRow();
    EXPECT_EQ(VibrationResults.FrequencyFactor, c.factor) << c.spans.size() << " spans, " << c.spans[1];
  }
}

TEST_F(VibrationEnTest, RatiosRoundHalfUpToTenths) {
  const struct {
    float ratio;
    int tenths;
  } cases[] = {{0.25f, 3}, {0.24f, 2}, {0.05f, 1}, {0.0f, 0}, {1.0f, 10}, {0.96f, 10}, {0.94f, 9}};
  for (const auto& c : cases) EXPECT_EQ(RoundedTenths(c.ratio), c.tenths) << c.ratio;
}

TEST_F(VibrationEnTest, LimitBFromTheUnitLoadDeflection) {
  // Each row of the relation at and between its bounds, by hand.
  const struct {
    float a;
    float b;
  } cases[] = {{0.0f, 150}, {0.49f, 150}, {0.5f, 150}, {0.75f, 135}, {1.0f, 120}, {1.5f, 100},
               {2.0f, 80},  {3.0f, 65},   {4.0f, 50},  {5.0f, 50}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(BLimitOf(c.a), c.b) << c.a;
}

TEST_F(VibrationEnTest, GoverningValuesEnterAsWholeNumbers) {
  // Masses 12.5 and 13.5 kg/m round half to even to 12 and 14; a span of
  // 5000.4 mm enters as 5000. With EI 8e6 N·m² the frequency lies above
  // 40 Hz, so by hand v = 4·0.4/(m·0.625·5 + 200) from the whole numbers.
  const struct {
    float selfWeight, deadLoad;
    float mass;
    std::int32_t wholeMass;
  } cases[] = {{0.125f, 0.0f, 12.5f, 12}, {0.125f, 0.01f, 13.5f, 14}};
  for (const auto& c : cases) {
    Spans({5000.4f}, 8e12f, c.selfWeight, c.deadLoad);
    CheckVibrationEn();
    ShowVibrationRow();
    const auto& r = VibrationResults;
    ASSERT_EQ(r.Mass[1], c.mass);
    ASSERT_GT(r.MinFrequency, 40.0f);
    EXPECT_EQ(r.GoverningSpan.Mass, c.wholeMass);
    EXPECT_EQ(r.GoverningSpan.Length, 5000);
    EXPECT_FLOAT_EQ(r.GoverningVelocity.Velocity, static_cast<float>(1.6 / (c.wholeMass * 0.625 * 5 + 200)));
  }
}

TEST_F(VibrationEnTest, MassTakesTheTypedDeadLoadOfEachSpan) {
  // A strip 62.5 cm wide: typed 2.0 and 1.2 kN/m² are 1.25 and 0.75 kN/m;
  // with 0.9 kN/m self weight by hand m = (0.9 + 1.25)·100 = 215 and
  // (0.9 + 0.75)·100 = 165 kg/m.
  ts::SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(2e12f);
  CurrentElement.WidthCm = 62.5f;
  CurrentElement.SelfWeightLine = 0.9f;
  ts::Field(kDeadLoadField + 1, 2.0);
  ts::Field(kDeadLoadField + 2, 1.2);
  ReadDesignInput();
  SolveContinuousBeam();
  CheckVibrationEn();
  ShowVibrationRow();
  EXPECT_NEAR(VibrationResults.Mass[1], 215.0f, 1e-4f);
  EXPECT_NEAR(VibrationResults.Mass[2], 165.0f, 1e-4f);
}

TEST_F(VibrationEnTest, AbsentSpansAreTinyInTheCheckWhileTheStaticSystemKeepsTheUsersLengths) {
  // Spans 3000 and 4000 mm: span 2 is the longest and span 3, absent,
  // counts as the tiny length that makes span 2 the last one, so the end
  // rule with span 1 applies: 3000/4000 = 0.75, n = 8, k_f = 1.15.
  ts::SetStaticSystem(2, {0, 3000, 4000, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(2e12f);
  CurrentElement.SelfWeightLine = 0.9f;
  ReadDesignInput();
  SolveContinuousBeam();
  CheckVibrationEn();
  EXPECT_EQ(VibrationResults.FrequencyFactor, 1.15f);
  EXPECT_EQ(StaticSystem.Length, (std::array<float, 7>{0, 3000, 4000, 0, 0, 0, 0}));
}

// A span whose permanent loads add up to 0 or less has no mass and so no
// natural frequency: no check is possible, and the text names the first such
// span in words, without a number. Its neighbours' frequencies cannot make
// the floor pass.
TEST_F(VibrationEnTest, ASpanWithoutMassFailsNamingTheFirstSuchSpan) {
  struct Case {
    const char* name;
    int spans;
    std::vector<int> withoutMass;  // spans given the dead load below
    float deadLoad;                // kN/m, beside a self weight of 1.0 kN/m
  };
  const Case cases[] = {
      {"negative mass, one span", 1, {1}, -2.0f},
      {"no mass, one span", 1, {1}, -1.0f},
      // By hand, span 2 alone: f = π/50·√(4e6/150) = 10.26 Hz, which passes
      // as in OneSpanWorkedByHand.
      {"no mass beside a passing span", 2, {1}, -1.0f},
      {"negative mass beside a passing span", 2, {2}, -2.0f},
      {"two spans without mass, the first named", 3, {2, 3}, -1.0f},
      {"two spans without mass apart, the first named", 3, {1, 3}, -2.0f},
      {"the last of five spans without mass", 5, {5}, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Spans(std::vector<float>(static_cast<std::size_t>(c.spans), 5000.0f), 4e12f, 1.0f, 0.5f);
    CheckVibrationEn();
    ShowVibrationRow();
    ASSERT_EQ(VibrationResults.Verdict, kVibrationPassed);
    for (int span : c.withoutMass) LoadInput.DeadLoad[static_cast<std::size_t>(span)] = c.deadLoad;
    CheckVibrationEn();
    ShowVibrationRow();
    const auto& r = VibrationResults;
    for (int span : c.withoutMass) {
      EXPECT_LE(r.Mass[static_cast<std::size_t>(span)], 0.0f);
      EXPECT_TRUE(std::isnan(r.Frequency[static_cast<std::size_t>(span)]));
    }
    const int first = c.withoutMass.front();
    EXPECT_EQ(r.FirstSpanWithoutMass, first);
    EXPECT_TRUE(std::isnan(r.MinFrequency));
    EXPECT_EQ(r.GoverningSpan.Length, 0);
    EXPECT_EQ(r.GoverningVelocity.Velocity, 0.0f);
    EXPECT_EQ(r.Verdict, kVibrationFailed);
    EXPECT_EQ(StatusText(), "Schwingungsnachweis nicht möglich: Feld " + std::to_string(first) +
                                " hat keine Eigenfrequenz (Masse ≤ 0)");
    EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationFailMark));
    EXPECT_FALSE(platform::IsShown(kMainWindow, kVibrationPassMark));
  }
}

// A frequency lost with the mass in place (a negative stiffness on the
// records: f = π/50·√(−4e6/150) is not a number) is no mass fault: no span is
// named, and the floor still cannot pass on its other span's 10.26 Hz,
// whichever of the two spans lost it.
TEST_F(VibrationEnTest, AFrequencyLostWithTheMassInPlaceFailsNamingNoMass) {
  for (int lost : {1, 2}) {
    SCOPED_TRACE(lost);
    Spans({5000, 5000}, 4e12f, 1.0f, 0.5f);
    BeamModel.BendingStiffness[static_cast<std::size_t>(lost)] = -4e12f;
    CheckVibrationEn();
    ShowVibrationRow();
    const auto& r = VibrationResults;
    EXPECT_EQ(r.Mass[static_cast<std::size_t>(lost)], 150.0f);
    EXPECT_TRUE(std::isnan(r.Frequency[static_cast<std::size_t>(lost)]));
    EXPECT_EQ(r.FirstSpanWithoutMass, 0);
    EXPECT_TRUE(std::isnan(r.MinFrequency));
    EXPECT_EQ(r.Verdict, kVibrationFailed);
    EXPECT_EQ(StatusText(), "Schwingungsnachweis nach EN 1995-1-1 nicht möglich (min f = ? Hz < 8 Hz)");
    EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationFailMark));
  }
}

TEST_F(VibrationEnTest, TheVerdictReadsTheStiffnessCriterionThatNothingWrites) {
  // The check leaves UnitLoadCheck as it finds it: above 4 the passing
  // floor of the hand example fails on w/F.
  Spans({5000}, 4e12f, 1.0f, 0.5f);
  VibrationResults.UnitLoadCheck = 5;
  CheckVibrationEn();
  ShowVibrationRow();
  EXPECT_EQ(VibrationResults.UnitLoadCheck, 5);
  EXPECT_EQ(VibrationResults.Verdict, kVibrationFailed);
  EXPECT_EQ(StatusText(), TextTables.Message[433]);
}

}  // namespace
