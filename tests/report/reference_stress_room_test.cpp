// The long report's reference stresses of thin sections of one's own, at
// everyday loads: "σ = X * 10⁻⁶ * M_Rk N/mm²" stood at a fixed 14.3 cm and
// ran past the header rule once X reached three digits. Each line now ends
// within the rule and clear of its label, in every language's label, and
// reads the stress worked out by hand. Printed on the recording printer at
// the PDF printer's 600 dpi.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/design_results.h"
#include "app/whole_design_fixture.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "support/page_audit.h"
#include "platform/controls.h"
#include "platform/recording.h"
#include "read_number.h"
#include "report_fixture.h"
#include "support/own_section_entry.h"

namespace {

constexpr int kTopEdgeRow = 1038;
constexpr int kBottomEdgeRow = 1040;
const char* const kLanguageNames[] = {"German", "French", "Italian", "English"};

// Three lengthwise layers of one thickness, 625 mm wide: under M the edges
// take σ = ∓M / W with W = b h² / 6, so X = 10⁶ / W per N·mm of M_Rk.
struct ThinSection {
  const char* name;
  const char* thickness;  // mm, each layer
  double x;               // 10⁶ · 6 / (625 · h²)
};

void PrintTo(const ThinSection& s, std::ostream* out) { *out << s.name; }

const ThinSection kThinSections[] = {
    {"ThreeTimesThreeMillimetres", "3", 1e6 * 6 / (625.0 * 9 * 9)},  // 118.519
    {"ThreeTimesOneMillimetre", "1", 1e6 * 6 / (625.0 * 3 * 3)},      // 1066.667
};

using StressCase = std::tuple<ThinSection, int>;

class ReferenceStressRoom : public whole_design_test::WholeDesignFixture,
                            public ::testing::WithParamInterface<StressCase> {
 protected:
  void TearDown() override {
    UseLanguage(1);
    WholeDesignFixture::TearDown();
  }
};

// One span of 4 m under 2 kN/m² dead and 2 kN/m² imposed load.
TEST_P(ReferenceStressRoom, EachLineEndsWithinTheRuleClearOfItsLabel) {
  const auto [section, language] = GetParam();
  ASSERT_NO_FATAL_FAILURE(
      test_support::EnterOwnSection({{section.thickness}, {section.thickness}, {section.thickness}}));
  CalculateOneSpan("4000", "2", "2");
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  if (language != 1) {
    ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(language));
  }
  report_test::PrintReportOn(kLongReportOption, report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
  const platform::Recording& drawn = platform::LastRecording();
  for (const std::string& fault : test_support::TextsPastHeaderRule(drawn)) ADD_FAILURE() << fault;
  for (const std::string& fault : test_support::LettersThatMeet(drawn)) ADD_FAILURE() << fault;

  // Each edge's line: its label, σ and the formula that states X.
  int lines = 0;
  for (const platform::RecordedPage& page : drawn.pages)
    for (const platform::RecordedText& label : page.texts) {
      const bool top = label.text == TextTables.Message[kTopEdgeRow];
      if (!top && label.text != TextTables.Message[kBottomEdgeRow]) continue;
      ++lines;
      const platform::RecordedText* formula = nullptr;
      for (const platform::RecordedText& shown : page.texts)
        if (shown.y == label.y && shown.text.rfind("  = ", 0) == 0) formula = &shown;
      ASSERT_NE(formula, nullptr) << label.text;
      const std::string number = formula->text.substr(4, formula->text.find(" * 10") - 4);
      EXPECT_TRUE(report_test::ReadsRounded(number, top ? -section.x : section.x)) << number;
      for (const platform::RecordedText& shown : page.texts)
        if (shown.y == label.y && &shown != &label) {
          EXPECT_GT(shown.x, label.x + label.width) << "\"" << shown.text << "\" reaches the label";
        }
    }
  EXPECT_EQ(lines, 2);
}

std::string CaseName(const ::testing::TestParamInfo<StressCase>& info) {
  const auto [section, language] = info.param;
  return std::string(section.name) + "_" + kLanguageNames[language - 1];
}

INSTANTIATE_TEST_SUITE_P(Sections, ReferenceStressRoom,
                         ::testing::Combine(::testing::ValuesIn(kThinSections),
                                            ::testing::Range(1, kLanguageCount + 1)),
                         CaseName);

}  // namespace
