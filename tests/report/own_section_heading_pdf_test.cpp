// With a section of one's own the report's first line holds the service
// class at x 2 cm, on the line of the "Element:" heading, which it replaces.
// Printed to PDF in every language, short and long report, and read back as
// text, word boxes and ink at 600 dpi: the line shows the service class and
// nothing of the heading, and a catalogue element keeps its heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "platform/text.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using test_support::PdfWord;

constexpr int kDpi = 600;
constexpr double kPixelsPerPoint = kDpi / 72.0;
// The recording printer with the PDF printer's page at 600 dpi.
constexpr double kRecordedPerCm = report_test::kPdfPxPerCmX;
constexpr int kHeadingRow = 663;
constexpr int kServiceClassRow = 954;
// The header's labels, in the small font: "Projekt:" at (2, 1) cm, "Datum:"
// at (2, 2) cm, "Position:" at (14, 2) cm.
constexpr int kProjectLabelRow = 841;
constexpr int kDateLabelRow = 842;
constexpr int kPositionLabelRow = 843;
// The body's first line at 3 cm, the section picture from 3.8 cm; the
// header's last texts end above 2.3 cm.
constexpr double kLineTop = 3.0;
constexpr double kPictureTop = 3.8;
constexpr double kBelowHeader = 2.45;

std::vector<std::string> WordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::vector<std::string> TextsOf(const std::vector<PdfWord>& words) {
  std::vector<std::string> texts;
  for (const PdfWord& word : words) texts.push_back(word.text);
  return texts;
}

const PdfWord* WordOf(const std::vector<PdfWord>& page, int row) {
  const std::string first = TextTables.Message[row].substr(0, TextTables.Message[row].find(' '));
  for (const PdfWord& word : page)
    if (word.text == first) return &word;
  return nullptr;
}

// The report's cm as pixels of the page rasterised at 600 dpi: the printer
// maps the report's 21 x 29.7 cm onto its printable area, found here from
// where the header's labels stand.
struct PageMap {
  double x0 = 0, y0 = 0, xPerCm = 0, yPerCm = 0;  // points
  double YPoints(double cm) const { return y0 + cm * yPerCm; }
  int X(double cm) const { return int((x0 + cm * xPerCm) * kPixelsPerPoint); }
  int Y(double cm) const { return int(YPoints(cm) * kPixelsPerPoint); }
};

PageMap MapOf(const std::vector<PdfWord>& page) {
  const PdfWord* project = WordOf(page, kProjectLabelRow);
  const PdfWord* date = WordOf(page, kDateLabelRow);
  const PdfWord* position = WordOf(page, kPositionLabelRow);
  if (!project || !date || !position) return {};
  PageMap map;
  map.xPerCm = (position->xMin - project->xMin) / 12.0;
  map.yPerCm = date->yMin - project->yMin;
  map.x0 = project->xMin - 2.0 * map.xPerCm;
  map.y0 = project->yMin - 1.0 * map.yPerCm;
  return map;
}

// The PDF words whose box starts between the body's first line and the
// picture, left to right.
std::vector<PdfWord> FirstLineWords(const std::vector<PdfWord>& page) {
  const PageMap map = MapOf(page);
  std::vector<PdfWord> line;
  for (const PdfWord& word : page)
    if (word.yMin > map.YPoints(kLineTop - 0.2) && word.yMin < map.YPoints(kPictureTop)) line.push_back(word);
  std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
  return line;
}

// Dark pixels of the page within x left..right-1, y top..bottom-1, as
// "(x, y)" for the message; at most a few.
std::string InkIn(const test_support::GreyPage& page, int left, int top, int right, int bottom) {
  std::string found;
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (page.At(x, y) < 128 && count++ < 4) found += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return found;
}

class OwnSectionHeadingPdf : public element_test::ElementTabFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-own-heading");
    ASSERT_FALSE(folder_.empty());
    pdf_ = (folder_ / "report.pdf").string();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ElementTabFixture::TearDown();
  }
  std::filesystem::path folder_;
  std::string pdf_;
};

