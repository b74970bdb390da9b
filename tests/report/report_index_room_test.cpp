// Reports printed to PDF in every language and read back word by word
// (pdftotext -bbox): no index or exponent of a formula line comes so close
// to the word after it that they touch on paper, and each stands next to its
// letter, the rule's gap after it. Three prints: the long report of a
// three-part element with the vibration check (its short pages and its long
// part), and the short reports of a fire design and of a vibration design
// whose frequency is too low for the check. One print per test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/design_results.h"
#include "app/language_switch.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "report/report_output.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using test_support::PdfWord;

constexpr double kPointsPerCm = 72.0 / 2.54;
// Boxes that share less than this (points) only touch.
constexpr double kTouch = 0.25;
// The least room on paper between an index and the word after it, points.
constexpr double kLeastRoom = 0.3;
// An index stands the rule's 0.05 cm after its letter, give or take the
// rounding of both to whole pixels and the box of the letter.
constexpr double kRuleGap = 0.05 * kPointsPerCm;
constexpr double kGapTolerance = 0.5;
// Indices and exponents are set at 0.65 of the body font's size; the small
// font of the notes at 0.8.
constexpr double kIndexHeightShare = 0.72;
// A formula line holds words of the body font's height.
constexpr double kBodyHeightShare = 0.9;

using PageWords = std::vector<std::vector<PdfWord>>;

bool OneLine(const PdfWord& a, const PdfWord& b) { return std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin) > kTouch; }
double Height(const PdfWord& word) { return word.yMax - word.yMin; }

// The body font's word height on a page: the commonest, as most words are
// in it.
double BodyHeight(const std::vector<PdfWord>& words) {
  std::vector<double> heights;
  for (const PdfWord& word : words) heights.push_back(Height(word));
  if (heights.empty()) return 0;
  std::nth_element(heights.begin(), heights.begin() + std::ptrdiff_t(heights.size() / 2), heights.end());
  return heights[heights.size() / 2];
}

std::string Shown(const PdfWord& word) {
  std::ostringstream text;
  text.precision(4);
  text << '"' << word.text << "\" (" << word.xMin / kPointsPerCm << ".." << word.xMax / kPointsPerCm << " cm)";
  return text.str();
}

// An index with its neighbours on its line: the nearest word left of it and
// the nearest right of it, null where there is none.
struct IndexInLine {
  const PdfWord* index = nullptr;
  const PdfWord* letter = nullptr;
  const PdfWord* next = nullptr;
};

std::vector<IndexInLine> IndicesOf(const std::vector<PdfWord>& words) {
  const double body = BodyHeight(words);
  const auto isIndex = [body](const PdfWord& word) { return Height(word) < kIndexHeightShare * body; };
  std::vector<IndexInLine> found;
  for (const PdfWord& word : words) {
    if (!isIndex(word)) continue;
    IndexInLine in{&word, nullptr, nullptr};
    bool formulaLine = false;
    for (const PdfWord& other : words) {
      if (&other == &word || !OneLine(word, other)) continue;
      formulaLine = formulaLine || Height(other) >= kBodyHeightShare * body;
      if (other.xMax <= word.xMin + kTouch && (!in.letter || other.xMax > in.letter->xMax)) in.letter = &other;
      if (other.xMin >= word.xMin + kTouch && (!in.next || other.xMin < in.next->xMin)) in.next = &other;
    }
    // The words of a picture stand on lines of small words only.
    if (!formulaLine) continue;
    // A word of a note set in the index font has its own line to itself.
    if (in.letter && isIndex(*in.letter)) in.letter = nullptr;
    found.push_back(in);
  }
  return found;
}

// A design as the user enters it from its case file, and the report printed.
struct PrintedDesign {
  const char* name;
  const char* file;       // under tests/design_cases
  const char* firstSpan;  // typed instead of the file's first span; null keeps it
  bool longReport;
  int shownRow;  // a message row the print shows: the lines in question are there
};

const PrintedDesign kDesigns[] = {
    {"ThreePartsLong", "three_part_block.case", nullptr, true, 996},
    {"FireShort", "fire_r30.case", nullptr, false, 1114},
    // At 5300 mm the span's frequency is below 8 Hz: "min f1 = ... Hz".
    {"LowFrequencyShort", "vibration.case", "5300", false, 823},
};

class ReportIndexRoom : public element_test::ElementTabFixture,
                        public ::testing::WithParamInterface<std::tuple<PrintedDesign, int>> {
 protected:
  void TearDown() override {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    element_test::ElementTabFixture::TearDown();
  }

  // The words of every page of the design's report in the language.
  void Print(const PrintedDesign& design, int language, PageWords& pages) {
    folder_ = test_support::MakeTemporaryFolder("kvt-index-room");
    ASSERT_FALSE(folder_.empty());
    std::string error;
    test_support::DesignCase c =
        test_support::ReadDesignCase(std::string(KVT_SOURCE_DIR "/tests/design_cases/") + design.file, error);
    ASSERT_EQ(error, "");
    if (design.firstSpan) c.lengths[1] = design.firstSpan;
    UserEnter(kProjectNameField, "Haus am See");
    UserEnter(kPositionField, "Pos. D1");
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
    if (language != TextTables.Language) {
      // As the user switches it: the texts, then the windows.
      test_support::MainWindowTest::UseLanguage(language);
      ApplyLanguage();
      UserClick(kCalculateButton);
      ASSERT_EQ(CalculationState.AnalysisDone, 1);
    }
    const std::string pdf = (folder_ / "report.pdf").string();
    platform::SetState(kMainWindow, kLongReportOption, design.longReport ? 1 : 0);
    test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(pdf));
    PrintReport();
    const int count = std::stoi("0" + test_support::PdfInfo(pdf, "Pages"));
    std::string text;
    for (int page = 1; page <= count; ++page) {
      text += test_support::PdfPageText(pdf, page);
      pages.push_back(test_support::PdfPageWords(pdf, page));
    }
    ASSERT_GT(pages.size(), 1u);
    ASSERT_NE(text.find(TextTables.Message[design.shownRow]), std::string::npos) << text;
  }

 private:
  std::filesystem::path folder_;
};

TEST_P(ReportIndexRoom, EachIndexClearOfWhatFollowsItAndNextToItsLetter) {
  const auto& [design, language] = GetParam();
  PageWords pages;
  Print(design, language, pages);
  if (HasFatalFailure()) return;
  int indices = 0;
  int placed = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    for (const IndexInLine& in : IndicesOf(pages[page])) {
      ++indices;
      if (in.next && in.next->xMin - in.index->xMax < kLeastRoom)
        ADD_FAILURE() << "page " << page + 1 << ": " << Shown(*in.index) << " touches " << Shown(*in.next);
      if (!in.letter) continue;
      ++placed;
      const double gap = in.index->xMin - in.letter->xMax;
      if (std::abs(gap - kRuleGap) > kGapTolerance)
        ADD_FAILURE() << "page " << page + 1 << ": " << Shown(*in.index) << " stands " << gap << " pt after "
                      << Shown(*in.letter);
    }
  }
  EXPECT_GT(indices, design.longReport ? 100 : 15);
  EXPECT_GT(placed, design.longReport ? 100 : 10);
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<PrintedDesign, int>>& info) {
  const char* const kLanguages[] = {"de", "fr", "it", "en"};
  return std::string(std::get<0>(info.param).name) + "_" + kLanguages[std::get<1>(info.param) - 1];
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportIndexRoom,
                         ::testing::Combine(::testing::ValuesIn(kDesigns), ::testing::Range(1, kLanguageCount + 1)),
                         CaseName);

}  // namespace
