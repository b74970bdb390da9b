#include "support/shown_pictures.h"

#include <QLabel>
#include <QPixmap>

#include "platform/qt_bridge.h"

namespace test_support {
namespace {

QPixmap ShownPixmap(int window, int control) {
  const auto* label = qobject_cast<const QLabel*>(platform::QtWidgetOf(window, control));
  return label ? label->pixmap() : QPixmap();
}

}  // namespace

bool ShowsPicture(int window, int control, platform::ImageHandle handle) {
  const std::shared_ptr<const QImage> picture = platform::QtImageOf(handle);
  const QPixmap shown = ShownPixmap(window, control);
  if (!picture || picture->isNull() || shown.isNull()) return false;
  return shown.toImage().convertToFormat(QImage::Format_RGB32) == picture->convertToFormat(QImage::Format_RGB32);
}

bool ShowsNoPicture(int window, int control) { return ShownPixmap(window, control).isNull(); }

}  // namespace test_support
