#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <fstream>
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

// A complete picture of one colour, encoded by the toolkit.
std::string EncodedJpeg(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(qRgb(200, 40, 90));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "JPG")) return {};
  return bytes.toStdString();
}

// While it lives, the process may take at most 1 GB more address space: a
// decoder that allocated a picture from a damaged header would fail instead
// of taking the machine's memory.
class AddressSpaceLimit {
 public:
  AddressSpaceLimit() {
    getrlimit(RLIMIT_AS, &old_);
    std::ifstream status("/proc/self/status");
    std::string field;
    rlim_t usedKb = 0;
    while (status >> field && field != "VmSize:") {}
    status >> usedKb;
    rlimit limited = old_;
    limited.rlim_cur = std::min<rlim_t>(old_.rlim_max, usedKb * 1024 + (rlim_t(1) << 30));
    setrlimit(RLIMIT_AS, &limited);
  }
  ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &old_); }

 private:
  rlimit old_{};
};

// Pictures larger than any built-in one are refused from the header's size;
// one of 4096 pixels a side is still read.
TEST_F(JpegDecodeTest, RefusesPicturesOfMoreThan4096PixelsASide) {
  const std::string small = TestJpeg();
  const size_t frame = small.find("\xFF\xC0", 2);  // start of frame: length, precision, height, width
  ASSERT_NE(frame, std::string::npos);
  std::string huge = small;  // 65500 = 0xFFDC in both directions
  for (const size_t at : {frame + 5, frame + 7}) {
    huge[at] = char(0xFF);
    huge[at + 1] = char(0xDC);
  }
  struct Case {
    const char* what;
    std::string data;
  };
  const Case cases[] = {
      {"header claiming 65500 x 65500", huge},
      {"4097 x 8", EncodedJpeg(4097, 8)},
      {"8 x 4097", EncodedJpeg(8, 4097)},
  };
  for (const Case& c : cases) {
    ASSERT_GT(c.data.size(), 100u) << c.what;
    ASSERT_TRUE(platform::CreateImage(kImage, 3, 2));
    const platform::ImageHandle before = platform::GetImageHandle(kImage);
    {
      const AddressSpaceLimit limit;
      EXPECT_FALSE(platform::DecodeJpegImage(kImage, c.data)) << c.what;
    }
    EXPECT_EQ(platform::GetImageHandle(kImage), before) << c.what;
    EXPECT_EQ(platform::ImageWidth(kImage), 3) << c.what;
  }
  ASSERT_TRUE(platform::DecodeJpegImage(kImage, EncodedJpeg(4096, 8)));
  EXPECT_EQ(platform::ImageWidth(kImage), 4096);
  EXPECT_EQ(platform::ImageHeight(kImage), 8);
}

TEST_F(JpegDecodeTest, DecodingAgainReplacesThePicture) {
  ASSERT_TRUE(platform::CreateImage(kImage, 3, 2));
  const platform::ImageHandle before = platform::GetImageHandle(kImage);
  ASSERT_TRUE(platform::DecodeJpegImage(kImage, TestJpeg()));
  EXPECT_FALSE(platform::ImageHandleValid(before));
  EXPECT_TRUE(platform::ImageHandleValid(platform::GetImageHandle(kImage)));
}

}  // namespace
