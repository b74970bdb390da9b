// A picture the program drew is drawn scaled from the steps that made it:
// lines through the scaled middle of their pixels, texts at the target's
// resolution in their own proportions, within the scaled box of their ink.
// Pictures that were not drawn over all of them are pasted as pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/drawing.h"
#include "platform/drawing_memo.h"
#include "platform/drawing_replay.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/painted_operations.h"
#include "platform/pixel_runs.h"
#include "platform/qt_bridge.h"
#include "platform/recording.h"

namespace {

using replay_test::PaintedOperation;

constexpr int kPicture = 950;
constexpr int kTarget = 951;
constexpr int kFont = 952;
constexpr int kWidth = 50;
constexpr int kHeight = 20;

// Ink of the target within a box: the rows and columns of its black pixels.
struct InkRange {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive
};

InkRange BlackIn(int image, int left, int top, int right, int bottom) {
  InkRange ink;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (platform::ImagePixel(image, x, y) == 0) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// The drawing replayed over a 600 dpi page of the size, as operations.
std::vector<PaintedOperation> PaintedOnAPage(const platform::PictureDrawing& drawing, int width, int height) {
  replay_test::PaintedOperations page(width, height, 600);
  QPainter painter(&page);
  platform::PreparePainter(painter);
  platform::ReplayDrawing(painter, drawing, QRect(0, 0, width, height), -1);
  painter.end();
  return page.Operations();
}

class DrawingReplay : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(platform::LoadFont(kFont, "Arial", 8)); }
  void TearDown() override {
    platform::DrawTextsApart(false);
    platform::FreeImage(kPicture);
    platform::FreeImage(kTarget);
  }

  // White, a 1-px line along row 15 from x 5 to 44, and "Hg" at (5, 2):
  // returns the text's ink box as the picture measured it.
  static platform::TextInk DrawThePicture() {
    platform::CreateImage(kPicture, kWidth, kHeight);
    EXPECT_TRUE(platform::StartDrawingImage(kPicture));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, kWidth, kHeight);
    platform::SetDrawColor(0, 0, 0);
    platform::DrawLine(5, 15, 40, 0);
    platform::SetDrawFont(platform::GetFontHandle(kFont));
    const platform::TextInk ink = platform::TextInkBox("Hg");
    platform::DrawText(5, 2, "Hg");
    platform::StopDrawing();
    return ink;
  }

  // A white picture, drawing on it in black.
  static void StartWhitePicture() {
    platform::CreateImage(kPicture, kWidth, kHeight);
    ASSERT_TRUE(platform::StartDrawingImage(kPicture));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, kWidth, kHeight);
    platform::SetDrawColor(0, 0, 0);
  }

  // The picture drawn scaled over a white target of the box's size.
  static void DrawScaledOnTarget(int width, int height) {
    platform::CreateImage(kTarget, width, height);
    ASSERT_TRUE(platform::StartDrawingImage(kTarget));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, width, height);
    platform::DrawImageScaled(platform::GetImageHandle(kPicture), 0, 0, width, height);
    platform::StopDrawing();
  }
};

// Stretched twice across and four times down, as the report stretches the
// system sketch (less so): the line follows the box, the text the width.
TEST_F(DrawingReplay, StretchedPictureKeepsItsLinesThinAndItsTextsUnsquashed) {
  const platform::TextInk ink = DrawThePicture();
  ASSERT_GT(ink.bottom, ink.top);
  ASSERT_NO_FATAL_FAILURE(DrawScaledOnTarget(2 * kWidth, 4 * kHeight));

  // Row 15 covers rows 60..63 of the target; a line as thin as the smaller
  // factor runs through their middle, from column 10 to 89.
  for (const int x : {10, 50, 89}) {
    EXPECT_EQ(platform::ImagePixel(kTarget, x, 61), 0) << x;
    EXPECT_EQ(platform::ImagePixel(kTarget, x, 62), 0) << x;
    EXPECT_EQ(platform::ImagePixel(kTarget, x, 60), 0xFFFFFF) << x;
    EXPECT_EQ(platform::ImagePixel(kTarget, x, 63), 0xFFFFFF) << x;
  }
  EXPECT_EQ(platform::ImagePixel(kTarget, 9, 61), 0xFFFFFF);
  EXPECT_EQ(platform::ImagePixel(kTarget, 90, 61), 0xFFFFFF);

  // The letters lie within their ink's box scaled, and are about twice as
  // tall as in the picture, not four times: a picture's pixels stretched
  // would be.
  const InkRange text = BlackIn(kTarget, 0, 0, 2 * kWidth - 1, 59);
  const int left = 2 * (5 + ink.left), top = 4 * (2 + ink.top);
  const int right = 2 * (5 + ink.right), bottom = 4 * (2 + ink.bottom);
  EXPECT_GE(text.left, left);
  EXPECT_GE(text.top, top);
  EXPECT_LT(text.right, right);
  EXPECT_LT(text.bottom, bottom);
  const int pictureHeight = ink.bottom - ink.top;
  EXPECT_NEAR(text.bottom - text.top + 1, 2 * pictureHeight, 2);
  EXPECT_NEAR(text.left, left, 2);
}

