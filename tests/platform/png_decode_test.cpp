#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string>

#include "platform/images.h"

namespace {

constexpr int kImage = 921;

// A complete picture of one colour, encoded by the toolkit.
std::string EncodedPng(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(qRgb(10, 120, 250));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) return {};
  return bytes.toStdString();
}

class PngDecodeTest : public ::testing::Test {
 protected:
  void TearDown() override { platform::FreeImage(kImage); }
};

// The same limit as for JPEG pictures: larger than any built-in picture is
// refused and leaves the earlier picture; 4096 pixels a side are still read.
TEST_F(PngDecodeTest, RefusesPicturesOfMoreThan4096PixelsASide) {
  for (const auto& [width, height] : {std::pair{4097, 1}, {1, 4097}}) {
    const std::string png = EncodedPng(width, height);
    ASSERT_FALSE(png.empty());
    ASSERT_TRUE(platform::CreateImage(kImage, 3, 2));
    const platform::ImageHandle before = platform::GetImageHandle(kImage);
    EXPECT_FALSE(platform::DecodePngImage(kImage, png)) << width << " x " << height;
    EXPECT_EQ(platform::GetImageHandle(kImage), before) << width << " x " << height;
  }
  ASSERT_TRUE(platform::DecodePngImage(kImage, EncodedPng(4096, 3)));
  EXPECT_EQ(platform::ImageWidth(kImage), 4096);
  EXPECT_EQ(platform::ImageHeight(kImage), 3);
  EXPECT_EQ(platform::ImagePixel(kImage, 4095, 2), 0x0A78FA);
}

}  // namespace
