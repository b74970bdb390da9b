#include <gtest/gtest.h>

#include <limits>

#include "platform/drawing.h"
#include "platform/images.h"

namespace {

constexpr int kImage = 930;
constexpr int kCopy = 931;

class ImagesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::FreeImage(kImage);
    platform::FreeImage(kCopy);
  }
  // A 6 x 4 image, black with a white pixel at (x, y) = (3, 2).
  static void MakeMarkedImage() {
    ASSERT_TRUE(platform::CreateImage(kImage, 6, 4));
    ASSERT_TRUE(platform::StartDrawingImage(kImage));
    platform::SetDrawColor(255, 255, 255);
    platform::DrawPixel(3, 2);
    platform::StopDrawing();
  }
};

TEST_F(ImagesTest, NewImagesAreBlackOfTheAskedSize) {
  struct Case {
    int width, height, depth;
    bool made;
  };
  const Case cases[] = {{5, 3, 32, true}, {5, 3, 8, true}, {0, 3, 32, false},
                        {5, -1, 32, false}, {5, 3, 24, false}};
  for (const Case& c : cases) {
    platform::FreeImage(kImage);
    EXPECT_EQ(platform::CreateImage(kImage, c.width, c.height, c.depth), c.made) << c.width << "x" << c.height;
    EXPECT_EQ(platform::ImageExists(kImage), c.made);
    if (!c.made) continue;
    EXPECT_EQ(platform::ImageWidth(kImage), c.width);
    EXPECT_EQ(platform::ImageHeight(kImage), c.height);
    EXPECT_EQ(platform::ImagePixel(kImage, c.width - 1, c.height - 1), 0);
    EXPECT_EQ(platform::ImagePixel(kImage, c.width, 0), -1);
  }
}

TEST_F(ImagesTest, RecreatingANumberReleasesTheOldPicture) {
  ASSERT_TRUE(platform::CreateImage(kImage, 4, 4));
  const platform::ImageHandle old = platform::GetImageHandle(kImage);
  ASSERT_TRUE(platform::CreateImage(kImage, 2, 2));
  const platform::ImageHandle current = platform::GetImageHandle(kImage);
  EXPECT_NE(old, current);
  EXPECT_FALSE(platform::ImageHandleValid(old));
  EXPECT_TRUE(platform::ImageHandleValid(current));
  platform::FreeImage(kImage);
  EXPECT_FALSE(platform::ImageHandleValid(current));
  EXPECT_EQ(platform::GetImageHandle(kImage), platform::kNoImage);
}

TEST_F(ImagesTest, CopiesARectangleClippedToTheSource) {
  MakeMarkedImage();
  ASSERT_TRUE(platform::CopyImageRect(kImage, 2, 1, 10, 2, kCopy));
  EXPECT_EQ(platform::ImageWidth(kCopy), 4);  // columns 2..5
  EXPECT_EQ(platform::ImageHeight(kCopy), 2);
  EXPECT_EQ(platform::ImagePixel(kCopy, 1, 1), 0xFFFFFF);
  EXPECT_EQ(platform::ImagePixel(kCopy, 0, 0), 0);

  ASSERT_TRUE(platform::CopyImageRect(kImage, -3, 2, std::numeric_limits<int>::max(), 9, kCopy));
  EXPECT_EQ(platform::ImageWidth(kCopy), 6);
  EXPECT_EQ(platform::ImageHeight(kCopy), 2);  // rows 2..3
  EXPECT_EQ(platform::ImagePixel(kCopy, 3, 0), 0xFFFFFF);
}

TEST_F(ImagesTest, FailedCopyLeavesTheTargetAsItWas) {
  MakeMarkedImage();
  ASSERT_TRUE(platform::CreateImage(kCopy, 2, 2));
  const platform::ImageHandle before = platform::GetImageHandle(kCopy);
  EXPECT_FALSE(platform::CopyImageRect(kImage, 10, 10, 2, 2, kCopy));  // outside the source
  EXPECT_FALSE(platform::CopyImageRect(kImage, 0, 0, 0, 2, kCopy));
  EXPECT_FALSE(platform::CopyImageRect(kImage, std::numeric_limits<int>::max(), 0, 5, 2, kCopy));
  EXPECT_FALSE(platform::CopyImageRect(kImage + 50, 0, 0, 2, 2, kCopy));  // no source
  EXPECT_EQ(platform::GetImageHandle(kCopy), before);
}

TEST_F(ImagesTest, DecodesPngAndRefusesDamagedData) {
  // 7 x 5 pixels of RGB (10, 120, 250), stored losslessly.
  const std::string_view png = platform::EmbeddedData("test/solid_7x5.png");
  ASSERT_TRUE(platform::DecodePngImage(kImage, png));
  EXPECT_EQ(platform::ImageWidth(kImage), 7);
  EXPECT_EQ(platform::ImageHeight(kImage), 5);
  EXPECT_EQ(platform::ImagePixel(kImage, 6, 4), 0x0A78FA);

  const platform::ImageHandle before = platform::GetImageHandle(kImage);
  EXPECT_FALSE(platform::DecodePngImage(kImage, png.substr(0, 30)));
  EXPECT_FALSE(platform::DecodePngImage(kImage, ""));
  EXPECT_EQ(platform::GetImageHandle(kImage), before);
}

TEST(EmbeddedData, MissingPathGivesNothing) { EXPECT_TRUE(platform::EmbeddedData("test/no_such_file").empty()); }

}  // namespace
