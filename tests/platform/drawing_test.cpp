#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "platform/drawing.h"
#include "platform/drawing_coordinates.h"
#include "platform/drawing_session.h"
#include "platform/qt_bridge.h"
#include "support/temporary_folder.h"

namespace {

using platform::PenStyle;
using Pixels = std::set<std::pair<int, int>>;

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;

// A black image drawn on in white; the images and the session are released
// after each test.
class DrawingTest : public ::testing::Test {
 protected:
  static constexpr int kImage = 900;
  static constexpr int kOther = 901;

  void Start(int width = 20, int height = 5) {
    ASSERT_TRUE(platform::CreateImage(kImage, width, height));
    ASSERT_TRUE(platform::StartDrawingImage(kImage));
    platform::SetDrawColor(255, 255, 255);
  }
  void TearDown() override {
    platform::StopDrawing();
    platform::FreeImage(kImage);
    platform::FreeImage(kOther);
  }
  static Pixels Lit(int image = kImage) {
    Pixels lit;
    for (int y = 0; y < platform::ImageHeight(image); ++y)
      for (int x = 0; x < platform::ImageWidth(image); ++x)
        if (platform::ImagePixel(image, x, y) != kBlack) lit.insert({x, y});
    return lit;
  }
  static Pixels Rect(int left, int top, int right, int bottom) {
    Pixels pixels;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) pixels.insert({x, y});
    return pixels;
  }
};

TEST(PixelCoordinate, RoundsHalvesToEvenAfterClamping) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int pixel;
  };
  const Case cases[] = {
      {2.5, 2},   {3.5, 4},       {-2.5, -2},  {-3.5, -4},          {0.4999, 0},
      {-0.5, 0},  {7.51, 8},      {1e300, 10000000}, {-1e300, -10000000}, {inf, 10000000},
      {-inf, -10000000}, {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::PixelCoordinate(c.value), c.pixel) << c.value;
}

TEST_F(DrawingTest, LineFromOriginLeavesOutItsLastPixel) {
  Start();
  platform::DrawLine(0, 0, 10, 0);
  EXPECT_EQ(Lit(), Rect(0, 0, 9, 0));
}

// In every direction the first pixel is drawn and the last is not; lines
// between two points draw both.
TEST_F(DrawingTest, LinesKeepTheirFirstPixelInEveryDirection) {
  struct Case {
    int x, y, dx, dy;
  };
  const Case cases[] = {
      {2, 5, 10, 0}, {12, 5, -10, 0}, {6, 1, 0, 8},  {6, 9, 0, -8},
      {3, 2, 5, 5},  {8, 7, -5, -5},  {3, 7, 5, -5}, {8, 2, -5, 5},
  };
  for (const Case& c : cases) {
    const int steps = std::max(std::abs(c.dx), std::abs(c.dy));
    const int sx = (c.dx > 0) - (c.dx < 0);
    const int sy = (c.dy > 0) - (c.dy < 0);
    Pixels withoutLast;
    for (int i = 0; i < steps; ++i) withoutLast.insert({c.x + i * sx, c.y + i * sy});
    Pixels withLast = withoutLast;
    withLast.insert({c.x + c.dx, c.y + c.dy});

    Start(20, 12);
    platform::DrawLine(c.x, c.y, c.dx, c.dy);
    EXPECT_EQ(Lit(), withoutLast) << "DrawLine " << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
    platform::StopDrawing();

    Start(20, 12);
    platform::DrawLineTo(c.x, c.y, c.x + c.dx, c.y + c.dy);
    EXPECT_EQ(Lit(), withLast) << "DrawLineTo " << c.x << "," << c.y << " by " << c.dx << "," << c.dy;
    platform::StopDrawing();
  }
}

