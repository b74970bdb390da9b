// How a picture's texts are placed when it is drawn scaled: one size for the
// texts of one font, an index drawn into its line's blanks kept to that
// line's letters, and the size of every text taken from the scale across.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/drawing_memo.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/recording.h"
#include "platform/text_placement.h"

namespace {

constexpr int kPicture = 960;
constexpr int kTarget = 961;
constexpr int kLabelFont = 962;
constexpr int kLineFont = 963;
constexpr int kIndexFont = 964;

// The columns one text's pixels take in a row band of an image drawn with
// its texts apart (each in the colour of its number).
std::vector<int> ColumnsOf(int image, int colour, int width, int height) {
  std::vector<int> columns;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y)
      if (platform::ImagePixel(image, x, y) == colour) {
        columns.push_back(x);
        break;
      }
  return columns;
}

// A line's letters and the index drawn into its blanks, by their columns:
// the index's ink width, the blank columns between the letter before it
// and the index, and between the index and the letter after it; and the
// line's whole ink width.
struct IndexGaps {
  int before = -1, after = -1, index = 0, line = 0;
};

IndexGaps GapsOf(int image, int width, int height) {
  const std::vector<int> line = ColumnsOf(image, 1, width, height);
  const std::vector<int> index = ColumnsOf(image, 2, width, height);
  IndexGaps gaps;
  if (line.empty() || index.empty()) return gaps;
  const auto after = std::upper_bound(line.begin(), line.end(), index.back());
  if (after == line.begin() || after == line.end()) return gaps;
  const auto before = std::lower_bound(line.begin(), line.end(), index.front()) - 1;
  if (before < line.begin()) return gaps;
  gaps.before = index.front() - *before - 1;
  gaps.after = *after - index.back() - 1;
  gaps.index = index.back() - index.front() + 1;
  gaps.line = line.back() - line.front() + 1;
  return gaps;
}

class ReplayTextPlacement : public ::testing::Test {
 protected:
  // A 600 dpi printer page, as the report prints to.
  QBuffer sink_;
  std::unique_ptr<QPdfWriter> page_;

  void SetUp() override {
    ASSERT_TRUE(platform::LoadFont(kLabelFont, "Arial", 8));
    ASSERT_TRUE(platform::LoadFont(kLineFont, "Arial", 12));
    ASSERT_TRUE(platform::LoadFont(kIndexFont, "Arial", 8));
    sink_.open(QIODevice::WriteOnly);
    page_ = std::make_unique<QPdfWriter>(&sink_);
    page_->setResolution(600);
  }
  void TearDown() override {
    page_.reset();
    platform::DrawTextsApart(false);
    platform::FreeImage(kPicture);
    platform::FreeImage(kTarget);
  }

  // A diagram's extremes line: "min M   = 12.3 kNm" with its index "d" in
  // the blanks after the "M", lower and smaller, as the screen draws it.
  static void DrawExtremesLine() {
    platform::SetDrawFont(platform::GetFontHandle(kLineFont));
    platform::DrawText(20, 10, "min M   = 12.3 kNm");
    platform::SetDrawFont(platform::GetFontHandle(kIndexFont));
    platform::DrawText(63, 15, "d");
  }

  // Draws `draw` on a white picture of the size, in its colours or with its
  // texts apart.
  static void DrawPicture(int width, int height, void (*draw)(), bool apart) {
    platform::CreateImage(kPicture, width, height);
    platform::DrawTextsApart(apart);
    ASSERT_TRUE(platform::StartDrawingImage(kPicture));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, width, height);
    platform::SetDrawColor(0, 0, 0);
    draw();
    platform::StopDrawing();
    platform::DrawTextsApart(false);
  }

  // The picture drawn scaled onto a white target of the box's size, its
  // texts apart.
  static void DrawScaledApart(int width, int height) {
    platform::CreateImage(kTarget, width, height);
    ASSERT_TRUE(platform::StartDrawingImage(kTarget));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, width, height);
    platform::StopDrawing();
    platform::DrawTextsApart(true);
    ASSERT_TRUE(platform::StartDrawingImage(kTarget));
    platform::DrawImageScaled(platform::GetImageHandle(kPicture), 0, 0, width, height);
    platform::StopDrawing();
    platform::DrawTextsApart(false);
  }
};

