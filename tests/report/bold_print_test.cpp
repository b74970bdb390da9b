// Bold text printed from the Tahoma faces: visibly heavier than the same
// words in the Normal font, and as wide as Tahoma Bold's advance widths make
// it (the widths the report's layouts were drawn for).
#include <gtest/gtest.h>

#include <QRawFont>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../app/project_fixture.h"
#include "common/app_state.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "report/report_fonts.h"
#include "report/report_output.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"

namespace {

const std::string kWarning = "ACHTUNG: Der Nachweis der Tragfähigkeit ist nicht erfüllt.";
constexpr int kDpi = 300;
constexpr double kPrinterDotsPerPoint = 600.0 / 72.0;  // printer pages are addressed at 600 dpi

struct Box {
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points
};

// The box of the words of `line` standing in a row on the page, one after
// the other; none when the line is not there.
std::optional<Box> LineBox(const std::vector<test_support::PdfWord>& words, const std::string& line) {
  std::vector<std::string> wanted;
  for (std::size_t from = 0; from < line.size();) {
    const std::size_t blank = std::min(line.find(' ', from), line.size());
    wanted.push_back(line.substr(from, blank - from));
    from = blank + 1;
  }
  for (std::size_t first = 0; first + wanted.size() <= words.size(); ++first) {
    bool all = true;
    for (std::size_t i = 0; i < wanted.size() && all; ++i) all = words[first + i].text == wanted[i];
    if (!all) continue;
    Box box{words[first].xMin, words[first].yMin, words[first].xMax, words[first].yMax};
    for (std::size_t i = 1; i < wanted.size(); ++i) {
      const test_support::PdfWord& word = words[first + i];
      box = {std::min(box.xMin, word.xMin), std::min(box.yMin, word.yMin), std::max(box.xMax, word.xMax),
             std::max(box.yMax, word.yMax)};
    }
    return box;
  }
  return std::nullopt;
}

// The ink within a box of a rasterised page, in fully black pixels; the box
// widened by a point each way for glyphs reaching past their advances.
double InkIn(const test_support::GreyPage& page, const Box& box) {
  const auto pixel = [](double points) { return int(points * kDpi / 72.0); };
  double ink = 0;
  for (int y = std::max(0, pixel(box.yMin - 1)); y < std::min(page.height, pixel(box.yMax + 1)); ++y)
    for (int x = std::max(0, pixel(box.xMin - 1)); x < std::min(page.width, pixel(box.xMax + 1)); ++x)
      ink += (255 - page.At(x, y)) / 255.0;
  return ink;
}

class BoldPrint : public project_test::ProjectFixture {
 protected:
  // Prints `text` alone in `font` of the report fonts to a PDF file at the
  // printer's units; returns the file.
  std::string PrintAlone(const std::string& text, platform::FontHandle ReportFontsRecord::*font) {
    const std::string pdf = PathOf("alone.pdf");
    dialogs_->Answer(report_test::PdfPrinter(pdf));
    EXPECT_TRUE(platform::ChoosePrinter("alone"));
    SetPrinterUnits();
    MakeReportFonts();
    EXPECT_TRUE(BeginReportPrintJob());
    platform::SetDrawFont(ReportState.Fonts.*font);
    platform::DrawText(600, 600, text);
    FinishReportPrintJob();
    return pdf;
  }
};

TEST_F(BoldPrint, TheFailureWarningIsHeavierThanNormalTextAndAsWideAsTahomaBoldMakesIt) {
  const std::string folder = platform::kTahomaFolder;
  ASSERT_TRUE(std::filesystem::exists(folder + "/tahomabd.ttf"))
      << "fonts-wine is missing; scripts/install-deps installs it";
  const std::vector<std::string> files = test_support::DesignCaseFiles();
  const auto failing = std::find_if(files.begin(), files.end(), [](const std::string& path) {
    return std::filesystem::path(path).filename() == "failing.case";
  });
  ASSERT_NE(failing, files.end());
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(*failing));

  const std::string report = PathOf("Decke.pdf");
  dialogs_->Answer(report_test::PdfPrinter(report));
  PrintReport();
  const std::string pages = test_support::PdfInfo(report, "Pages");
  ASSERT_NE(pages, "");
  std::optional<Box> bold;
  int page = 0;
  while (!bold && page < std::stoi(pages)) bold = LineBox(test_support::PdfPageWords(report, ++page), kWarning);
  ASSERT_TRUE(bold) << "the warning is not printed";
  const double boldInk = InkIn(test_support::RasterisePdfPage(report, page, kDpi), *bold);
  const double boldPoints = platform::FontPixelHeightOf(ReportState.Fonts.Bold) / kPrinterDotsPerPoint;
  ASSERT_EQ(platform::FontPixelHeightOf(ReportState.Fonts.Normal), platform::FontPixelHeightOf(ReportState.Fonts.Bold));

  const std::string alone = PrintAlone(kWarning, &ReportFontsRecord::Normal);
  const std::optional<Box> normal = LineBox(test_support::PdfPageWords(alone, 1), kWarning);
  ASSERT_TRUE(normal);
  const double normalInk = InkIn(test_support::RasterisePdfPage(alone, 1, kDpi), *normal);
  EXPECT_GE(boldInk, 1.3 * normalInk) << "bold " << boldInk << ", normal " << normalInk;

  // Tahoma Bold's advance widths, read from the font file as the package
  // ships it, in thousandths of the em, for the em the page uses.
  const QRawFont tahomaBold(QString::fromStdString(folder + "/tahomabd.ttf"), 1000.0, QFont::PreferNoHinting);
  ASSERT_TRUE(tahomaBold.isValid());
  const QList<quint32> glyphs = tahomaBold.glyphIndexesForString(QString::fromStdString(kWarning));
  double advances = 0;
  for (const QPointF& advance : tahomaBold.advancesForGlyphIndexes(glyphs)) advances += advance.x() / 1000 * boldPoints;
  EXPECT_NEAR(bold->xMax - bold->xMin, advances, 0.01 * advances);
}

}  // namespace
