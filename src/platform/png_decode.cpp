#include <QImage>
#include <limits>

#include "platform/qt_bridge.h"

namespace platform {

bool DecodePngImage(int image, std::string_view data) {
  if (data.size() > size_t(std::numeric_limits<int>::max())) return false;
  QImage picture;
  if (!picture.loadFromData(reinterpret_cast<const uchar*>(data.data()), int(data.size()), "PNG")) return false;
  // Indexed and grey pictures cannot be drawn on; non-premultiplied alpha
  // keeps the pixel values as stored.
  picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (picture.isNull()) return false;
  StoreImage(image, std::move(picture));
  return true;
}

}  // namespace platform