// Slanted lines: one pixel per step along the longer axis, the first end in,
// the last out.
TEST_F(DrawingTest, SlantedLinesHaveOnePixelPerStepAndTheRightEnds) {
  struct Case {
    int x, y, dx, dy;
  };
  const Case cases[] = {{3, 4, 12, 5}, {15, 9, -12, -5}, {2, 10, 5, -9}, {9, 1, -4, 10}};
  for (const Case& c : cases) {
    Start(20, 12);
    platform::DrawLine(c.x, c.y, c.dx, c.dy);
    const Pixels lit = Lit();
    EXPECT_EQ(int(lit.size()), std::max(std::abs(c.dx), std::abs(c.dy))) << c.x << "," << c.y;
    EXPECT_TRUE(lit.count({c.x, c.y})) << c.x << "," << c.y;
    EXPECT_FALSE(lit.count({c.x + c.dx, c.y + c.dy})) << c.x << "," << c.y;
    platform::StopDrawing();
  }
}

TEST_F(DrawingTest, LineOfNoLengthDrawsNothingButAPointToItselfIsOnePixel) {
  Start();
  platform::DrawLine(4, 2, 0, 0);
  EXPECT_TRUE(Lit().empty());
  platform::DrawLineTo(4, 2, 4, 2);
  EXPECT_EQ(Lit(), Rect(4, 2, 4, 2));
}

TEST_F(DrawingTest, WidePenIsCentredOnTheLine) {
  Start(20, 12);
  platform::SetPen(PenStyle::Solid, 3);
  platform::DrawLine(2, 5, 10, 0);
  EXPECT_EQ(Lit(), Rect(2, 4, 11, 6));
}

TEST_F(DrawingTest, DashedPenLeavesGaps) {
  Start();
  platform::SetPen(PenStyle::Dash, 1);
  platform::DrawLine(0, 2, 20, 0);
  const Pixels lit = Lit();
  EXPECT_TRUE(lit.count({0, 2}));
  EXPECT_GT(lit.size(), 8u);
  EXPECT_LT(lit.size(), 18u);
  for (const auto& [x, y] : lit) EXPECT_EQ(y, 2);
}

// Boxes cover x..x+w-1 and y..y+h-1, negative sizes extend up and left,
// coordinates round halves to even, and the image clips.
TEST_F(DrawingTest, FilledBoxesCoverExactlyTheirPixels) {
  struct Case {
    double x, y, w, h;
    Pixels covered;
  };
  const Case cases[] = {
      {2, 1, 3, 2, Rect(2, 1, 4, 2)},  // six pixels
      {1, 4, 3, -2, Rect(1, 2, 3, 3)},
      {6, 3, -4, -2, Rect(2, 1, 5, 2)},
      {2.5, 0, 1, 1, Rect(2, 0, 2, 0)},
      {3.5, 0, 1, 1, Rect(4, 0, 4, 0)},
      {0, 0, 2.5, 1.5, Rect(0, 0, 1, 1)},
      {18, 3, 5, 5, Rect(18, 3, 19, 4)},
      {-2, -2, 3, 3, Rect(0, 0, 0, 0)},
      {5, 1, 0, 3, {}},
      {5, 1, 3, 0, {}},
      {std::nan(""), std::nan(""), 3, 1, Rect(0, 0, 2, 0)},
      {-1e300, 0, 1e300, 1, {}},
  };
  for (const Case& c : cases) {
    Start();
    platform::FillBox(c.x, c.y, c.w, c.h);
    EXPECT_EQ(Lit(), c.covered) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    platform::StopDrawing();
  }
}

TEST_F(DrawingTest, OutlineBoxDrawsTheBorderOfTheFilledBox) {
  struct Case {
    double x, y, w, h;
    Pixels border;
  };
  Pixels ring = Rect(2, 1, 6, 3);
  for (const auto& inner : Rect(3, 2, 5, 2)) ring.erase(inner);
  const Case cases[] = {
      {2, 1, 5, 3, ring},
      {7, 4, -5, -3, ring},
      {4, 1, 1, 3, Rect(4, 1, 4, 3)},
      {4, 1, 0, 3, {}},
  };
  for (const Case& c : cases) {
    Start();
    platform::OutlineBox(c.x, c.y, c.w, c.h);
    EXPECT_EQ(Lit(), c.border) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    platform::StopDrawing();
  }
}

