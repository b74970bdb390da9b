// The short and the long report of every design case, in every language,
// printed to PDF and read back word by word (pdftotext -bbox): no two words
// of one line overlap or run together, and no word runs past the end of the
// report's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/language_switch.h"
#include "analysis/design_results.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/recording.h"
#include "report/report_output.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
// The report's rules end at 19.5 cm of the report's page, whose 21 cm the
// printer fits into its printable width.
constexpr double kRightEnd = 19.5;
// Boxes that share less than this (in points) only touch.
constexpr double kTouch = 0.25;
// Two texts of one font on one line closer than this (in points, nearly a
// blank of the body font) read as one; a unit in brackets needs half of it
// after a lowered index. A letter and its index, or an index and the
// operator after it, may meet, and so may pieces of a formula set end to end.
constexpr double kLeastGap = 1.8;
constexpr double kLeastUnitGap = 1.0;

using test_support::PdfWord;

// Words of one line share part of their height: a lowered index shares part
// of its letter's.
bool OneLine(const PdfWord& a, const PdfWord& b) {
  return std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > kTouch;
}

// The least gap between two words of one line, 0 where they may meet.
double LeastGap(const PdfWord& a, const PdfWord& b) {
  const PdfWord& right = a.xMin < b.xMin ? b : a;
  const bool sameFont = std::abs((a.yMax - a.yMin) - (b.yMax - b.yMin)) < kTouch && std::abs(a.yMax - b.yMax) < kTouch;
  return sameFont ? kLeastGap : right.text.front() == '[' ? kLeastUnitGap : 0.0;
}

// Points of the PDF page as cm of the paper, for the messages.
std::string Cm(double points) {
  std::ostringstream text;
  text.precision(4);
  text << points / kPointsPerCm;
  return text.str();
}

std::string Shown(const PdfWord& word) {
  return "\"" + word.text + "\" (" + Cm(word.xMin) + ".." + Cm(word.xMax) + " cm)";
}

// The blank-separated words of every text the program drew on a page, as the
// page shows them.
std::set<std::string> DrawnWords(const platform::RecordedPage& page) {
  std::set<std::string> words;
  for (const platform::RecordedText& drawn : page.texts) {
    std::istringstream text(drawn.face == "Symbol" ? platform::SymbolToGreek(drawn.text) : drawn.text);
    for (std::string word; text >> word;) words.insert(word);
  }
  return words;
}

// The x in points on the PDF page of an x in cm of the report's page, from
// where the header's first labels stand: "Projekt:" at 2 cm and "Position:"
// at 14 cm, both in the small font; 0 when the header is not found.
double PdfX(const std::vector<PdfWord>& words, double cm) {
  const auto firstWord = [](int row) { return TextTables.Message[row].substr(0, TextTables.Message[row].find(' ')); };
  const auto at = [&words](const std::string& text) {
    for (const PdfWord& word : words)
      if (word.text == text) return word.xMin;
    return 0.0;
  };
  const double project = at(firstWord(841));
  const double position = at(firstWord(843));
  if (project == 0 || position == 0) return 0;
  return project + (cm - 2.0) * (position - project) / 12.0;
}

// The faults of one printed report, one line each: words that overlap or
// nearly touch, a word read as one from two texts that run together, and
// words past the rules' end.
std::vector<std::string> WordFaults(const std::string& pdf, const platform::Recording& drawn) {
  std::vector<std::string> faults;
  const int pages = int(drawn.pages.size());
  for (int page = 1; page <= pages; ++page) {
    const std::vector<PdfWord> words = test_support::PdfPageWords(pdf, page);
    const std::set<std::string> drawnWords = DrawnWords(drawn.pages[std::size_t(page - 1)]);
    const std::string where = "page " + std::to_string(page) + ": ";
    const double rightEnd = PdfX(words, kRightEnd);
    if (rightEnd == 0) faults.push_back(where + "no page header");
    for (std::size_t i = 0; i < words.size(); ++i) {
      const PdfWord& a = words[i];
      if (a.xMax > rightEnd + kTouch) faults.push_back(where + Shown(a) + " runs past the rules' end");
      if (drawnWords.count(a.text) == 0) faults.push_back(where + Shown(a) + " runs two texts together");
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const PdfWord& b = words[j];
        if (!OneLine(a, b)) continue;
        const double gap = std::max(a.xMin, b.xMin) - std::min(a.xMax, b.xMax);
        if (gap < -kTouch) faults.push_back(where + Shown(a) + " over " + Shown(b));
        // Pieces of one formula placed end to end abut by design.
        else if (gap > kTouch && gap < LeastGap(a, b)) faults.push_back(where + Shown(a) + " against " + Shown(b));
      }
    }
  }
  return faults;
}

// One design case in one language: (case file, language 1..4).
using CaseInLanguage = std::tuple<std::string, int>;

class ReportWordRoom : public element_test::ElementTabFixture, public ::testing::WithParamInterface<CaseInLanguage> {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-word-room");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ElementTabFixture::TearDown();
  }
  // Prints the report of the current results to a PDF and on the recording
  // printer, and returns the faults the PDF shows.
  std::vector<std::string> PrintAndMeasure(int reportOption) {
    const std::string pdf = (folder_ / "report.pdf").string();
    platform::SetState(kMainWindow, kShortReportOption, reportOption == kShortReportOption);
    platform::SetState(kMainWindow, kLongReportOption, reportOption == kLongReportOption);
    test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(pdf));
    PrintReport();
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(2100, 2970));
    PrintReport();
    return WordFaults(pdf, platform::LastRecording());
  }
  std::filesystem::path folder_;
};

// The case is entered in German, as its file writes the lists' texts; the
// language is switched as the user switches it and the case calculated again.
TEST_P(ReportWordRoom, NoWordsOverlapAndNoneRunsPastTheRules) {
  const auto& [file, language] = GetParam();
  std::string error;
  const test_support::DesignCase c = test_support::ReadDesignCase(file, error);
  ASSERT_EQ(error, "");
  UserEnter(kProjectNameField, "Haus am See");
  UserEnter(kPositionField, "Pos. D1");
  test_support::EnterAndCalculate(c);
  if (language != TextTables.Language) {
    test_support::MainWindowTest::UseLanguage(language);
    ApplyLanguage();
    UserClick(kCalculateButton);
  }
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  for (int option : {kShortReportOption, kLongReportOption}) {
    const char* report = option == kLongReportOption ? "long report " : "short report ";
    for (const std::string& fault : PrintAndMeasure(option)) ADD_FAILURE() << report << fault;
  }
}

std::string CaseName(const ::testing::TestParamInfo<CaseInLanguage>& info) {
  const char* const kLanguages[] = {"de", "fr", "it", "en"};
  return std::filesystem::path(std::get<0>(info.param)).stem().string() + "_" +
         kLanguages[std::get<1>(info.param) - 1];
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportWordRoom,
                         ::testing::Combine(::testing::ValuesIn(test_support::DesignCaseFiles()),
                                            ::testing::Range(1, kLanguageCount + 1)),
                         CaseName);

}  // namespace
