// The DIN vibration check's texts keep within the header rule and clear of
// each other in both reports and every language, as a user reaches them:
// the failing verdict's second line, which English words run past the rule
// at everyday loads, and a span's midspan deflection far beyond use, which
// would run into the span's verdict beside it. Printed on the recording
// printer at the PDF printer's 600 dpi.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/design_results.h"
#include "app/whole_design_fixture.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "support/page_audit.h"
#include "read_number.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "platform/text.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "texts_apart.h"
#include "serviceability/serviceability_results.h"
#include "support/design_case.h"
#include "support/own_section_entry.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kWarningRow = 807;      // "ACHTUNG: "
constexpr int kFailingRow = 808;      // its first line, up to w
constexpr int kFailingWordsRow = 809;
constexpr int kNotesHeadingRow = 812;
constexpr int kSpanVerdictRow = 800;  // span 1's verdict in the table
const char* const kLanguageNames[] = {"German", "French", "Italian", "English"};

using platform::RecordedPage;
using platform::RecordedText;

// Every text of the page that meets `text`, one line each.
std::string TextsMeeting(const RecordedPage& page, const RecordedText& text) {
  std::string met;
  for (const RecordedText& other : page.texts)
    if (&other != &text && report_test::InkMeets(other, text))
      met += "\"" + other.text + "\" meets \"" + text.text + "\"\n";
  return met;
}