// Labels of one kind in one font, each with a box of its own: on a 600 dpi
// printer page, at the scale of the report's pictures and squashed down as
// the sketch is, some need to shrink more than others; all come out in one
// size, the smallest, and each within its box.
TEST_F(ReplayTextPlacement, TextsOfOneFontComeOutInOneSize) {
  const auto draw = [] {
    platform::SetDrawFont(platform::GetFontHandle(kLabelFont));
    const char* labels[] = {"134", "129", "Lage 2", "Lage 4", "Lage 17", "WWW", "min", "1/2"};
    int y = 2;
    for (const char* label : labels) platform::DrawText(4, y, label), y += 14;
  };
  ASSERT_NO_FATAL_FAILURE(DrawPicture(60, 120, draw, false));
  const std::shared_ptr<const platform::PictureDrawing> drawing =
      platform::MadeDrawingOf(platform::GetImageHandle(kPicture));
  ASSERT_NE(drawing, nullptr);

  for (const double sy : {4.0, 3.4}) {
    const platform::ReplayScale scale{100, 100, 4.0, sy};
    std::set<double> alone;
    for (const platform::DrawingStep& step : drawing->steps)
      if (const auto* text = std::get_if<platform::TextStep>(&step)) {
        platform::PlacedText placed;
        ASSERT_TRUE(platform::PlaceText(*text, scale, *page_, 1.0, placed));
        alone.insert(placed.font.pointSizeF());
      }
    ASSERT_GT(alone.size(), 1u) << "each label fits at its own size: nothing to show at sy " << sy;

    const platform::TextPlacements& placements = platform::PlacementsFor(*drawing, scale, *page_);
    ASSERT_EQ(placements.texts.size(), 8u);
    for (const platform::PlacedText& placed : placements.texts) {
      EXPECT_DOUBLE_EQ(placed.font.pointSizeF(), *alone.begin()) << "sy " << sy;
      const QRectF ink = placed.ink.translated(placed.origin);
      EXPECT_TRUE(placed.room.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(ink)) << "sy " << sy;
    }
  }
}

// The index keeps to its letter on paper: the blanks between the "M" and
// the "d" and between the "d" and the "=" scale as the line's letters do,
// within a pixel of the target, and the index keeps its size against them;
// also where the box is squashed down and the line must shrink to fit it.
TEST_F(ReplayTextPlacement, IndexInItsLinesBlanksKeepsItsGapsToTheLetters) {
  constexpr int kWidth = 180, kHeight = 36;
  ASSERT_NO_FATAL_FAILURE(DrawPicture(kWidth, kHeight, DrawExtremesLine, true));
  const IndexGaps screen = GapsOf(kPicture, kWidth, kHeight);
  ASSERT_GT(screen.before, 0);
  ASSERT_GT(screen.after, 0);
  ASSERT_NO_FATAL_FAILURE(DrawPicture(kWidth, kHeight, DrawExtremesLine, false));
  struct Box {
    double sx, sy;
  };
  for (const Box box : {Box{4, 4}, Box{4, 3}, Box{3, 2.2}}) {
    const int width = int(std::lround(kWidth * box.sx)), height = int(std::lround(kHeight * box.sy));
    ASSERT_NO_FATAL_FAILURE(DrawScaledApart(width, height));
    const IndexGaps paper = GapsOf(kTarget, width, height);
    // The line's letters set the scale the index keeps to.
    const double letters = double(paper.line) / screen.line;
    EXPECT_NEAR(paper.before, screen.before * letters, 1.5) << box.sx << " x " << box.sy;
    EXPECT_GE(paper.after, screen.after * letters - 1.5) << box.sx << " x " << box.sy;
    EXPECT_NEAR(paper.index, screen.index * letters, 1.5) << box.sx << " x " << box.sy;
  }
}

