// The moment diagram of four spans with both cantilevers, printed to a PDF
// file once for the whole suite and read back from the file's drawing
// operations: the curve plotted pixel by pixel on the screen is drawn on
// paper as lines through the pixels' middles, not as thousands of squares.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/design_results.h"
#include "app/analysis_window.h"
#include "app/screen_layout.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "report/diagram_print.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/started_main_window.h"
#include "support/temporary_folder.h"
#include "support/tight_systems.h"
#include "support/user_actions.h"

namespace {

constexpr int kBlue = 0x0000FF;
constexpr int kRed = 0xFF0000;
constexpr int kGrey = 0xE6E6E6;

// What a page's drawing operations paint, in the page's own coordinates:
// filled rectangles and stroked polylines with their colours (0xRRGGBB) and
// the pen they were stroked with.
struct PdfFill {
  QRectF box;
  int colour = 0;
  QRectF clip;  // the bounds of the clip in force; empty: none
};
struct PdfStroke {
  std::vector<QPointF> points;
  int colour = 0;
  double width = 0;
  int cap = 0, join = 0;  // 1: round
};
struct PdfDrawing {
  std::vector<PdfFill> fills;
  std::vector<PdfStroke> strokes;
};

int ColourOf(const std::vector<double>& operands) {
  if (operands.size() < 3) return -1;
  int colour = 0;
  for (size_t i = operands.size() - 3; i < operands.size(); ++i)
    colour = colour * 256 + int(std::lround(operands[i] * 255));
  return colour;
}

// The content streams' operators that draw rectangles and lines: "re" with
// "f", "m" and "l" with "S", the colours (as RGB or in the page's colour
// space), the pen's width, cap and join, and the clip paths ("W") with the
// states saved and restored about them ("q", "Q").
void ReadOperations(const std::string& content, PdfDrawing& drawing) {
  std::istringstream words(content);
  std::string word;
  std::vector<double> operands;
  std::vector<QRectF> boxes;
  std::vector<std::vector<QPointF>> lines;
  int fill = 0, stroke = 0, cap = 0, join = 0;
  double width = 1;
  QRectF clip;
  std::vector<QRectF> saved;
  while (words >> word) {
    char* end = nullptr;
    const double number = std::strtod(word.c_str(), &end);
    if (end != word.c_str() && *end == '\0') {
      operands.push_back(number);
      continue;
    }
    const size_t n = operands.size();
    if (word == "rg" || word == "scn") fill = ColourOf(operands);
    else if (word == "RG" || word == "SCN") stroke = ColourOf(operands);
    else if (word == "w" && n >= 1) width = operands[n - 1];
    else if (word == "J" && n >= 1) cap = int(operands[n - 1]);
    else if (word == "j" && n >= 1) join = int(operands[n - 1]);
    else if (word == "re" && n >= 4)
      boxes.emplace_back(operands[n - 4], operands[n - 3], operands[n - 2], operands[n - 1]);
    else if (word == "m" && n >= 2) lines.push_back({QPointF(operands[n - 2], operands[n - 1])});
    else if (word == "l" && n >= 2 && !lines.empty()) lines.back().emplace_back(operands[n - 2], operands[n - 1]);
    else if (word == "q") saved.push_back(clip);
    else if (word == "Q" && !saved.empty()) clip = saved.back(), saved.pop_back();
    else if (word == "W" || word == "W*") {
      clip = QRectF();
      for (const QRectF& box : boxes) clip |= box.normalized();
      for (const std::vector<QPointF>& line : lines)
        clip |= QPolygonF(QList<QPointF>(line.begin(), line.end())).boundingRect();
    } else if (word == "f" || word == "f*") {
      for (const QRectF& box : boxes) drawing.fills.push_back({box.normalized(), fill, clip});
    } else if (word == "S") {
      for (std::vector<QPointF>& line : lines) drawing.strokes.push_back({std::move(line), stroke, width, cap, join});
    }
    if (word == "f" || word == "f*" || word == "S" || word == "n" || word == "B" || word == "b") {
      boxes.clear();
      lines.clear();
    }
    operands.clear();
  }
}

// Every stream of the file that inflates to drawing operations.
PdfDrawing ReadPdfDrawing(const std::string& path) {
  PdfDrawing drawing;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return drawing;
  const QByteArray bytes = file.readAll();
  for (qsizetype at = bytes.indexOf("stream"); at >= 0; at = bytes.indexOf("stream", at)) {
    qsizetype start = at + 6;
    if (start < bytes.size() && bytes[start] == '\r') ++start;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
    const qsizetype stop = bytes.indexOf("endstream", start);
    if (stop < 0) break;
    const qsizetype dictionary = bytes.lastIndexOf("<<", at);
    const bool flate = bytes.mid(dictionary, at - dictionary).contains("/FlateDecode");
    at = stop + 9;
    if (!flate) continue;
    // qUncompress reads the inflated size first; it grows its buffer when
    // that is too small.
    QByteArray packed(4, '\0');
    qToBigEndian<quint32>(quint32(16 * (stop - start)), packed.data());
    packed += bytes.mid(start, stop - start);
    const QByteArray content = qUncompress(packed);
    if (!content.contains(" re\n") && !content.contains(" l\n")) continue;
    ReadOperations(content.toStdString(), drawing);
  }
  return drawing;
}

// A pixel of the canvas and its colour.
using CanvasPixel = std::tuple<int, int, int>;

// Printed once for all tests of the suite: the file, its drawing read back,
// the canvas's box on the page and the curve's pixels as the screen shows
// them.
class PrintedDiagramPdf : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = test_support::MakeTemporaryFolder("kvt-printed-diagram");
    ASSERT_FALSE(folder_.empty());
    pdf_ = folder_ + "/Diagramm.pdf";
    bool built = false;
    test_support::ScriptedDialogHost& dialogs = test_support::StartMainWindow(built);
    ASSERT_TRUE(built);
    const auto system = std::find_if(test_support::kTightSystems.begin(), test_support::kTightSystems.end(),
                                     [](const auto& s) { return std::string(s.name) == "FourSpansBothCantilevers"; });
    ASSERT_NE(system, test_support::kTightSystems.end());
    test_support::EnterAndCalculate(test_support::TightCase(*system));
    ASSERT_EQ(CalculationState.AnalysisDone, 1) << "the calculation did not run";
    ReadDesktopSize();  // as start-up does: the window opens on a large screen only
    platform::SetState(kMainWindow, kGraphicsCheck, 1);
    OpenAnalysisWindow();
    ASSERT_TRUE(platform::WindowExists(kAnalysisWindow));
    for (int y = 0; y < kDiagramCanvasHeight; ++y)
      for (int x = 0; x < kDiagramCanvasWidth; ++x) {
        const int colour = platform::ImagePixel(kDiagramCanvas, x, y);
        if (colour == kBlue || colour == kRed) curve_.insert({x, y, colour});
        if (colour == kGrey) grey_.insert({x, y});
      }
    dialogs.Answer(report_test::PdfPrinter(pdf_));
    PrintDiagram();
    platform::CloseWindow(kAnalysisWindow);
    platform::CloseWindow(kMainWindow);
    test_support::TakeAllEvents();
    drawing_ = ReadPdfDrawing(pdf_);
    // The canvas is cleared grey over all of it (and beyond) first, clipped
    // to its box on the page.
    for (const PdfFill& fill : drawing_.fills)
      if (fill.colour == kGrey && fill.box.contains(fill.clip) && canvas_.isEmpty()) canvas_ = fill.clip;
    ASSERT_FALSE(canvas_.isEmpty()) << "no grey canvas among " << drawing_.fills.size() << " fills";
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // A point of the page in canvas pixels.
  static QPointF OnCanvas(QPointF point) {
    return {(point.x() - canvas_.left()) * kDiagramCanvasWidth / canvas_.width(),
            (point.y() - canvas_.top()) * kDiagramCanvasHeight / canvas_.height()};
  }
  static bool CurveColour(int colour) { return colour == kBlue || colour == kRed; }