TEST_F(DrawingTest, HugeAndNonFiniteLineEndsAreClampedToTheImage) {
  const double inf = std::numeric_limits<double>::infinity();
  Start();
  platform::DrawLine(0, 1, inf, 0);
  platform::DrawLineTo(-inf, 3, 1e300, 3);
  platform::DrawLine(19, 0, -1e300, 0);
  platform::SetPen(PenStyle::Dash, 1);
  platform::DrawLine(std::nan(""), 4, 1e9, 0);
  const Pixels lit = Lit();
  EXPECT_EQ(std::count_if(lit.begin(), lit.end(), [](auto p) { return p.second == 0; }), 20);
  EXPECT_EQ(std::count_if(lit.begin(), lit.end(), [](auto p) { return p.second == 1; }), 20);
  EXPECT_EQ(std::count_if(lit.begin(), lit.end(), [](auto p) { return p.second == 3; }), 20);
  EXPECT_TRUE(lit.count({0, 4}));
}

TEST_F(DrawingTest, PixelIgnoresThePenWidth) {
  Start();
  platform::SetPen(PenStyle::Solid, 5);
  platform::DrawPixel(7.5, 2.5);
  EXPECT_EQ(Lit(), Rect(8, 2, 8, 2));
}

TEST_F(DrawingTest, NewSessionStartsBlackWithAThinSolidPen) {
  Start();
  platform::FillBox(0, 0, 20, 5);
  platform::SetPen(PenStyle::Dash, 3);
  platform::StopDrawing();
  ASSERT_TRUE(platform::StartDrawingImage(kImage));
  platform::DrawLine(0, 2, 20, 0);
  for (int x = 0; x < 20; ++x) {
    EXPECT_EQ(platform::ImagePixel(kImage, x, 2), kBlack) << x;
    EXPECT_EQ(platform::ImagePixel(kImage, x, 1), kWhite) << x;
  }
}

TEST_F(DrawingTest, FailedStartDrawsNothingUntilTheNextGoodStart) {
  Start();
  EXPECT_FALSE(platform::StartDrawingImage(kOther));  // no such image
  EXPECT_FALSE(platform::DrawingActive());
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, 20, 5);
  EXPECT_TRUE(Lit().empty());

  ASSERT_TRUE(platform::CreateImage(kOther, 4, 4));
  ASSERT_TRUE(platform::StartDrawingImage(kImage));
  EXPECT_FALSE(platform::StartDrawingImage(kOther));  // one session at a time
  EXPECT_FALSE(platform::DrawingActive());
  platform::FillBox(0, 0, 20, 5);
  EXPECT_TRUE(Lit().empty());
  EXPECT_TRUE(Lit(kOther).empty());
}

TEST_F(DrawingTest, ReleasingTheImageWhileDrawingIsHarmless) {
  Start();
  platform::FreeImage(kImage);
  platform::FillBox(0, 0, 20, 5);
  platform::StopDrawing();
  EXPECT_FALSE(platform::ImageExists(kImage));
}

TEST_F(DrawingTest, EightBitImagesTakeLinesBoxesAndText) {
  ASSERT_TRUE(platform::CreateImage(kImage, 40, 20, 8));
  ASSERT_TRUE(platform::StartDrawingImage(kImage));
  platform::SetDrawColor(100, 100, 100);
  platform::DrawLine(0, 0, 10, 0);
  platform::FillBox(0, 2, 2, 2);
  platform::SetDrawColor(255, 255, 255);
  platform::DrawText(10, 2, "H");
  platform::StopDrawing();
  EXPECT_EQ(platform::ImagePixel(kImage, 9, 0), 0x646464);
  EXPECT_EQ(platform::ImagePixel(kImage, 10, 0), kBlack);
  EXPECT_EQ(platform::ImagePixel(kImage, 1, 3), 0x646464);
  const Pixels lit = Lit();
  EXPECT_TRUE(std::any_of(lit.begin(), lit.end(), [](auto p) { return p.first >= 10 && p.second >= 2; }));
}

