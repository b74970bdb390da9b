#include <QWidget>
#include <QWindow>

#include "platform/qt_bridge.h"
#include "platform/windows.h"

namespace platform {

Size WindowClientSize(int window) {
  const QWidget* top = QtWindowWidget(window);
  if (!top) return {};
  return {top->width(), top->height()};
}

// Through the native window: a widget just shown does not know its frame
// yet and would place its inner area there; the window manager places the
// frame itself.
void MoveWindowOuterTo(int window, int x, int y) {
  QWidget* top = QtWindowWidget(window);
  if (!top) return;
  if (QWindow* native = top->windowHandle()) {
    native->setFramePosition(QPoint(x, y));
  } else {
    top->move(x, y);
  }
}

}  // namespace platform
