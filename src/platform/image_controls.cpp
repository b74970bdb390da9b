#include "platform/image_controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/controls.h"
#include "platform/event_queue.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

class ImageLabel final : public QLabel {
 public:
  ImageLabel(QWidget* parent, int window, int control) : QLabel(parent), window_(window), control_(control) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) QueueControlEvent(window_, control_);
  }
  // The toolkit's default treats the second press of a double click as
  // another press; here it is no click.
  void mouseDoubleClickEvent(QMouseEvent*) override {}

 private:
  int window_;
  int control_;
};

// A face larger than the button's inside is shown smaller, whole and
// undistorted: the layouts give some image buttons less room than their
// picture, and a face cut at its edges reads as a broken button.
QSize FaceSizeIn(QAbstractButton* button, QSize picture) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QSize inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
  if (picture.width() <= inside.width() && picture.height() <= inside.height()) return picture;
  return picture.scaled(inside, Qt::KeepAspectRatio);
}

}  // namespace

QPixmap PixmapOf(ImageHandle image) {
  const std::shared_ptr<const QImage> picture = QtImageOf(image);
  return picture ? QPixmap::fromImage(*picture) : QPixmap();
}

QLabel* MakeImageLabel(QWidget* parent, int window, int control) { return new ImageLabel(parent, window, control); }

// A picture control is repainted at once, so the new picture shows also while
// the program is busy and the event loop does not run (an element load with
// its waiting banner); a button's face changes only where the event loop
// runs next, which paints it with the rest of the window's changes (a
// repaint of its own flushes the whole window, and costs as much as a
// calculation). A control that already shows a copy of the picture as it
// stands (the same cacheKey: the picture has not changed since) is left as
// it is.
void SetControlImage(int window, int control, ImageHandle image) {
  ControlRecord* record = FindControl(window, control);
  if (!record || (record->kind != ControlKind::Image && record->kind != ControlKind::ImageButton)) return;
  const std::shared_ptr<const QImage> picture = QtImageOf(image);
  const qint64 key = picture ? picture->cacheKey() : 0;
  if (key != 0 && key == record->shownPicture) return;
  record->shownPicture = key;
  const QPixmap pixmap = picture ? QPixmap::fromImage(*picture) : QPixmap();
  if (record->kind == ControlKind::Image) {
    auto* label = qobject_cast<QLabel*>(record->widget.data());
    label->setPixmap(pixmap);
    label->repaint();
  } else {
    auto* button = qobject_cast<QAbstractButton*>(record->widget.data());
    button->setIcon(QIcon(pixmap));
    button->setIconSize(FaceSizeIn(button, pixmap.size()));
    button->update();
  }
}

}  // namespace platform