TEST_F(DrawingTest, DrawsImagesUnscaledAndScaledWithoutSmoothing) {
  // Source: left pixel red, right pixel blue.
  ASSERT_TRUE(platform::CreateImage(kOther, 2, 1));
  ASSERT_TRUE(platform::StartDrawingImage(kOther));
  platform::SetDrawColor(255, 0, 0);
  platform::DrawPixel(0, 0);
  platform::SetDrawColor(0, 0, 255);
  platform::DrawPixel(1, 0);
  platform::StopDrawing();
  const platform::ImageHandle source = platform::GetImageHandle(kOther);

  Start(12, 4);
  platform::DrawImage(source, 1, 3);
  platform::DrawImageScaled(source, 4, 0, 4, 2);
  platform::DrawImageScaled(source, 9, 0, 0, 2);
  EXPECT_EQ(platform::ImagePixel(kImage, 1, 3), 0xFF0000);
  EXPECT_EQ(platform::ImagePixel(kImage, 2, 3), 0x0000FF);
  for (int y = 0; y < 2; ++y) {
    EXPECT_EQ(platform::ImagePixel(kImage, 4, y), 0xFF0000);
    EXPECT_EQ(platform::ImagePixel(kImage, 5, y), 0xFF0000);
    EXPECT_EQ(platform::ImagePixel(kImage, 6, y), 0x0000FF);
    EXPECT_EQ(platform::ImagePixel(kImage, 7, y), 0x0000FF);
  }
  EXPECT_EQ(Lit().size(), 2u + 8u);

  platform::FreeImage(kOther);
  platform::SetDrawColor(0, 0, 0);
  platform::FillBox(0, 0, 12, 4);
  platform::DrawImage(source, 0, 0);  // stale handle
  EXPECT_TRUE(Lit().empty());
}

class DrawingTextTest : public DrawingTest {
 protected:
  void TearDown() override {
    DrawingTest::TearDown();
    platform::FreeFont(kFont);
    platform::FreeFont(kOtherFont);
  }
  static constexpr int kFont = 910;
  static constexpr int kOtherFont = 911;
};

TEST_F(DrawingTextTest, TwelvePointFontIsSixteenPixelsHigh) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 12);
  EXPECT_EQ(platform::QtFontOfHandle(font).pixelSize(), 16);
}

// The cell of an opaque text is a white box whose top-left corner is the
// given point and whose size is the measured width and line height.
TEST_F(DrawingTextTest, TextCellStartsAtTheGivenPoint) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 18);
  const int width = platform::TextWidthIn(font, "Hx");
  const int height = platform::TextHeightIn(font, "Hx");
  ASSERT_GT(width, 10);
  ASSERT_GE(height, 24);
  Start(80, 50);
  platform::SetDrawColor(0, 0, 0);
  platform::SetDrawFont(font);
  EXPECT_EQ(platform::TextWidth("Hx"), width);
  EXPECT_EQ(platform::TextHeight("Hx"), height);
  platform::SetTextBackground(true);
  platform::DrawText(5.5, 6.5, "Hx");  // halves to even: the cell starts at (6, 6)
  platform::StopDrawing();
  const int left = 6, top = 6;
  EXPECT_EQ(platform::ImagePixel(kImage, left, top), kWhite);
  EXPECT_EQ(platform::ImagePixel(kImage, left + width - 1, top + height - 1), kWhite);
  EXPECT_EQ(platform::ImagePixel(kImage, left - 1, top), kBlack);
  EXPECT_EQ(platform::ImagePixel(kImage, left, top - 1), kBlack);
  EXPECT_EQ(platform::ImagePixel(kImage, left + width, top), kBlack);
  EXPECT_EQ(platform::ImagePixel(kImage, left, top + height), kBlack);
}

TEST_F(DrawingTextTest, TransparentTextLeavesTheBackground) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 18);
  Start(60, 40);
  platform::SetDrawFont(font);
  platform::DrawText(4, 4, "H");
  platform::StopDrawing();
  const Pixels lit = Lit();
  ASSERT_FALSE(lit.empty());
  EXPECT_EQ(platform::ImagePixel(kImage, 4, 4), kBlack);
  for (const auto& [x, y] : lit) {
    EXPECT_GE(x, 4);
    EXPECT_GE(y, 4);
    EXPECT_EQ(platform::ImagePixel(kImage, x, y), kWhite);  // no grey edges
  }
}

