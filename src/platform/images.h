// Images by number. A handle names one particular picture: records may keep
// it; once the picture is released (freed, or its number re-created) the
// handle shows nothing and never dangles.
// Defined in images.cpp, jpeg_decode.cpp, png_decode.cpp.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

using ImageHandle = std::int64_t;  // 0 = no picture
constexpr ImageHandle kNoImage = 0;

// A new image is black. depth is 32 or 8 (8: 256 grey levels). Re-creating a
// number releases the old picture first.
bool CreateImage(int image, int width, int height, int depth = 32);
// The largest image CreateImage makes, in bytes of its pixels (0: no limit
// but the toolkit's). A larger image is refused as a failed allocation is:
// tests reach the program's out-of-memory paths through it.
void SetImageSizeLimit(long long bytes);
void FreeImage(int image);
bool ImageExists(int image);
int ImageWidth(int image);
int ImageHeight(int image);
ImageHandle GetImageHandle(int image);  // kNoImage when absent
bool ImageHandleValid(ImageHandle handle);
// Copies the rectangle (clipped to the source) into a new image `target`,
// which replaces an earlier one of that number only when the copy was made.
bool CopyImageRect(int source, int x, int y, int width, int height, int target);
// Decodes picture data into image `image`: JPEG through libjpeg, PNG by the
// toolkit. Damaged data, and a picture of more than kLargestPictureSide
// pixels a side, return false and leave `image` as it was; the size is
// checked from the header, before the picture is allocated.
constexpr int kLargestPictureSide = 4096;  // the built-in pictures have 976 at most
bool DecodeJpegImage(int image, std::string_view data);
bool DecodePngImage(int image, std::string_view data);
// Colour of one pixel as 0xRRGGBB, -1 outside the image: for tests and
// pixel-exact checks.
int ImagePixel(int image, int x, int y);

// Data embedded in the program at build time, by its path under data/
// ("pictures/banner_de.jpg"); empty when absent.
std::string_view EmbeddedData(std::string_view path);

}  // namespace platform
