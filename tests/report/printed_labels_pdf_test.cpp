// The labels of pictures printed to PDF, read back with poppler: on a
// printed diagram the index of "min M   = ..." keeps to its letter and clear
// of the "=" as on the screen, and in the diagram and in the short report's
// section picture the labels the screen draws in one font come out in one
// size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/moment_envelope.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/images.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/diagram_print.h"
#include "report/report_output.h"
#include "report_fixture.h"
#include "results/diagram_blocks.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using platform::RecordedText;
using test_support::BlankRuns;
using test_support::PdfWord;

constexpr int kDpi = 600;

// A picture's texts as the screen draws them, and the words of the page it
// was printed on.
struct PrintedPicture {
  std::vector<RecordedText> screen;
  std::vector<PdfWord> words;
  test_support::GreyPage page;  // at kDpi
  // Points of the page per picture pixel, and the picture's left edge on
  // the page in points.
  double pointsPerPixel = 0;
  double left = 0;
};

struct PrintedPictures {
  PrintedPicture diagram;  // the moment diagram's first block
  PrintedPicture section;  // page 1 of the short report
};

// The texts `draw` draws, on a recording of the picture's size.
void RecordTexts(PrintedPicture& picture, int width, int height, const std::function<void()>& draw) {
  EXPECT_TRUE(platform::StartDrawingRecording(width, height));
  draw();
  platform::StopDrawing();
  picture.screen = platform::LastRecording().pages.at(0).texts;
}

double LeftOfWord(const std::vector<PdfWord>& words, const std::string& text) {
  for (const PdfWord& word : words)
    if (word.text == text) return word.xMin;
  return NAN;
}

class PrintedLabelsPdf : public element_test::ElementTabFixture {
 protected:
  static const PrintedPictures& PrintedOnce();
};

// The three-span design case, its moment diagram printed alone and its
// short report, each read back: once for all checks of the process.
const PrintedPictures& PrintedLabelsPdf::PrintedOnce() {
  static PrintedPictures printed;
  static bool done = false;
  if (done) return printed;
  done = true;
  const std::filesystem::path folder = test_support::MakeTemporaryFolder("kvt-printed-labels");
  const std::string diagramPdf = (folder / "Diagramm.pdf").string();
  const std::string reportPdf = (folder / "Decke.pdf").string();
  test_support::CalculateDesignCaseFile(KVT_SOURCE_DIR "/tests/design_cases/three_spans.case");

  ComputeMomentEnvelope();
  void (*drawDiagram)() = [] {
    platform::SetDrawColor(230, 230, 230);
    platform::FillBox(0, 0, kDiagramCanvasWidth, kDiagramCanvasHeight);
    platform::SetDrawColor(0, 0, 0);
    DrawMomentBlock(1);
  };
  RecordTexts(printed.diagram, kDiagramCanvasWidth, kDiagramCanvasHeight, drawDiagram);
  EXPECT_TRUE(platform::StartDrawingImage(kDiagramCanvas));
  drawDiagram();
  platform::StopDrawing();
  test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(diagramPdf));
  PrintDiagram();
  // The printable area stands for the 21 cm x 29.7 cm sheet: measured on the
  // PDF printer just used, not on whatever printer a test before chose.
  const double pointsPerCm = platform::PrinterPageWidth() / 600.0 * 72 / 21;
  printed.diagram.words = test_support::PdfPageWords(diagramPdf, 1);
  printed.diagram.page = test_support::RasterisePdfPage(diagramPdf, 1, kDpi);
  // The canvas's box: 17.5 cm wide from x 1.8 cm, where the "Datei:" line
  // starts.
  printed.diagram.pointsPerPixel = 17.5 * pointsPerCm / kDiagramCanvasWidth;
  printed.diagram.left = LeftOfWord(printed.diagram.words, "Datei:");

  platform::SetState(kMainWindow, kShortReportOption, 1);
  platform::SetState(kMainWindow, kLongReportOption, 0);
  test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(reportPdf));
  PrintReport();
  printed.section.words = test_support::PdfPageWords(reportPdf, 1);
  // The section's box: 17 cm wide from x 2 cm, where the headings start.
  printed.section.pointsPerPixel = 17.0 * pointsPerCm / CrossSectionDrawing.Width;
  printed.section.left = LeftOfWord(printed.section.words, "System");
  WithLoadedSectionRemade([](const SectionPictureInput& picture) {
    RecordTexts(printed.section, int(CrossSectionDrawing.Width), int(CrossSectionDrawing.Height),
                [&picture] { DrawCrossSectionInSession(picture); });
  });
  std::filesystem::remove_all(folder);
  return printed;
}

// Each screen text that begins a word of the page, with that word: found
// at its letters' left edge scaled (within a point) and, for the picture's
// top taken as most of them agree on it, at its letters' height.
std::vector<std::pair<const RecordedText*, const PdfWord*>> WordsOf(const PrintedPicture& picture) {
  const auto leftOf = [&picture](const RecordedText& text) {
    return picture.left + (text.x + text.inkLeft) * picture.pointsPerPixel;
  };
  const auto middleOf = [&picture](const RecordedText& text) {
    return (text.y + (text.inkTop + text.inkBottom) / 2.0) * picture.pointsPerPixel;
  };
  const auto candidates = [&](const RecordedText& text) {
    std::vector<const PdfWord*> found;
    // As pdftotext splits it.
    const std::string first = text.text.substr(0, text.text.find(' '));
    if (first.empty() || text.inkRight <= text.inkLeft) return found;
    for (const PdfWord& word : picture.words)
      if (word.text.rfind(first, 0) == 0 && std::abs(word.xMin - leftOf(text)) < 1.0) found.push_back(&word);
    return found;
  };
  // The picture's top as the most texts have it, to the tenth of a point.
  std::map<long, int> tops;
  for (const RecordedText& text : picture.screen)
    for (const PdfWord* word : candidates(text))
      ++tops[std::lround(((word->yMin + word->yMax) / 2 - middleOf(text)) * 10)];
  std::vector<std::pair<const RecordedText*, const PdfWord*>> matched;
  if (tops.empty()) return matched;
  const double top =
      std::max_element(tops.begin(), tops.end(), [](auto& a, auto& b) { return a.second < b.second; })->first / 10.0;
  for (const RecordedText& text : picture.screen)
    for (const PdfWord* word : candidates(text))
      if (top + middleOf(text) >= word->yMin && top + middleOf(text) <= word->yMax) {
        matched.emplace_back(&text, word);
        break;
      }
  return matched;
}

