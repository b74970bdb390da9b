// A picture the program drew is drawn scaled from the steps that made it:
// lines through the scaled middle of their pixels, texts at the target's
// resolution in their own proportions, within the scaled box of their ink.
// Pictures that were not drawn over all of them are pasted as pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>

#include "platform/drawing.h"
#include "platform/drawing_memo.h"
#include "platform/drawing_replay.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/qt_bridge.h"
#include "platform/recording.h"

namespace {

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

}  // namespace
