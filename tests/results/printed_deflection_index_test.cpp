// The deflection diagram's variant 5 under EC printed alone to PDF, read
// back with poppler: its labels' index "net,fin", drawn into the blanks
// between the "w" and the "=", keeps the screen's gaps to both in the
// picture's proportion, as the shorter indices of the other diagrams do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/picture_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/drawing.h"
#include "platform/images.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/diagram_print.h"
#include "report/report_fixture.h"
#include "results/diagram_blocks.h"
#include "serviceability/deflection_envelope.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using platform::RecordedText;
using test_support::BlankRuns;
using test_support::PdfWord;

constexpr int kDpi = 600;
constexpr const char* kIndex = "net,fin";

// The screen's texts, the page's words and pixels, and the page's pixels per
// picture pixel.
struct PrintedVariant {
  std::vector<RecordedText> screen;
  std::vector<PdfWord> words;
  test_support::GreyPage page;
  double pagePixelsPerPixel = 0;
};

class PrintedDeflectionIndex : public element_test::ElementTabFixture {
 protected:
  static const PrintedVariant& PrintedOnce();
};

// The three-span design case (EC), its deflection variant 5 drawn on the
// canvas, recorded and printed: once for all checks of the process.
const PrintedVariant& PrintedDeflectionIndex::PrintedOnce() {
  static PrintedVariant printed;
  static bool done = false;
  if (done) return printed;
  done = true;
  const std::filesystem::path folder = test_support::MakeTemporaryFolder("kvt-printed-deflection");
  const std::string pdf = (folder / "Diagramm.pdf").string();
  test_support::CalculateDesignCaseFile(KVT_SOURCE_DIR "/tests/design_cases/three_spans.case");
  ComputeDeflectionEnvelope();
  void (*draw)() = [] {
    platform::SetDrawColor(230, 230, 230);
    platform::FillBox(0, 0, kDiagramCanvasWidth, kDiagramCanvasHeight);
    platform::SetDrawColor(0, 0, 0);
    DrawDeflectionBlock(5);
  };
  EXPECT_TRUE(platform::StartDrawingRecording(kDiagramCanvasWidth, kDiagramCanvasHeight));
  draw();
  platform::StopDrawing();
  printed.screen = platform::LastRecording().pages.at(0).texts;
  EXPECT_TRUE(platform::StartDrawingImage(kDiagramCanvas));
  draw();
  platform::StopDrawing();
  ClearDeflectionEnvelope();
  test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(pdf));
  PrintDiagram();
  printed.words = test_support::PdfPageWords(pdf, 1);
  printed.page = test_support::RasterisePdfPage(pdf, 1, kDpi);
  // The canvas prints 17.5 cm wide on the 21 cm sheet the printable area
  // stands for.
  const double pagePixelsPerCm = platform::PrinterPageWidth() / 600.0 * kDpi / 21;
  printed.pagePixelsPerPixel = 17.5 * pagePixelsPerCm / kDiagramCanvasWidth;
  std::filesystem::remove_all(folder);
  return printed;
}

// Both labels, "min w         = ..." and "max w         = ...": the blank
// columns from the "w" to the index and from the index to the "=" are on
// paper as on the screen, scaled to the page (no narrower), and in the
// screen's proportion to each other. The index's own letters have blanks
// between them; the first run and the last are its gaps.
TEST_F(PrintedDeflectionIndex, NetFinKeepsTheScreensGapsToItsLetters) {
  const PrintedVariant& printed = PrintedOnce();
  int lines = 0;
  for (const RecordedText& line : printed.screen) {
    if (line.text.rfind("min w ", 0) != 0 && line.text.rfind("max w ", 0) != 0) continue;
    const RecordedText* index = nullptr;
    for (const RecordedText& text : printed.screen)
      if (text.text == kIndex && text.x > line.x && text.x < line.x + line.width) index = &text;
    ASSERT_NE(index, nullptr) << line.text;
    // On the screen: the canvas's columns from the "w" to the "=", over the
    // rows of both texts.
    const int top = std::min(line.y + line.inkTop, index->y + index->inkTop);
    const int bottom = std::max(line.y + line.inkBottom, index->y + index->inkBottom) - 1;
    const std::vector<int> screen =
        BlankRuns(line.x + platform::TextWidthIn(UiFonts.Arial12, line.text.substr(0, 4)),
                  line.x + platform::TextWidthIn(UiFonts.Arial12, line.text.substr(0, line.text.find('=') + 1)) - 1,
                  top, bottom, [](int x, int y) { return (platform::ImagePixel(kDiagramCanvas, x, y) & 0xFF) < 128; });
    ASSERT_GE(screen.size(), 2u) << line.text;

    // On paper: the words of the line that starts with the same word, from
    // the one that starts with the "w" (the index may join it) to the "=".
    const std::string opening = line.text.substr(0, 3);
    std::vector<const PdfWord*> words;
    for (const PdfWord& word : printed.words)
      if (word.text == opening)
        for (const PdfWord& other : printed.words)
          if (other.xMin > word.xMax && std::abs(other.yMax - word.yMax) < 3) words.push_back(&other);
    std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->xMin < b->xMin; });
    const auto sign = std::find_if(words.begin(), words.end(), [](auto* word) { return word->text == "="; });
    ASSERT_TRUE(!words.empty() && words.front()->text.front() == 'w' && sign != words.end()) << line.text;
    const double perPoint = kDpi / 72.0;
    double wordsTop = words.front()->yMin, wordsBottom = words.front()->yMax;
    for (auto word = words.begin(); word != sign; ++word)
      wordsTop = std::min(wordsTop, (*word)->yMin), wordsBottom = std::max(wordsBottom, (*word)->yMax);
    const test_support::GreyPage& page = printed.page;
    const std::vector<int> paper =
        BlankRuns(int(std::floor(words.front()->xMin * perPoint)) - 1, int(std::ceil((*sign)->xMax * perPoint)),
                  int(wordsTop * perPoint), int(std::ceil(wordsBottom * perPoint)),
                  [&page](int x, int y) { return page.At(x, y) < 128; });
    ASSERT_GE(paper.size(), 2u) << line.text;

    // Paper pixels per screen pixel; the gaps as printed, in points.
    const double scale = printed.pagePixelsPerPixel;
    const std::string printedGaps = line.text + ": " + std::to_string(paper.front() / perPoint) + " pt and " +
                                    std::to_string(paper.back() / perPoint) + " pt";
    EXPECT_GE(paper.front(), 0.85 * screen.front() * scale) << printedGaps << ": w to " << kIndex;
    EXPECT_GE(paper.back(), 0.85 * screen.back() * scale) << printedGaps << ": " << kIndex << " to =";
    EXPECT_NEAR(double(paper.front()) / paper.back(), double(screen.front()) / screen.back(),
                0.15 * screen.front() / screen.back())
        << printedGaps << " against " << screen.front() << " px and " << screen.back() << " px on the screen";
    ++lines;
  }
  EXPECT_EQ(lines, 2);
}

}  // namespace