int RuleEnd(const RecordedPage& page) {
  const platform::RecordedLine* rule = test_support::HeaderRule(page);
  return rule ? std::max(rule->x1, rule->x2) : 0;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// (language 1..4, report option)
using LanguageAndReport = std::tuple<int, int>;

std::string CaseName(const ::testing::TestParamInfo<LanguageAndReport>& info) {
  const auto [language, option] = info.param;
  return std::string(kLanguageNames[language - 1]) + (option == kLongReportOption ? "_LongReport" : "_ShortReport");
}

class DinVibrationRoom : public whole_design_test::WholeDesignFixture,
                         public ::testing::WithParamInterface<LanguageAndReport> {
 protected:
  void TearDown() override {
    UseLanguage(1);
    WholeDesignFixture::TearDown();
  }
  static void PrintInLanguage(int language, int option) {
    if (language != 1) {
      ASSERT_NO_FATAL_FAILURE(SwitchLanguageAndCalculate(language));
    }
    report_test::PrintReportOn(option, report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    for (const std::string& fault : test_support::TextsPastHeaderRule(platform::LastRecording())) ADD_FAILURE() << fault;
  }
  // The page and the text that begins the failing verdict.
  static std::pair<const RecordedPage*, const RecordedText*> FailingVerdict() {
    for (const RecordedPage& page : platform::LastRecording().pages)
      for (const RecordedText& shown : page.texts)
        if (shown.bold && shown.text.rfind(TextTables.Message[kFailingRow], 0) == 0) return {&page, &shown};
    return {nullptr, nullptr};
  }
};

// A section of one's own, three lengthwise layers of 40 mm, DIN chosen in
// its editor, the vibration check on, one span of 6.5 m under 2 kN/m² dead
// and 2 kN/m² imposed load: its midspan deflection passes 6 mm. The
// verdict's words after "ACHTUNG: " stand on as many lines as they need at
// that indent, each line as full as the rule allows, and the notes below
// move down with them.
class DinVerdictLines : public DinVibrationRoom {};

TEST_P(DinVerdictLines, WordsPastTheRuleGoOnTheNextLine) {
  const auto [language, option] = GetParam();
  ASSERT_NO_FATAL_FAILURE(test_support::EnterOwnSection({{"40"}, {"40"}, {"40"}}, true));
  UserTab(0);
  UserChoose(kVibrationCombo, platform::GetItemText(W, kVibrationCombo, 1));
  CalculateOneSpan("6500", "2", "2");
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  ASSERT_EQ(platform::GetState(W, kNormDinOption), 1);
  ASSERT_GT(VibrationResults.GoverningMidspanW, 6.0f) << "the check no longer fails";
  ASSERT_NO_FATAL_FAILURE(PrintInLanguage(language, option));

  const auto [page, warning] = FailingVerdict();
  ASSERT_NE(warning, nullptr);
  const ReportFontsRecord& f = ReportState.Fonts;
  const int x = warning->x + platform::TextWidthIn(f.Bold, TextTables.Message[kWarningRow]);
  const int step = platform::NearestInt(0.4 * ReportState.UnitY);
  const int ruleEnd = RuleEnd(*page);
  // The lines under the warning at its indent, one line step apart.
  std::vector<const RecordedText*> lines;
  for (int y = warning->y + step;; y += step) {
    const RecordedText* line = nullptr;
    for (const RecordedText& shown : page->texts)
      if (shown.bold && std::abs(shown.x - x) <= 1 && std::abs(shown.y - y) <= 1) line = &shown;
    if (!line) break;
    lines.push_back(line);
    y = line->y;
  }
  ASSERT_FALSE(lines.empty());
  const std::string& words = TextTables.Message[kFailingWordsRow];
  const bool fits = x + platform::TextWidthIn(f.Bold, words) <= ruleEnd;
  if (language == 4) {
    ASSERT_FALSE(fits) << "the English words no longer reach past the rule";
  }
  EXPECT_EQ(lines.size() == 1, fits);
  std::string joined;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const RecordedText& line = *lines[k];
    joined += (k ? " " : "") + line.text;
    EXPECT_LE(line.x + line.width, ruleEnd) << line.text;
    EXPECT_EQ(TextsMeeting(*page, line), "");
    // A line ends before the rule only where its next word would pass it.
    if (k + 1 < lines.size()) {
      const std::string longer = line.text + " " + Words(lines[k + 1]->text).front();
      EXPECT_GT(line.x + platform::TextWidthIn(f.Bold, longer), ruleEnd) << longer;
    }
  }
  EXPECT_EQ(joined, words);
  // The notes' heading two line steps below the last line.
  const RecordedText* heading = report_test::FindText(*page, TextTables.Message[kNotesHeadingRow]);
  if (heading) {
    EXPECT_NEAR(heading->y, lines.back()->y + 2 * step, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DinVerdictLines,
                         ::testing::Combine(::testing::Range(1, kLanguageCount + 1),
                                            ::testing::Values(kShortReportOption, kLongReportOption)),
                         CaseName);

// A catalogue element, SARVO Rippe K5 with the NSI soffit, 150 mm, from a
// project file that carries DIN, the vibration check on, one span of 18 m
// under 1000 kN/m² dead and 1000 kN/m² imposed load: a midspan deflection of
// hundreds of metres. The span's row writes it where it has room before the
// span's verdict, moved left or, where that is not enough, shorter, as the
// panel writes it: the value rounded, never cut.
class DinSpanRow : public DinVibrationRoom {};

TEST_P(DinSpanRow, AWideDeflectionStaysClearOfTheSpansVerdict) {
  const auto [language, option] = GetParam();
  test_support::DesignCase c = test_support::RippeK5NsiCase("150");
  c.vibration = "ja";
  c.norm = "DIN";
  c.spanCount = "1";
  c.lengths[1] = "18000";
  c.deadLoads = {{1, "1000"}};
  test_support::EnterAndCalculate(c);
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  UserClick(kUseCategoryCheck);
  UserEnter(kImposedLoadField + 1, "1000");
  UserClick(kCalculateButton);
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  ASSERT_EQ(platform::GetState(W, kNormDinOption), 1);
  const float w = VibrationResults.MidspanW[1];
  ASSERT_NO_FATAL_FAILURE(PrintInLanguage(language, option));

  // From its column at 8.5 cm the row would reach the verdict at 11.5 cm.
  const std::string comparison = "   >   6 mm";
  const double unit = ReportState.UnitX;  // px per cm
  ASSERT_GT(8.5 * unit + platform::TextWidthIn(ReportState.Fonts.Normal, platform::FormatFixed(w, 1) + comparison),
            11.5 * unit)
      << "the deflection no longer reaches the verdict";
  const RecordedPage* page = nullptr;
  const RecordedText* row = nullptr;
  for (const RecordedPage& p : platform::LastRecording().pages)
    for (const RecordedText& shown : p.texts)
      if (shown.text.size() > comparison.size() &&
          shown.text.compare(shown.text.size() - comparison.size(), comparison.size(), comparison) == 0) {
        page = &p;
        row = &shown;
      }
  ASSERT_NE(row, nullptr);
  const RecordedText* verdict = nullptr;
  const RecordedText* span = nullptr;
  for (const RecordedText& shown : page->texts) {
    if (shown.y != row->y) continue;
    if (shown.text == TextTables.Message[kSpanVerdictRow]) verdict = &shown;
    if (shown.text == "1") span = &shown;
  }
  ASSERT_NE(verdict, nullptr);
  ASSERT_NE(span, nullptr);
  EXPECT_EQ(TextsMeeting(*page, *row), "");
  EXPECT_EQ(TextsMeeting(*page, *verdict), "");
  EXPECT_LT(row->x + row->width, verdict->x) << row->text;
  EXPECT_GT(row->x, span->x + span->width) << row->text;
  const std::string number = row->text.substr(0, row->text.size() - comparison.size());
  EXPECT_TRUE(report_test::ReadsRounded(number, w)) << number << " for " << w;
}

INSTANTIATE_TEST_SUITE_P(Languages, DinSpanRow,
                         ::testing::Combine(::testing::Range(1, kLanguageCount + 1),
                                            ::testing::Values(kShortReportOption, kLongReportOption)),
                         CaseName);

}  // namespace
