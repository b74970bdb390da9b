// The built-in JPEG pictures are decoded by libjpeg straight into the
// toolkit's 32-bit image layout.
#include <QImage>
#include <QSysInfo>
#include <csetjmp>
#include <cstdio>
#include <limits>

#include <jpeglib.h>

#include "platform/qt_bridge.h"

namespace platform {
namespace {

// libjpeg's own error handler ends the process; this one jumps back to the
// decoder, which reports failure instead.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf failed;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->failed, 1);
}

void StaySilent(j_common_ptr) {}

// Nothing with a destructor may live in this frame: longjmp skips it.
bool Decode(const unsigned char* data, unsigned long size, QImage* picture) {
  jpeg_decompress_struct info;
  JpegErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpBack;
  errors.base.output_message = StaySilent;
  if (setjmp(errors.failed)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, size);
  jpeg_read_header(&info, TRUE);
  if (info.image_width > unsigned(kLargestPictureSide) || info.image_height > unsigned(kLargestPictureSide)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Format_RGB32 is 0xffRRGGBB in native byte order.
  info.out_color_space = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_start_decompress(&info);
  *picture = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
  if (picture->isNull()) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture->scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  // Damaged or truncated data only raises warnings (libjpeg pads a cut-off
  // picture with grey): a picture with any warning is refused.
  const bool clean = errors.base.num_warnings == 0;
  jpeg_destroy_decompress(&info);
  return clean;
}

}  // namespace

bool DecodeJpegImage(int image, std::string_view data) {
  if (data.empty() || data.size() > std::numeric_limits<unsigned long>::max()) return false;
  QImage picture;
  if (!Decode(reinterpret_cast<const unsigned char*>(data.data()), static_cast<unsigned long>(data.size()), &picture))
    return false;
  StoreImage(image, std::move(picture));
  return true;
}

}  // namespace platform