// Onto a recording, the picture names its texts where it placed them; a
// session drawing texts apart colours them after the texts before them.
TEST_F(DrawingReplay, ReplayedTextsAreRecordedAndDrawnApart) {
  const platform::TextInk ink = DrawThePicture();
  ASSERT_TRUE(platform::StartDrawingRecording(200, 80));
  platform::DrawImageScaled(platform::GetImageHandle(kPicture), 0, 0, 2 * kWidth, 4 * kHeight);
  platform::StopDrawing();
  const platform::RecordedPage& page = platform::LastRecording().pages.at(0);
  ASSERT_EQ(page.pictures.size(), 1u);
  ASSERT_EQ(page.pictures[0].texts.size(), 1u);
  const platform::RecordedText& text = page.pictures[0].texts[0];
  EXPECT_EQ(text.text, "Hg");
  EXPECT_NEAR(text.x + text.inkLeft, 2 * (5 + ink.left), 1);
  EXPECT_GE(text.y + text.inkTop, 4 * (2 + ink.top) - 1);
  EXPECT_LE(text.y + text.inkBottom, 4 * (2 + ink.bottom) + 1);

  platform::CreateImage(kTarget, 2 * kWidth, 4 * kHeight);
  platform::DrawTextsApart(true);
  ASSERT_TRUE(platform::StartDrawingImage(kTarget));
  platform::SetDrawFont(platform::GetFontHandle(kFont));
  platform::DrawText(0, 60, "x");
  platform::DrawImageScaled(platform::GetImageHandle(kPicture), 0, 0, 2 * kWidth, 4 * kHeight);
  platform::StopDrawing();
  platform::DrawTextsApart(false);
  int firstText = 0, secondText = 0, other = 0;
  for (int y = 0; y < 4 * kHeight; ++y)
    for (int x = 0; x < 2 * kWidth; ++x) {
      const int pixel = platform::ImagePixel(kTarget, x, y);
      firstText += pixel == 1;
      secondText += pixel == 2;
      other += pixel != 0 && pixel != 1 && pixel != 2;  // the line is left out
    }
  EXPECT_GT(firstText, 0);
  EXPECT_GT(secondText, 0);
  EXPECT_EQ(other, 0);
}

// What was not drawn over all of it, or was changed other than by drawing,
// is pasted as its pixels: each becomes a block of the target's.
TEST_F(DrawingReplay, PicturesNotDrawnWholeArePastedAsPixels) {
  for (const bool changedOtherwise : {false, true}) {
    if (changedOtherwise) {
      DrawThePicture();
      platform::QtImageByNumber(kPicture)->setPixel(1, 1, qRgb(0, 0, 0));
    } else {
      platform::CreateImage(kPicture, kWidth, kHeight);  // black
      ASSERT_TRUE(platform::StartDrawingImage(kPicture));
      platform::SetDrawColor(255, 255, 255);
      platform::FillBox(1, 1, 1, 1);
      platform::StopDrawing();
    }
    EXPECT_EQ(platform::MadeDrawingOf(platform::GetImageHandle(kPicture)), nullptr);
    ASSERT_NO_FATAL_FAILURE(DrawScaledOnTarget(3 * kWidth, 3 * kHeight));
    const int shown = changedOtherwise ? 0 : 0xFFFFFF;
    for (int y = 3; y < 6; ++y)
      for (int x = 3; x < 6; ++x) EXPECT_EQ(platform::ImagePixel(kTarget, x, y), shown) << x << "," << y;
    EXPECT_NE(platform::ImagePixel(kTarget, 6, 4), shown);
  }
}

