#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/images.h"

namespace {

constexpr int kImage = 920;

// The test picture is 24 x 16 pixels of one colour, RGB (200, 40, 90), saved
// as a baseline JPEG of quality 95.
std::string TestJpeg() { return std::string(platform::EmbeddedData("test/solid_24x16.jpg")); }

class JpegDecodeTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::FreeImage(kImage); }
};

TEST_F(JpegDecodeTest, DecodesSizeAndColour) {
  const std::string data = TestJpeg();
  ASSERT_FALSE(data.empty());
  ASSERT_TRUE(platform::DecodeJpegImage(kImage, data));
  EXPECT_EQ(platform::ImageWidth(kImage), 24);
  EXPECT_EQ(platform::ImageHeight(kImage), 16);
  // Colour conversion and subsampling move a solid colour by a few levels.
  for (const auto& [x, y] : {std::pair{0, 0}, {23, 15}, {12, 7}}) {
    const int pixel = platform::ImagePixel(kImage, x, y);
    EXPECT_NEAR((pixel >> 16) & 0xFF, 200, 3) << x << "," << y;
    EXPECT_NEAR((pixel >> 8) & 0xFF, 40, 3) << x << "," << y;
    EXPECT_NEAR(pixel & 0xFF, 90, 3) << x << "," << y;
  }
}

// Damaged data fails without ending the process and leaves the number's
// earlier picture in place.
TEST_F(JpegDecodeTest, DamagedDataFailsAndKeepsTheOldPicture) {
  const std::string good = TestJpeg();
  ASSERT_GT(good.size(), 200u);
  const size_t frame = good.find("\xFF\xC0", 2);  // start of frame: length, precision, height, width
  ASSERT_NE(frame, std::string::npos);
  std::string zeroWidth = good;
  zeroWidth[frame + 7] = 0;
  zeroWidth[frame + 8] = 0;
  const size_t scan = good.find("\xFF\xDA", 2);  // start of the picture data
  ASSERT_NE(scan, std::string::npos);
  std::string notJpeg = good;
  notJpeg[1] = 'X';
  struct Case {
    const char* what;
    std::string data;
  };
  const Case cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, 20)},
      {"cut in the picture data", good.substr(0, (scan + good.size()) / 2)},
      {"no end marker", good.substr(0, good.size() - 2)},
      {"not a JPEG", notJpeg},
      {"zero width", zeroWidth},
      {"PNG data", std::string(platform::EmbeddedData("test/solid_7x5.png"))},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::CreateImage(kImage, 3, 2));
    const platform::ImageHandle before = platform::GetImageHandle(kImage);
    EXPECT_FALSE(platform::DecodeJpegImage(kImage, c.data)) << c.what;
    EXPECT_EQ(platform::GetImageHandle(kImage), before) << c.what;
    EXPECT_EQ(platform::ImageWidth(kImage), 3) << c.what;
  }
}

TEST_F(JpegDecodeTest, DecodingAgainReplacesThePicture) {
  ASSERT_TRUE(platform::CreateImage(kImage, 3, 2));
  const platform::ImageHandle before = platform::GetImageHandle(kImage);
  ASSERT_TRUE(platform::DecodeJpegImage(kImage, TestJpeg()));
  EXPECT_FALSE(platform::ImageHandleValid(before));
  EXPECT_TRUE(platform::ImageHandleValid(platform::GetImageHandle(kImage)));
}

}  // namespace