TEST_P(OwnSectionHeadingPdf, ServiceClassAloneOnTheHeadingsLine) {
  SwitchLanguageAsTheUserDoes(GetParam());
  const std::string heading = platform::Trimmed(TextTables.Message[kHeadingRow]);
  const std::string headingWord = WordsOf(heading).front();  // "Element:", "Élément", ...

  report_test::PrintReportOn(kShortReportOption, report_test::PdfPrinter(pdf_));
  const std::vector<std::string> catalogueLine = TextsOf(FirstLineWords(test_support::PdfPageWords(pdf_, 1)));
  ASSERT_FALSE(catalogueLine.empty());
  EXPECT_EQ(catalogueLine.front(), headingWord) << "a catalogue element keeps its heading";

  dialogs_->Answer(std::string("Q-Morva"));
  UserClick(kOwnSectionCheck);
  ASSERT_EQ(platform::GetState(kMainWindow, kOwnSectionCheck), 1);
  const std::string serviceClass =
      TextTables.Message[kServiceClassRow] + platform::GetText(kMainWindow, kServiceClassCombo);
  const std::string blanks = serviceClass.substr(0, serviceClass.find_first_not_of(' '));
  ASSERT_EQ(blanks.size(), 10u);

  for (int option : {kShortReportOption, kLongReportOption}) {
    SCOPED_TRACE(option == kShortReportOption ? "short report" : "long report");
    // On the recording printer: the text as a whole, where it always stood.
    report_test::PrintReportOn(option, report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    const platform::RecordedPage& recorded = platform::LastRecording().pages.at(0);
    const platform::RecordedText* drawn = report_test::FindText(recorded, serviceClass);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->x, platform::NearestInt(2.0 * kRecordedPerCm));
    EXPECT_EQ(drawn->y, platform::NearestInt(kLineTop * report_test::kPdfPxPerCmY));
    EXPECT_EQ(report_test::FindText(recorded, TextTables.Message[kHeadingRow]), nullptr);

    report_test::PrintReportOn(option, report_test::PdfPrinter(pdf_));
    const std::vector<PdfWord> words = test_support::PdfPageWords(pdf_, 1);
    const std::vector<PdfWord> line = FirstLineWords(words);
    EXPECT_EQ(TextsOf(line), WordsOf(serviceClass));
    for (const PdfWord& word : words) EXPECT_EQ(word.text.find(headingWord), std::string::npos) << word.text;
    // Its first word after the ten blanks, counted from the header's label
    // at x 2 cm.
    ASSERT_FALSE(line.empty());
    const PdfWord* project = WordOf(words, kProjectLabelRow);
    ASSERT_NE(project, nullptr);
    const double blanksPoints = platform::TextWidthIn(ReportState.Fonts.Normal, blanks) / kPixelsPerPoint;
    const double firstLetter = project->xMin + blanksPoints;
    EXPECT_NEAR(line.front().xMin, firstLetter, 0.5);

    // Between the header and the picture, left of where the line's first
    // letter belongs, there is only paper: nothing of the heading.
    const PageMap map = MapOf(words);
    ASSERT_GT(map.xPerCm, 0);
    const test_support::GreyPage page = test_support::RasterisePdfPage(pdf_, 1, kDpi);
    ASSERT_GT(page.width, 0);
    EXPECT_EQ(InkIn(page, map.X(1.5), map.Y(kBelowHeader), int(firstLetter * kPixelsPerPoint) - 2,
                    map.Y(kPictureTop - 0.1)),
              "");
  }
}

std::string LanguageName(const ::testing::TestParamInfo<int>& info) {
  const char* const kNames[] = {"de", "fr", "it", "en"};
  return kNames[info.param - 1];
}

INSTANTIATE_TEST_SUITE_P(Languages, OwnSectionHeadingPdf, ::testing::Range(1, kLanguageCount + 1), LanguageName);

}  // namespace