// A picture redrawn in parts again and again, each part cleared by a fill
// first (as the system sketch is), keeps only the steps that still show.
TEST_F(DrawingReplay, PictureRedrawnInPartsKeepsOnlyWhatShows) {
  platform::CreateImage(kPicture, kWidth, 2 * kHeight);
  ASSERT_TRUE(platform::StartDrawingImage(kPicture));
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, kWidth, 2 * kHeight);
  platform::SetDrawColor(0, 0, 0);
  platform::DrawLine(0, 35, kWidth, 0);
  platform::StopDrawing();
  for (int turn = 0; turn < 200; ++turn) {
    ASSERT_TRUE(platform::StartDrawingImage(kPicture));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, kWidth, 30);
    platform::SetDrawColor(0, 0, 0);
    platform::DrawLine(0, 20 + turn % 5, kWidth, 0);
    platform::SetDrawFont(platform::GetFontHandle(kFont));
    platform::DrawText(2, 2, std::to_string(turn % 7));
    platform::StopDrawing();
  }
  const std::shared_ptr<const platform::PictureDrawing> drawing =
      platform::MadeDrawingOf(platform::GetImageHandle(kPicture));
  ASSERT_NE(drawing, nullptr);
  // The first fill, the line below the band and the last turn's three steps.
  EXPECT_EQ(drawing->steps.size(), 5u);
  EXPECT_EQ(drawing->textCount, 1);
}

// A white box drawn over a diagonal and a dashed line hides them on the
// replay as on the picture: the replay keeps the order of the steps.
TEST_F(DrawingReplay, LaterFillsCoverEarlierLines) {
  ASSERT_NO_FATAL_FAILURE(StartWhitePicture());
  platform::DrawLineTo(2, 1, 47, 18);
  platform::SetPen(platform::PenStyle::Dash, 1);
  platform::DrawLine(2, 10, 46, 0);
  platform::SetPen(platform::PenStyle::Solid, 1);
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(15, 3, 20, 14);
  platform::StopDrawing();
  ASSERT_EQ(BlackIn(kPicture, 15, 3, 34, 16).right, -1);
  ASSERT_NO_FATAL_FAILURE(DrawScaledOnTarget(2 * kWidth, 2 * kHeight));
  EXPECT_GE(BlackIn(kTarget, 0, 0, 29, 2 * kHeight - 1).right, 0);  // the lines are there
  const InkRange covered = BlackIn(kTarget, 30, 6, 69, 33);
  EXPECT_EQ(covered.right, -1) << "ink at " << covered.left << "," << covered.top;
}

// Single-pixel fills of one colour, each on or next to the last, make one
// run; the run keeps the middles where its way turns.
TEST(PixelRuns, RunsEndAtGapsColourChangesAndOtherSteps) {
  const QColor blue(0, 0, 255), red(255, 0, 0);
  const auto pixel = [](int x, int y, const QColor& colour) {
    return platform::DrawingStep(platform::FillStep{QRect(x, y, 1, 1), colour});
  };
  struct Case {
    const char* name;
    std::vector<platform::DrawingStep> steps;
    size_t end;
    std::vector<QPointF> middles;
  };
  const std::vector<Case> cases = {
      {"straight on, across a corner, on the same pixel again, then down",
       {pixel(1, 5, blue), pixel(2, 5, blue), pixel(3, 5, blue), pixel(4, 4, blue), pixel(4, 4, blue),
        pixel(5, 3, blue), pixel(5, 4, blue)},
       7,
       {{1.5, 5.5}, {3.5, 5.5}, {5.5, 3.5}, {5.5, 4.5}}},
      {"a gap of one pixel", {pixel(1, 5, blue), pixel(2, 5, blue), pixel(4, 5, blue)}, 2, {{1.5, 5.5}, {2.5, 5.5}}},
      {"a colour change", {pixel(1, 5, blue), pixel(2, 6, blue), pixel(3, 6, red)}, 2, {{1.5, 5.5}, {2.5, 6.5}}},
      {"a line between",
       {pixel(1, 5, blue), pixel(2, 5, blue), platform::LineStep{{0, 0}, {9, 0}, platform::LineEnd::LastOut, blue},
        pixel(3, 5, blue)},
       2,
       {{1.5, 5.5}, {2.5, 5.5}}},
      {"a fill larger than a pixel",
       {pixel(1, 5, blue), platform::FillStep{QRect(2, 5, 2, 1), blue}},
       1,
       {{1.5, 5.5}}},
      {"a single pixel", {pixel(7, 7, red)}, 1, {{7.5, 7.5}}},
      {"no pixel first", {platform::FillStep{QRect(2, 5, 2, 1), blue}, pixel(4, 5, blue)}, 0, {}},
  };
  for (const Case& c : cases) {
    const platform::PixelRun run = platform::PixelRunAt(c.steps, 0);
    EXPECT_EQ(run.end, c.end) << c.name;
    EXPECT_EQ(std::vector<QPointF>(run.middles.begin(), run.middles.end()), c.middles) << c.name;
  }
}