// The line must shrink to fit its box: by a few per cent where its letters
// come out wider on paper, strongly where the box is squashed down. Its
// index shrinks with it and keeps the screen's size against it, 11 px to
// 16 px, though alone it would fit at another size: the two sizes come from
// one shrink.
TEST_F(ReplayTextPlacement, IndexShrinksWithItsLine) {
  constexpr int kWidth = 180, kHeight = 36;
  ASSERT_NO_FATAL_FAILURE(DrawPicture(kWidth, kHeight, DrawExtremesLine, false));
  const std::shared_ptr<const platform::PictureDrawing> drawing =
      platform::MadeDrawingOf(platform::GetImageHandle(kPicture));
  ASSERT_NE(drawing, nullptr);
  std::vector<const platform::TextStep*> steps;
  for (const platform::DrawingStep& step : drawing->steps)
    if (const auto* text = std::get_if<platform::TextStep>(&step)) steps.push_back(text);
  ASSERT_EQ(steps.size(), 2u);
  ASSERT_EQ(steps[0]->font.pixelSize(), 16);
  ASSERT_EQ(steps[1]->font.pixelSize(), 11);
  constexpr double kScreen = 11.0 / 16;
  for (const double sy : {4.0, 2.4, 1.2}) {
    const platform::ReplayScale scale{0, 0, 4.0, sy};
    double alone[2] = {};
    for (size_t n = 0; n < 2; ++n) {
      platform::PlacedText placed;
      ASSERT_TRUE(platform::PlaceText(*steps[n], scale, *page_, 1.0, placed));
      alone[n] = placed.shrink;
    }
    ASSERT_GT(std::abs(alone[1] / alone[0] - 1), 0.01) << "both fit at one shrink alone: nothing to show at sy " << sy;
    const platform::TextPlacements& placements = platform::PlacementsFor(*drawing, scale, *page_);
    ASSERT_EQ(placements.texts.size(), 2u);
    const double line = placements.texts[0].font.pointSizeF(), index = placements.texts[1].font.pointSizeF();
    EXPECT_NEAR(index / line, kScreen, 0.002 * kScreen) << "sy " << sy;
  }
}

// Stretched down more than across, as the report stretches the system
// sketch, a text has room to spare in height: its size follows the scale
// across, so stretching further down leaves it alone.
TEST_F(ReplayTextPlacement, StretchingFurtherDownLeavesTheTextSizesAlone) {
  const auto draw = [] {
    platform::SetDrawFont(platform::GetFontHandle(kLabelFont));
    platform::DrawText(3, 3, "Feld 1 = 4,50 m, q = 2,75 kN/m");
  };
  ASSERT_NO_FATAL_FAILURE(DrawPicture(200, 20, draw, false));
  const std::shared_ptr<const platform::PictureDrawing> drawing =
      platform::MadeDrawingOf(platform::GetImageHandle(kPicture));
  ASSERT_NE(drawing, nullptr);
  ASSERT_EQ(drawing->textCount, 1);
  std::vector<double> sizes;
  // Down half a shrink step more each time.
  for (const double sy : {5.0, 5.05, 5.1}) {
    const platform::TextPlacements& placements = platform::PlacementsFor(*drawing, {0, 0, 4, sy}, *page_);
    ASSERT_EQ(placements.texts.size(), 1u);
    sizes.push_back(placements.texts[0].font.pointSizeF());
  }
  EXPECT_DOUBLE_EQ(sizes[1], sizes[0]);
  EXPECT_DOUBLE_EQ(sizes[2], sizes[0]);
}

}  // namespace