// The extremes lines of the printed moment diagram: the "d" after the "M"
// as near to it and as clear of the "=" as on the screen, scaled, and as
// large against the "M".
TEST_F(PrintedLabelsPdf, ExtremesIndexKeepsToItsLetter) {
  const PrintedPicture& diagram = PrintedOnce().diagram;
  ASSERT_FALSE(std::isnan(diagram.left)) << "no \"Datei:\" line";
  int lines = 0;
  for (const auto& [text, word] : WordsOf(diagram)) {
    if (word->text != "min" && word->text != "max") continue;
    // The words of its line to the right of it, in order.
    std::vector<const PdfWord*> line;
    for (const PdfWord& other : diagram.words)
      if (other.xMin > word->xMax && std::abs(other.yMax - word->yMax) < 3) line.push_back(&other);
    std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->xMin < b->xMin; });
    ASSERT_GE(line.size(), 3u) << text->text;
    const PdfWord &letter = *line[0], &index = *line[1], &sign = *line[2];
    ASSERT_EQ(letter.text, "M") << text->text;
    ASSERT_EQ(index.text, "d") << text->text;
    ASSERT_EQ(sign.text, "=") << text->text;
    const RecordedText* sub = nullptr;
    for (const RecordedText& other : diagram.screen)
      if (other.text == "d" && other.x > text->x && other.x < text->x + text->width) sub = &other;
    ASSERT_NE(sub, nullptr) << text->text;
    // The blanks between the "M", the "d" and the "=": on the screen in the
    // canvas's pixels, on paper in the page's, from the "M"'s start to the
    // "="'s end, over the rows of both texts.
    const int top = std::min(text->y + text->inkTop, sub->y + sub->inkTop);
    const int bottom = std::max(text->y + text->inkBottom, sub->y + sub->inkBottom) - 1;
    const std::vector<int> screen = BlankRuns(
        text->x + platform::TextWidthIn(UiFonts.Arial12, "min "),
        text->x + platform::TextWidthIn(UiFonts.Arial12, "min M   =") - 1, top, bottom,
        [](int x, int y) { return (platform::ImagePixel(kDiagramCanvas, x, y) & 0xFF) < 128; });
    const double pixelsPerPoint = kDpi / 72.0;
    const test_support::GreyPage& page = diagram.page;
    const std::vector<int> paper = BlankRuns(
        int(letter.xMin * pixelsPerPoint), int(sign.xMax * pixelsPerPoint),
        int(std::min(letter.yMin, index.yMin) * pixelsPerPoint), int(std::max(letter.yMax, index.yMax) * pixelsPerPoint),
        [&page](int x, int y) { return page.At(x, y) < 128; });
    ASSERT_EQ(screen.size(), 2u) << text->text;
    ASSERT_GE(paper.size(), 2u) << text->text;
    // Paper pixels per screen pixel.
    const double scale = diagram.pointsPerPixel * pixelsPerPoint;
    EXPECT_GE(paper[0], 0.85 * screen[0] * scale) << text->text << ": M to d";
    EXPECT_GE(paper[1], 0.85 * screen[1] * scale) << text->text << ": d to =";
    const double onScreen = double(sub->pixelHeight) / text->pixelHeight;
    EXPECT_NEAR((index.yMax - index.yMin) / (letter.yMax - letter.yMin), onScreen, 0.04 * onScreen) << text->text;
    ++lines;
  }
  EXPECT_EQ(lines, 2);
}

// Labels drawn in one font on the screen are one size on paper, in the
// diagram and in the section picture.
TEST_F(PrintedLabelsPdf, LabelsOfOneFontComeOutInOneSize) {
  const PrintedPictures& printed = PrintedOnce();
  for (const auto& [name, picture] : {std::pair{"diagram", &printed.diagram}, {"section", &printed.section}}) {
    ASSERT_FALSE(std::isnan(picture->left)) << name;
    std::map<std::tuple<std::string, int, bool>, std::vector<const PdfWord*>> kinds;
    const auto matched = WordsOf(*picture);
    EXPECT_GE(matched.size(), 4u) << name;
    for (const auto& [text, word] : matched) kinds[{text->face, text->pixelHeight, text->bold}].push_back(word);
    int compared = 0;
    for (const auto& [kind, words] : kinds) {
      const auto height = [](const PdfWord* word) { return word->yMax - word->yMin; };
      const auto [low, high] = std::minmax_element(words.begin(), words.end(),
                                                   [&](auto* a, auto* b) { return height(a) < height(b); });
      EXPECT_NEAR(height(*low), height(*high), 0.01) << name << ": '" << (*low)->text << "' and '" << (*high)->text
                                                     << "' of " << std::get<0>(kind) << " " << std::get<1>(kind);
      compared += words.size() > 1;
    }
    EXPECT_GT(compared, 0) << name;
  }
}

}  // namespace