// A curve plotted pixel by pixel is drawn scaled as a line through the
// pixels' middles: every middle is inked, and the ink reaches no farther than
// the pixels' squares, but where two pixels touch at a corner (a pixel's
// third there). A single pixel stays its square.
TEST_F(DrawingReplay, PlottedCurveIsDrawnAsALineThroughItsPixels) {
  const std::vector<QPoint> curve = {{5, 10}, {6, 10}, {7, 10}, {8, 9}, {9, 8}, {10, 8}, {10, 7}, {11, 6}};
  const QPoint alone(20, 10);
  ASSERT_NO_FATAL_FAILURE(StartWhitePicture());
  for (const QPoint& pixel : curve) platform::DrawPixel(pixel.x(), pixel.y());
  platform::DrawPixel(alone.x(), alone.y());
  platform::StopDrawing();
  const std::shared_ptr<const platform::PictureDrawing> drawing =
      platform::MadeDrawingOf(platform::GetImageHandle(kPicture));
  ASSERT_NE(drawing, nullptr);

  constexpr int kScale = 12;
  ASSERT_NO_FATAL_FAILURE(DrawScaledOnTarget(kScale * kWidth, kScale * kHeight));
  const auto nearest = [&curve](double x, double y) {
    double far = 1e9;
    for (const QPoint& pixel : curve)
      far = std::min(far, std::max(std::abs(x - pixel.x() - 0.5), std::abs(y - pixel.y() - 0.5)));
    return far;  // in pixels, 0.5 at a square's edge
  };
  for (const QPoint& pixel : curve)
    EXPECT_EQ(platform::ImagePixel(kTarget, kScale * pixel.x() + kScale / 2, kScale * pixel.y() + kScale / 2), 0)
        << pixel.x() << "," << pixel.y();
  double farthest = 0;
  for (int y = 0; y < kScale * 15; ++y)
    for (int x = 0; x < kScale * 15; ++x)
      if (platform::ImagePixel(kTarget, x, y) == 0)
        farthest = std::max(farthest, nearest((x + 0.5) / kScale, (y + 0.5) / kScale));
  EXPECT_LE(farthest, 0.5 + 0.36);
  // Beyond the run's ends nothing: the last pixel's square ends the ink.
  EXPECT_EQ(BlackIn(kTarget, 0, 0, kScale * 5 - 1, kScale * kHeight - 1).right, -1);
  EXPECT_EQ(BlackIn(kTarget, kScale * 11, 0, kScale * 15, kScale * 6 - 1).right, -1);
  // Square ends would reach a third of a pixel across the end pixels' edges.
  const InkRange single = BlackIn(kTarget, kScale * 15, 0, kScale * kWidth - 1, kScale * kHeight - 1);
  EXPECT_EQ(single.left, kScale * alone.x());
  EXPECT_EQ(single.right, kScale * alone.x() + kScale - 1);
  EXPECT_EQ(single.top, kScale * alone.y());
  EXPECT_EQ(single.bottom, kScale * alone.y() + kScale - 1);

  // As a page takes it: one line through the middles of the pixels where the
  // way turns, a pixel wide with round ends and joins; the single pixel one
  // square. Squares in a row would cover the same ink.
  const std::vector<PaintedOperation> painted = PaintedOnAPage(*drawing, kScale * kWidth, kScale * kHeight);
  std::vector<const PaintedOperation*> lines;
  std::vector<QRectF> squares;
  for (const PaintedOperation& operation : painted) {
    if (operation.colour != Qt::black) continue;
    if (operation.kind == PaintedOperation::Kind::Polyline) lines.push_back(&operation);
    if (operation.kind == PaintedOperation::Kind::Fill)
      squares.insert(squares.end(), operation.boxes.begin(), operation.boxes.end());
  }
  ASSERT_EQ(lines.size(), 1u);
  const std::vector<QPointF> turns = {{66, 126}, {90, 126}, {114, 102}, {126, 102}, {126, 90}, {138, 78}};
  EXPECT_EQ(lines[0]->points, turns);
  EXPECT_DOUBLE_EQ(lines[0]->pen.widthF(), kScale);
  EXPECT_EQ(lines[0]->pen.capStyle(), Qt::RoundCap);
  EXPECT_EQ(lines[0]->pen.joinStyle(), Qt::RoundJoin);
  ASSERT_EQ(squares.size(), 1u);
  EXPECT_EQ(squares[0], QRectF(kScale * alone.x(), kScale * alone.y(), kScale, kScale));
}

