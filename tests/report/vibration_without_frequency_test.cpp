// The EC vibration table and verdict on the recording printer when a span
// has no natural frequency (its permanent loads leave no mass): the table
// leaves that span's frequency empty, and the verdict names the span in
// words, with no number.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "report/vibration_section.h"
#include "result_sections_fixture.h"
#include "serviceability/serviceability_results.h"

namespace {

using report_test::ExpectAt;
using report_test::TextsOnLine;
using Lines = std::vector<std::string>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Case {
  const char* name;
  int spanWithoutMass;
  float longestSpanFrequency;  // span 2's
  Lines row;                   // the table's line of span 2
  std::string verdict;
};

class VibrationWithoutFrequency : public report_test::ResultSections, public ::testing::WithParamInterface<Case> {};

// Three spans, span 2 the longest; span 1 or span 2 without frequency.
TEST_P(VibrationWithoutFrequency, TheTableLeavesItEmptyAndTheVerdictNamesTheSpan) {
  const Case& c = GetParam();
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  platform::SetState(kMainWindow, kNormDinOption, 0);
  platform::SetState(kMainWindow, kNormEnOption, 1);
  StaticSystem.SpanCount = 3;
  StaticSystem.Length = {0, 4200, 5100, 3600, 0, 0, 0};
  VibrationResults.LongestSpan = 5100;
  VibrationResults.UnitLoadW = {0, 0.2f, 0.375f, 0.1f, 0, 0};
  VibrationResults.Frequency = {0, 14.0f, c.longestSpanFrequency, 20.0f, 0, 0};
  VibrationResults.Frequency[static_cast<std::size_t>(c.spanWithoutMass)] = kNaN;
  VibrationResults.SpanVelocity[2] = {1.0f, 0.01f, 0.02f};
  VibrationResults.FirstSpanWithoutMass = c.spanWithoutMass;
  VibrationResults.MinFrequency = kNaN;
  VibrationResults.GoverningVelocity = {};
  Begin();
  DrawVibrationSection();
  const auto& page = Finish().at(0);

  EXPECT_EQ(TextsOnLine(page, 4.6), c.row);
  EXPECT_EQ(TextsOnLine(page, 5.4), Lines{c.verdict});
  ExpectAt(page, c.verdict, 4.5, 5.4);
  // No subscript below the verdict: it names no frequency.
  EXPECT_TRUE(TextsOnLine(page, 5.6).empty());
}

const Case kCases[] = {
    {"LongestSpan", 2, kNaN, {"2", "0.375"},
     "Schwingungsnachweis nicht möglich: Feld 2 hat keine Eigenfrequenz (Masse ≤ 0)"},
    {"OtherSpan", 1, 12.0f, {"2", "0.375", "12.00", "0.01000", "0.02000"},
     "Schwingungsnachweis nicht möglich: Feld 1 hat keine Eigenfrequenz (Masse ≤ 0)"},
};
INSTANTIATE_TEST_SUITE_P(Cases, VibrationWithoutFrequency, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
