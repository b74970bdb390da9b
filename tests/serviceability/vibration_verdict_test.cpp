#include "serviceability/vibration_verdict.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "analysis/analysis_fixture.h"
#include "analysis/load_case_results.h"
#include "common/text_tables.h"
#include "input/design_input_reading.h"
#include "results/vibration_row.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_check.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;

using VibrationVerdictTest = ts::AnalysisTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(VibrationVerdictTest, EveryInputGivesARow) {
  const struct {
    float f, v, lim;
    std::int32_t u;
    EnVerdictRow row;
  } cases[] = {
      {7.99f, 0.001f, 0.01f, 0, EnVerdictRow::FrequencyTooLow},
      {8.0f, 0.001f, 0.01f, 0, EnVerdictRow::FrequencyTooLow},
      {8.01f, 0.001f, 0.01f, 0, EnVerdictRow::Met},
      {8.01f, 0.01f, 0.01f, 0, EnVerdictRow::Met},
      {8.01f, 0.02f, 0.01f, 0, EnVerdictRow::VelocityFails},
      {12.0f, 0.001f, 0.01f, 4, EnVerdictRow::Met},
      {12.0f, 0.001f, 0.01f, 5, EnVerdictRow::StiffnessFails},
      {12.0f, 0.02f, 0.01f, 5, EnVerdictRow::BothFail},
      {kNaN, 0.001f, 0.01f, 0, EnVerdictRow::FrequencyTooLow},
      {kInf, 0.001f, 0.01f, 0, EnVerdictRow::FrequencyTooLow},
      {-kInf, 0.001f, 0.01f, 0, EnVerdictRow::FrequencyTooLow},
      {50.0f, kNaN, 0.01f, 0, EnVerdictRow::VelocityFails},
      {50.0f, 0.001f, kNaN, 0, EnVerdictRow::VelocityFails},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecideEnVerdict(c.f, c.v, c.lim, c.u), c.row) << c.f << " " << c.v << " " << c.lim << " " << c.u;
}

// Each text, and where its number stands with the value and decimals it is
// written from: the place the panel writes a shorter number in.
TEST_F(VibrationVerdictTest, TextsOfTheRows) {
  const auto& m = TextTables.Message;
  const struct {
    EnVerdictRow row;
    float f;
    int spanWithoutMass;
    std::string text;
    const char* number;  // nullptr: the text has none
  } cases[] = {
      {EnVerdictRow::FrequencyTooLow, 8.0f, 0,
       "Schwingungsnachweis nach EN 1995-1-1 nicht möglich (min f = 8.00 Hz < 8 Hz)", "8.00"},
      {EnVerdictRow::FrequencyTooLow, 7.99f, 0, m[436] + "7.99" + m[437], "7.99"},
      // A span without mass: its number in words, no frequency.
      {EnVerdictRow::FrequencyTooLow, kNaN, 2,
       "Schwingungsnachweis nicht möglich: Feld 2 hat keine Eigenfrequenz (Masse ≤ 0)", nullptr},
      {EnVerdictRow::FrequencyTooLow, kNaN, 5, m[1131] + "5" + m[1132], nullptr},
      // Not finite without such a span: a question mark, still failing.
      {EnVerdictRow::FrequencyTooLow, kInf, 0, m[436] + "?" + m[437], "?"},
      {EnVerdictRow::FrequencyTooLow, kNaN, 0, m[436] + "?" + m[437], "?"},
      {EnVerdictRow::Met, 10.257f, 0, m[432] + "10.26" + m[1106], "10.26"},
      {EnVerdictRow::Met, 999999.875f, 0, m[432] + "999999.88" + m[1106], "999999.88"},
      {EnVerdictRow::StiffnessFails, 10.0f, 0, m[433], nullptr},
      {EnVerdictRow::VelocityFails, 10.0f, 0, m[434], nullptr},
      {EnVerdictRow::BothFail, 10.0f, 0, m[435], nullptr},
  };
  for (const auto& c : cases) {
    const WrittenVerdict verdict = EnVerdictText(c.row, c.f, c.spanWithoutMass);
    EXPECT_EQ(verdict.Text, c.text) << c.f;
    if (c.number == nullptr) {
      EXPECT_EQ(verdict.Number.Length, 0u) << c.text;
      continue;
    }
    EXPECT_EQ(verdict.Text.substr(verdict.Number.At, verdict.Number.Length), c.number) << c.text;
    EXPECT_EQ(verdict.Number.At, c.text.find(c.number)) << c.text;
    EXPECT_EQ(std::bit_cast<std::uint32_t>(verdict.Number.Value), std::bit_cast<std::uint32_t>(c.f)) << c.text;
    EXPECT_EQ(verdict.Number.Decimals, 2) << c.text;
  }
  const struct {
    bool failed;
    float w;
    std::string text;
    const char* number;
  } dinCases[] = {
      {false, 4.2f, "Der Träger ist nicht schwingungsanfällig (w = 4.2 mm < 6,0 mm)", "4.2"},
      // 332409376 is a float: a multiple of 32 below 2^29.
      {true, 332409376.0f, m[430] + "332409376.0 mm > 6,0 mm)", "332409376.0"},
  };
  for (const auto& c : dinCases) {
    const WrittenVerdict verdict = DinVerdictText(c.failed, c.w);
    EXPECT_EQ(verdict.Text, c.text);
    EXPECT_EQ(verdict.Text.substr(verdict.Number.At, verdict.Number.Length), c.number) << c.text;
    EXPECT_EQ(verdict.Number.At, c.text.find(c.number)) << c.text;
    EXPECT_EQ(verdict.Number.Value, c.w);
    EXPECT_EQ(verdict.Number.Decimals, 1);
  }
}

