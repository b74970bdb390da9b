#include "support/shown_pictures.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

#include "platform/qt_bridge.h"

namespace test_support {
namespace {

// An image button shows its picture as its face, at the picture's own size
// when asked for it.
QPixmap ShownPixmap(int window, int control, QSize size = {}) {
  const QWidget* widget = platform::QtWidgetOf(window, control);
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->pixmap();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    if (button->icon().isNull()) return QPixmap();
    return button->icon().pixmap(size.isValid() ? size : button->iconSize());
  }
  return QPixmap();
}

}  // namespace

bool ShowsPicture(int window, int control, platform::ImageHandle handle) {
  const std::shared_ptr<const QImage> picture = platform::QtImageOf(handle);
  if (!picture || picture->isNull()) return false;
  const QPixmap shown = ShownPixmap(window, control, picture->size());
  if (shown.isNull()) return false;
  // Premultiplied on both sides: a face with transparent corners compares
  // by what it shows, whatever colour its invisible pixels carry.
  constexpr QImage::Format kShownFormat = QImage::Format_ARGB32_Premultiplied;
  return shown.toImage().convertToFormat(kShownFormat) == picture->convertToFormat(kShownFormat);
}

bool ShowsNoPicture(int window, int control) { return ShownPixmap(window, control).isNull(); }

}  // namespace test_support