  static inline std::string folder_;
  static inline std::string pdf_;
  static inline std::set<CanvasPixel> curve_;  // the canvas's blue and red pixels
  static inline std::set<std::pair<int, int>> grey_;  // and its bare background
  static inline PdfDrawing drawing_;
  static inline QRectF canvas_;
};

// No two squares of the curve's colours touch: every run of plotted pixels
// became a line; only pixels without a neighbour stay squares.
TEST_F(PrintedDiagramPdf, CurveIsDrawnAsLines) {
  ASSERT_GT(curve_.size(), 1000u);
  std::set<std::pair<int, int>> squares;
  for (const PdfFill& fill : drawing_.fills) {
    if (!CurveColour(fill.colour)) continue;
    const QPointF corner = OnCanvas(fill.box.topLeft());
    squares.insert({int(std::floor(corner.x() + 0.5)), int(std::floor(corner.y() + 0.5))});
  }
  int touching = 0;
  for (const auto& [x, y] : squares)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) touching += (dx != 0 || dy != 0) && squares.count({x + dx, y + dy}) > 0;
  EXPECT_EQ(touching, 0) << squares.size() << " squares of the curve's colours";
  int curveLines = 0;
  for (const PdfStroke& stroke : drawing_.strokes) curveLines += CurveColour(stroke.colour);
  EXPECT_GT(curveLines, 0);
}