TEST_F(VibrationVerdictTest, TheMidspanRuleFailsAtTheLimitAndOnNonNumbers) {
  EXPECT_FALSE(MidspanDeflectionFails(5.99f));
  EXPECT_FALSE(MidspanDeflectionFails(-3.0f));
  EXPECT_TRUE(MidspanDeflectionFails(6.0f));
  EXPECT_TRUE(MidspanDeflectionFails(kNaN));
  EXPECT_TRUE(MidspanDeflectionFails(kInf));
}

TEST_F(VibrationVerdictTest, TheCheckFollowsTheNormOptions) {
  // One span of 5 m, EI 2e12, self weight 1 kN/m: the 6,0 mm rule gives
  // 5·1·5000⁴/(384·2e12) = 4.069 mm; EN gives f = π/50·√(2e6/100) = 8.886 Hz.
  ts::SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 0});
  BeamModel.BendingStiffness.fill(2e12f);
  BeamModel.SpanBendingStiffness.fill(2e12f);
  LoadCaseResults.PermanentLineLoad[1] = 1.0f;
  CurrentElement.SelfWeightLine = 1.0f;

  platform::SetState(kMainWindow, kNormDinOption, 1);
  ReadDesignInput();
  CheckVibration();
  ShowVibrationRow();
  EXPECT_NEAR(VibrationResults.MidspanW[1], 4.069, 1e-3);
  EXPECT_EQ(VibrationResults.MinFrequency, 0.0f);

  platform::SetState(kMainWindow, kNormEnOption, 1);
  ReadDesignInput();
  CheckVibration();
  ShowVibrationRow();
  EXPECT_NEAR(VibrationResults.MinFrequency, 8.8858, 1e-3);
  const std::string shown = platform::GetText(kMainWindow, kVibrationStatusLabel);

  platform::SetState(kMainWindow, kNormEnOption, 0);
  VibrationResults.Verdict = 1;
  ReadDesignInput();
  CheckVibration();
  ShowVibrationRow();
  EXPECT_EQ(VibrationResults.Verdict, 1);
  EXPECT_EQ(platform::GetText(kMainWindow, kVibrationStatusLabel), shown);
}

TEST_F(VibrationVerdictTest, WithoutTheCheckTheRowIsEmptiedAndPasses) {
  SetVibrationVerdict(false, DinVerdictText(true, 332409376.0f));
  ShowVibrationRow();
  ClearVibrationVerdict();
  ShowVibrationRow();
  EXPECT_EQ(VibrationResults.Verdict, kVibrationPassed);
  EXPECT_EQ(VibrationResults.VerdictNumber.Length, 0u);
  EXPECT_EQ(platform::GetText(kMainWindow, kVibrationStatusLabel), "");
  EXPECT_FALSE(platform::IsShown(kMainWindow, kVibrationInfoImage));
}

}  // namespace
