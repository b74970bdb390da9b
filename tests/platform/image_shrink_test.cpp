// Pictures shrunk onto images keep their thin dark lines; the size limit of
// images stands in for a failed allocation.
#include <gtest/gtest.h>

#include "platform/drawing.h"
#include "platform/images.h"

namespace {

constexpr int kSource = 961;
constexpr int kTarget = 962;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;

class ImageShrink : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::StopDrawing();
    platform::FreeImage(kSource);
    platform::FreeImage(kTarget);
    platform::SetImageSizeLimit(0);
  }

  // A white picture with one black 1-px row and one black 1-px column, one
  // at an even and one at an odd position: a shrink to half that samples
  // every other pixel misses one of them, whichever pixels it samples.
  static void MakeLinedPicture(int width, int height, int row, int column) {
    ASSERT_TRUE(platform::CreateImage(kSource, width, height));
    ASSERT_TRUE(platform::StartDrawingImage(kSource));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, width, height);
    platform::SetDrawColor(0, 0, 0);
    platform::FillBox(0, row, width, 1);
    platform::FillBox(column, 0, 1, height);
    platform::StopDrawing();
  }

  static void StartWhiteTarget(int width, int height) {
    ASSERT_TRUE(platform::CreateImage(kTarget, width, height));
    ASSERT_TRUE(platform::StartDrawingImage(kTarget));
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, width, height);
  }
};

TEST_F(ImageShrink, AOnePixelLineSurvivesAShrinkToHalf) {
  MakeLinedPicture(100, 80, 36, 51);
  StartWhiteTarget(60, 50);
  platform::DrawImageScaled(platform::GetImageHandle(kSource), 5, 4, 50, 40);
  platform::StopDrawing();

  // Source rows 36 and 37 fall on target row 18, columns 50 and 51 on 25.
  for (int x = 5; x < 55; ++x) EXPECT_EQ(platform::ImagePixel(kTarget, x, 4 + 18), kBlack) << x;
  for (int y = 4; y < 44; ++y) EXPECT_EQ(platform::ImagePixel(kTarget, 5 + 25, y), kBlack) << y;
  EXPECT_EQ(platform::ImagePixel(kTarget, 6, 4 + 17), kWhite);
  EXPECT_EQ(platform::ImagePixel(kTarget, 6, 4 + 19), kWhite);
  EXPECT_EQ(platform::ImagePixel(kTarget, 5 + 24, 5), kWhite);
  // Nothing lands outside the box.
  EXPECT_EQ(platform::ImagePixel(kTarget, 4, 4 + 18), kWhite);
  EXPECT_EQ(platform::ImagePixel(kTarget, 55, 4 + 18), kWhite);
  EXPECT_EQ(platform::ImagePixel(kTarget, 30, 44), kWhite);
}

TEST_F(ImageShrink, AShrinkInOneDirectionStretchesTheOther) {
  MakeLinedPicture(40, 10, 3, 17);
  StartWhiteTarget(20, 20);
  platform::DrawImageScaled(platform::GetImageHandle(kSource), 0, 0, 13, 20);
  platform::StopDrawing();

  // Each source row repeats on two target rows; column 17 of 40 lands on
  // target column 17 * 13 / 40 = 5.
  EXPECT_EQ(platform::ImagePixel(kTarget, 0, 6), kBlack);
  EXPECT_EQ(platform::ImagePixel(kTarget, 12, 7), kBlack);
  EXPECT_EQ(platform::ImagePixel(kTarget, 0, 5), kWhite);
  EXPECT_EQ(platform::ImagePixel(kTarget, 0, 8), kWhite);
  EXPECT_EQ(platform::ImagePixel(kTarget, 5, 0), kBlack);
  EXPECT_EQ(platform::ImagePixel(kTarget, 4, 0), kWhite);
  EXPECT_EQ(platform::ImagePixel(kTarget, 6, 0), kWhite);
}

TEST_F(ImageShrink, TheSizeLimitRefusesLargerImagesAsAFailedAllocation) {
  platform::SetImageSizeLimit(100 * 50 * 4);
  EXPECT_TRUE(platform::CreateImage(kSource, 100, 50));
  EXPECT_FALSE(platform::CreateImage(kSource, 101, 50));
  EXPECT_EQ(platform::ImageWidth(kSource), 100);             // the number keeps its picture
  EXPECT_TRUE(platform::CreateImage(kTarget, 200, 100, 8));  // one byte a pixel
  EXPECT_FALSE(platform::CreateImage(kTarget, 201, 100, 8));
  platform::SetImageSizeLimit(0);
  EXPECT_TRUE(platform::CreateImage(kTarget, 201, 100, 8));
}

}  // namespace
