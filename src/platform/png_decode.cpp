#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include "platform/qt_bridge.h"

namespace platform {

bool DecodePngImage(int image, std::string_view data) {
  QByteArray bytes = QByteArray::fromRawData(data.data(), qsizetype(data.size()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "PNG");
  // The size comes from the header alone; nothing is allocated before it.
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kLargestPictureSide || size.height() > kLargestPictureSide) return false;
  QImage picture;
  if (!reader.read(&picture)) return false;
  // Indexed and grey pictures cannot be drawn on; non-premultiplied alpha
  // keeps the pixel values as stored.
  picture = picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (picture.isNull()) return false;
  StoreImage(image, std::move(picture));
  return true;
}

}  // namespace platform