// A curve plotted over a line lies over it on the replay as on the picture,
// also while that line still waits to be drawn with others of its pen: a
// diagonal and a dashed line, each crossed by a blue run along row 10.
TEST_F(DrawingReplay, PlottedRunsLieOverTheLinesBeforeThem) {
  const struct {
    const char* name;
    void (*draw)();
  } lines[] = {
      {"diagonal", [] { platform::DrawLineTo(2, 1, 47, 18); }},
      {"dashed", [] {
         platform::SetPen(platform::PenStyle::Dash, 1);
         platform::DrawLine(25, 2, 0, 17);
         platform::SetPen(platform::PenStyle::Solid, 1);
       }},
  };
  for (const auto& line : lines) {
    SCOPED_TRACE(line.name);
    ASSERT_NO_FATAL_FAILURE(StartWhitePicture());
    line.draw();
    platform::SetDrawColor(0, 0, 255);
    for (int x = 5; x < 45; ++x) platform::DrawPixel(x, 10);
    platform::StopDrawing();
    ASSERT_EQ(BlackIn(kPicture, 5, 10, 44, 10).right, -1);
    ASSERT_NO_FATAL_FAILURE(DrawScaledOnTarget(4 * kWidth, 4 * kHeight));
    // Row 10 is rows 40..43 of the target; the line shows above and below.
    EXPECT_GE(BlackIn(kTarget, 0, 0, 4 * kWidth - 1, 35).right, 0);
    EXPECT_GE(BlackIn(kTarget, 0, 48, 4 * kWidth - 1, 4 * kHeight - 1).right, 0);
    const InkRange crossing = BlackIn(kTarget, 20, 41, 4 * 45 - 1, 42);
    EXPECT_EQ(crossing.right, -1) << "the line over the curve at " << crossing.left << "," << crossing.top;
  }
}

// A box outlined with a wide pen over its fill: the outlines' square ends
// meet at the corners, on the picture and scaled.
TEST_F(DrawingReplay, WideOutlinesMeetAtTheCorners) {
  ASSERT_NO_FATAL_FAILURE(StartWhitePicture());
  platform::SetPen(platform::PenStyle::Solid, 3);
  platform::OutlineBox(10, 5, 20, 8);
  platform::SetPen(platform::PenStyle::Solid, 1);
  platform::StopDrawing();
  // The pen reaches a pixel past the box's border all round.
  const InkRange picture = BlackIn(kPicture, 0, 0, kWidth - 1, kHeight - 1);
  ASSERT_EQ(picture.left, 9);
  ASSERT_EQ(picture.top, 4);
  ASSERT_EQ(picture.right, 30);
  ASSERT_EQ(picture.bottom, 13);
  ASSERT_NO_FATAL_FAILURE(DrawScaledOnTarget(4 * kWidth, 4 * kHeight));
  for (const QPoint corner : {QPoint(9, 4), QPoint(30, 4), QPoint(9, 13), QPoint(30, 13)})
    EXPECT_EQ(platform::ImagePixel(kTarget, 4 * corner.x() + 2, 4 * corner.y() + 2), 0)
        << corner.x() << "," << corner.y();
}

}  // namespace
