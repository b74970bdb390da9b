// The pictures of a short report printed to a PDF file are drawn there from
// their steps, not pasted as the screen's pixels: no image of the pictures'
// 976 x 336 px in the file, and their texts are text, found where the
// picture put them scaled onto its box of the page.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "input/load_drawing.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/report_output.h"
#include "report_fixture.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using test_support::PdfWord;

// The report's boxes of the two pictures, in cm of the page: 17 cm wide from
// x 2 cm; the section 5.852 cm high, the sketch 6.902 cm.
constexpr double kPictureWidth = 17.0;
constexpr double kSectionHeight = 5.852;
constexpr double kSketchHeight = 6.902;

std::vector<platform::RecordedText> TextsOf(int width, int height, const std::function<void()>& draw) {
  EXPECT_TRUE(platform::StartDrawingRecording(width, height));
  draw();
  platform::StopDrawing();
  return platform::LastRecording().pages.at(0).texts;
}

// The first word of a text, as pdftotext splits it.
std::string FirstWord(const std::string& text) {
  std::istringstream words(text);
  std::string word;
  words >> word;
  return word;
}

class PictureStepsPdf : public element_test::ElementTabFixture {
 protected:
  void SetUp() override {
    element_test::ElementTabFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-picture-steps");
    ASSERT_FALSE(folder_.empty());
    pdf_ = (folder_ / "Decke.pdf").string();
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    element_test::ElementTabFixture::TearDown();
  }

  // The picture's texts, each found on page 1 as a word at the place the
  // picture's box gives it: its first word starts where its letters start,
  // scaled (the letters' left bearing is a fraction of a point), and the
  // middle of its letters lies within the word's box. The box's top on the
  // page is taken from the first text found, so that the printer's margins
  // need not be known; its left from the report's heading at x 2 cm, as the
  // pictures' boxes start.
  void ExpectTextsPlaced(const std::vector<platform::RecordedText>& texts, double leftPoints, double heightCm,
                         double pointsPerCmX, double pointsPerCmY, const char* picture) {
    const std::vector<PdfWord> words = test_support::PdfPageWords(pdf_, 1);
    const double kx = kPictureWidth / 976 * pointsPerCmX;
    const double ky = heightCm / 336 * pointsPerCmY;
    double top = NAN;
    int placed = 0, found = 0;
    std::string missing;
    for (const platform::RecordedText& text : texts) {
      const std::string word = FirstWord(text.text);
      if (word.empty() || text.inkRight <= text.inkLeft) continue;
      const double left = leftPoints + (text.x + text.inkLeft) * kx;
      const double middle = (text.y + (text.inkTop + text.inkBottom) / 2.0) * ky;
      ++placed;
      const PdfWord* match = nullptr;
      for (const PdfWord& candidate : words) {
        if (candidate.text.rfind(word, 0) != 0 || std::abs(candidate.xMin - left) > 1.0) continue;
        if (!std::isnan(top) && (top + middle < candidate.yMin || top + middle > candidate.yMax)) continue;
        match = &candidate;
        break;
      }
      if (match == nullptr) {
        missing += " '" + text.text + "'";
        continue;
      }
      if (std::isnan(top)) top = (match->yMin + match->yMax) / 2 - middle;
      ++found;
    }
    // pdftotext joins a text to the word before it when they stand close
    // (an index after its letter), which then hides it: three in four are
    // found as words of their own.
    EXPECT_GT(found, 3) << picture;
    EXPECT_GE(4 * found, 3 * placed) << picture << ": not found at their places:" << missing;
  }

  std::filesystem::path folder_;
  std::string pdf_;
};

TEST_F(PictureStepsPdf, ShortReportDrawsItsPicturesAsLinesAndText) {
  ASSERT_NO_FATAL_FAILURE(
      test_support::CalculateDesignCaseFile(KVT_SOURCE_DIR "/tests/design_cases/three_spans.case"));
  platform::SetState(kMainWindow, kShortReportOption, 1);
  platform::SetState(kMainWindow, kLongReportOption, 0);
  test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(pdf_));
  PrintReport();
  // The pictures' texts as drawn on the screen: the sketch as the last
  // calculation left it, the section from the loaded element's record.
  const std::vector<platform::RecordedText> sketch = TextsOf(kSystemSketchWidth, kSystemSketchHeight, [] {
    DrawStaticSystemInSession();
    DrawLoadsInSession();
  });
  std::vector<platform::RecordedText> section;
  WithLoadedSectionRemade([&section](const SectionPictureInput& picture) {
    section = TextsOf(int(CrossSectionDrawing.Width), int(CrossSectionDrawing.Height),
                      [&picture] { DrawCrossSectionInSession(picture); });
  });
  ASSERT_FALSE(sketch.empty());
  ASSERT_FALSE(section.empty());

  // pdfimages lists one image a line: page, number, type, width, height...
  // Only the header's logo is left as pixels.
  std::istringstream images(test_support::CommandOutput("pdfimages -list '" + pdf_ + "'"));
  std::string line;
  int listed = 0;
  while (std::getline(images, line)) {
    std::istringstream fields(line);
    int page = 0, number = 0, width = 0, height = 0;
    std::string type;
    if (!(fields >> page >> number >> type >> width >> height)) continue;
    ++listed;
    EXPECT_FALSE(width == 976 && (height == 336 || height == 396)) << line;
  }
  EXPECT_GT(listed, 0);

  // The printable area stands for the 21 cm x 29.7 cm sheet.
  const double pointsPerCmX = platform::PrinterPageWidth() / 600.0 * 72 / 21;
  const double pointsPerCmY = platform::PrinterPageHeight() / 600.0 * 72 / 29.7;
  double left = NAN;
  for (const PdfWord& word : test_support::PdfPageWords(pdf_, 1))
    if (std::isnan(left) && word.text == "System") left = word.xMin;
  ASSERT_FALSE(std::isnan(left)) << "no heading at x 2 cm";
  ExpectTextsPlaced(sketch, left, kSketchHeight, pointsPerCmX, pointsPerCmY, "sketch");
  ExpectTextsPlaced(section, left, kSectionHeight, pointsPerCmX, pointsPerCmY, "section");
}

}  // namespace