TEST_F(DrawingTextTest, SymbolFontDrawsAndMeasuresGreek) {
  const platform::FontHandle symbol = platform::LoadFont(kFont, "Symbol", 18);
  const platform::FontHandle serif = platform::LoadFont(kOtherFont, "Liberation Serif", 18);
  EXPECT_EQ(platform::TextWidthIn(symbol, "hym"), platform::TextWidthIn(serif, "ηψμ"));
  EXPECT_NE(platform::TextWidthIn(symbol, "hym"), platform::TextWidthIn(serif, "hym"));

  ASSERT_TRUE(platform::CreateImage(kImage, 40, 30));
  ASSERT_TRUE(platform::StartDrawingImage(kImage));
  platform::SetDrawColor(255, 255, 255);
  platform::SetDrawFont(symbol);
  platform::DrawText(3, 2, "h");
  platform::StopDrawing();

  ASSERT_TRUE(platform::CreateImage(kOther, 40, 30));
  ASSERT_TRUE(platform::StartDrawingImage(kOther));
  platform::SetDrawColor(255, 255, 255);
  platform::SetDrawFont(serif);
  platform::DrawText(3, 2, "η");
  platform::StopDrawing();

  EXPECT_FALSE(Lit(kImage).empty());
  EXPECT_EQ(Lit(kImage), Lit(kOther));
}

// A session keeps the widths it measured: each stays its font's and its
// text's own, and a font freed since measures nothing.
TEST_F(DrawingTextTest, ASessionsMeasuredWidthsStayTheirFontsAndTexts) {
  const platform::FontHandle large = platform::LoadFont(kFont, "Arial", 18);
  const platform::FontHandle small = platform::LoadFont(kOtherFont, "Arial", 9);
  const std::vector<std::pair<platform::FontHandle, std::string>> cases = {
      {large, "Hx"}, {small, "Hx"}, {large, "Hxx"}, {large, "Hx"}, {small, "Hx"}};
  std::vector<int> apart;
  for (const auto& [font, text] : cases) apart.push_back(platform::TextWidthIn(font, text));
  ASSERT_NE(apart[0], apart[1]);
  ASSERT_NE(apart[0], apart[2]);
  Start(20, 20);
  for (std::size_t k = 0; k < cases.size(); ++k)
    EXPECT_EQ(platform::TextWidthIn(cases[k].first, cases[k].second), apart[k]) << k;
  platform::FreeFont(kFont);
  EXPECT_EQ(platform::TextWidthIn(large, "Hx"), 0);
  platform::StopDrawing();
}

// The widths a session keeps are its device's and end with it: after a
// session on a 96 dpi image, a session on a 600 dpi PDF page starts with none
// and measures each text afresh on the page. The program's fonts are sized
// in pixels, so on these machines their widths agree across devices to the
// pixel: only the session's record shows a width carried over.
TEST_F(DrawingTextTest, ASessionOnAnotherDeviceMeasuresAfresh) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 18);
  const std::vector<std::string> texts = {"Hx", "g = 23.09 kg/m"};
  Start(20, 20);
  for (const std::string& text : texts) ASSERT_GT(platform::TextWidthIn(font, text), 0);
  platform::StopDrawing();

  const std::string folder = test_support::MakeTemporaryFolder("kvt-session-widths");
  ASSERT_FALSE(folder.empty());
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(folder + "/page.pdf"));
    printer.setResolution(600);
    ASSERT_EQ(printer.resolution(), 600);
    QPainter painter(&printer);
    ASSERT_TRUE(platform::BeginDrawingWith(painter));
    EXPECT_TRUE(platform::CurrentDrawing()->textWidths.empty());
    const QFontMetrics page(platform::QtFontOfHandle(font), &printer);
    for (const std::string& text : texts)
      EXPECT_EQ(platform::TextWidthIn(font, text), page.horizontalAdvance(QString::fromStdString(text))) << text;
    platform::StopDrawing();
  }
  std::filesystem::remove_all(folder);
}

TEST_F(DrawingTextTest, MeasuringWithoutSessionOrFontGivesZero) {
  const platform::FontHandle font = platform::LoadFont(kFont, "Arial", 12);
  EXPECT_EQ(platform::TextWidth("abc"), 0);
  EXPECT_EQ(platform::TextHeight("abc"), 0);
  platform::FreeFont(kFont);
  EXPECT_EQ(platform::TextWidthIn(font, "abc"), 0);
  EXPECT_EQ(platform::TextHeightIn(font, "abc"), 0);
}

}  // namespace
