// The short and the long report of every design case, in every language,
// printed to PDF and read back word by word (pdftotext -bbox): no two words
// of one line overlap or run together, and no word runs past the right end
// of the page header's rule. The same reports on the recording printer, text
// by text as the page measured it: every text ends within the header rule,
// every table head stands over its rule, and no underlined text has another
// text (an index) drawn through its underline.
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
#include "platform/fonts.h"
#include "platform/recording.h"
#include "support/page_audit.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

constexpr double kPointsPerCm = 72.0 / 2.54;
// The recording printer's page: the report's 21 x 29.7 cm at the PDF
// printer's 600 dpi, so that the fonts have the PDF page's pixel sizes and
// the recorded texts its widths.
constexpr double kRecordedPerCm = report_test::kPdfPxPerCmX;
// A table's heads, their indices included, stand within 0.6 cm above the
// rule drawn under them.
constexpr int kHeadBand = int(0.6 * kRecordedPerCm);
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

// The blank-separated words of texts the program drew, as the page shows them.
void AddWords(const platform::RecordedText& drawn, std::set<std::string>& words) {
  std::istringstream text(drawn.face == "Symbol" ? platform::SymbolToGreek(drawn.text) : drawn.text);
  for (std::string word; text >> word;) words.insert(word);
}

// The words of the page's own texts and of its pictures' texts.
std::set<std::string> DrawnWords(const platform::RecordedPage& page) {
  std::set<std::string> words;
  for (const platform::RecordedText& drawn : page.texts) AddWords(drawn, words);
  for (const platform::RecordedPicture& picture : page.pictures)
    for (const platform::RecordedText& drawn : picture.texts) AddWords(drawn, words);
  return words;
}

// The words of the page's pictures: their small texts keep clear of their
// ink on paper by the pictures' own check, not by the report's spacing.
std::set<std::string> PictureWords(const platform::RecordedPage& page) {
  std::set<std::string> words;
  for (const platform::RecordedPicture& picture : page.pictures)
    for (const platform::RecordedText& drawn : picture.texts) AddWords(drawn, words);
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
    const std::set<std::string> pictureWords = PictureWords(drawn.pages[std::size_t(page - 1)]);
    const std::string where = "page " + std::to_string(page) + ": ";
    const platform::RecordedLine* header = test_support::HeaderRule(drawn.pages[std::size_t(page - 1)]);
    const double rightEnd = header ? PdfX(words, std::max(header->x1, header->x2) / kRecordedPerCm) : 0;
    if (rightEnd == 0) faults.push_back(where + "no page header");
    for (std::size_t i = 0; i < words.size(); ++i) {
      const PdfWord& a = words[i];
      if (a.xMax > rightEnd + kTouch) faults.push_back(where + Shown(a) + " runs past the rules' end");
      if (drawnWords.count(a.text) == 0) faults.push_back(where + Shown(a) + " runs two texts together");
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const PdfWord& b = words[j];
        if (!OneLine(a, b) || (pictureWords.count(a.text) != 0 && pictureWords.count(b.text) != 0)) continue;
        const double gap = std::max(a.xMin, b.xMin) - std::min(a.xMax, b.xMax);
        if (gap < -kTouch) faults.push_back(where + Shown(a) + " over " + Shown(b));
        // Pieces of one formula placed end to end abut by design.
        else if (gap > kTouch && gap < LeastGap(a, b)) faults.push_back(where + Shown(a) + " against " + Shown(b));
      }
    }
  }
  return faults;
}

std::string Shown(const platform::RecordedText& text) {
  return "\"" + text.text + "\" (" + std::to_string(text.x) + ".." + std::to_string(text.x + text.width) + " px)";
}

// The faults of one recorded report, one line each: a text past the header
// rule's end, a head that runs out of its table rule or is crossed by it,
// and a text drawn through an underlined one.
std::vector<std::string> FrameFaults(const platform::Recording& drawn) {
  std::vector<std::string> faults = test_support::TextsPastHeaderRule(drawn);
  for (std::size_t p = 0; p < drawn.pages.size(); ++p) {
    const platform::RecordedPage& page = drawn.pages[p];
    const std::string where = "page " + std::to_string(p + 1) + ": ";
    const platform::RecordedLine* header = test_support::HeaderRule(page);
    if (!header) continue;
    for (const platform::RecordedLine& rule : page.lines) {
      if (&rule == header || rule.y1 != rule.y2) continue;
      const int left = std::min(rule.x1, rule.x2);
      const int right = std::max(rule.x1, rule.x2);
      for (const platform::RecordedText& head : page.texts) {
        if (head.y >= rule.y1 || head.y < rule.y1 - kHeadBand || head.text.find_first_not_of(' ') == std::string::npos)
          continue;
        if (head.x < left || head.x + head.width > right)
          faults.push_back(where + "head " + Shown(head) + " outside its rule (" + std::to_string(left) + ".." +
                           std::to_string(right) + " px)");
        if (head.y + head.height > rule.y1) faults.push_back(where + "the rule under the heads crosses " + Shown(head));
      }
    }
    for (const platform::RecordedText& underlined : page.texts) {
      if (!underlined.underline) continue;
      for (const platform::RecordedText& other : page.texts) {
        if (&other == &underlined || other.text.find_first_not_of(' ') == std::string::npos) continue;
        const bool across = other.x < underlined.x + underlined.width && underlined.x < other.x + other.width;
        const bool within = other.y < underlined.y + underlined.height && underlined.y < other.y + other.height;
        if (across && within) faults.push_back(where + "the underline of " + Shown(underlined) + " runs through " + Shown(other));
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
  // printer, and returns the faults the PDF and the recording show.
  std::vector<std::string> PrintAndMeasure(int reportOption) {
    const std::string pdf = (folder_ / "report.pdf").string();
    report_test::PrintReportOn(reportOption, report_test::PdfPrinter(pdf));
    report_test::PrintReportOn(reportOption, report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    std::vector<std::string> faults = WordFaults(pdf, platform::LastRecording());
    for (const std::string& fault : FrameFaults(platform::LastRecording())) faults.push_back("drawn " + fault);
    return faults;
  }
  std::filesystem::path folder_;
};

// The case is entered in German, as its file writes the lists' texts; the
// language is switched as the user switches it and the case calculated again.
TEST_P(ReportWordRoom, NoWordsOverlapAndEveryTextStandsWithinTheFrame) {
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