// The curve's lines run from pixel middle to pixel middle along the
// pixels of their colour on the screen, a pixel wide, with round ends and
// joins; with the squares left they cover every pixel of the curve and
// none that the screen leaves bare.
TEST_F(PrintedDiagramPdf, CurveLinesRunThroughThePixelsMiddles) {
  const double pixelWidth = std::min(canvas_.width() / kDiagramCanvasWidth, canvas_.height() / kDiagramCanvasHeight);
  std::set<CanvasPixel> drawn;
  for (const PdfFill& fill : drawing_.fills) {
    if (!CurveColour(fill.colour)) continue;
    const QPointF middle = OnCanvas(fill.box.center());
    drawn.insert({int(std::floor(middle.x())), int(std::floor(middle.y())), fill.colour});
  }
  int off = 0;
  for (const PdfStroke& stroke : drawing_.strokes) {
    if (!CurveColour(stroke.colour)) continue;
    EXPECT_NEAR(stroke.width, pixelWidth, 0.01 * pixelWidth);
    EXPECT_EQ(stroke.cap, 1);
    EXPECT_EQ(stroke.join, 1);
    QPoint last;
    for (size_t i = 0; i < stroke.points.size(); ++i) {
      const QPointF at = OnCanvas(stroke.points[i]) - QPointF(0.5, 0.5);
      const QPoint pixel(int(std::lround(at.x())), int(std::lround(at.y())));
      if (std::abs(at.x() - pixel.x()) > 0.01 || std::abs(at.y() - pixel.y()) > 0.01) {
        if (off++ < 5) ADD_FAILURE() << "a corner at " << at.x() << "," << at.y() << " is no pixel's middle";
        continue;
      }
      // Along one of the eight directions, pixel by pixel.
      if (i > 0) {
        const QPoint way = pixel - last;
        const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
        ASSERT_TRUE(way.x() == 0 || way.y() == 0 || std::abs(way.x()) == std::abs(way.y()))
            << "from " << last.x() << "," << last.y() << " to " << pixel.x() << "," << pixel.y();
        for (int k = 1; k < steps; ++k)
          drawn.insert({last.x() + way.x() * k / steps, last.y() + way.y() * k / steps, stroke.colour});
      }
      drawn.insert({pixel.x(), pixel.y(), stroke.colour});
      last = pixel;
    }
  }
  std::vector<CanvasPixel> lost, added;
  std::set_difference(curve_.begin(), curve_.end(), drawn.begin(), drawn.end(), std::back_inserter(lost));
  // Where the screen shows a curve pixel of the other colour or bare
  // background (not where a later text or line covers the curve).
  for (const auto& [x, y, colour] : drawn)
    if (grey_.count({x, y}) > 0 || curve_.count({x, y, colour == kBlue ? kRed : kBlue}) > 0)
      added.push_back({x, y, colour});
  EXPECT_TRUE(lost.empty()) << lost.size() << " pixels of the curve not drawn, the first at "
                            << std::get<0>(lost.front()) << "," << std::get<1>(lost.front());
  EXPECT_TRUE(added.empty()) << added.size() << " pixels drawn that the screen does not show, the first at "
                             << std::get<0>(added.front()) << "," << std::get<1>(added.front());
}

}  // namespace
