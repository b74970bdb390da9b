#include <QWidget>

#include "platform/qt_bridge.h"
#include "platform/windows.h"

namespace platform {

Size WindowClientSize(int window) {
  const QWidget* top = QtWindowWidget(window);
  if (!top) return {};
  return {top->width(), top->height()};
}

// A top-level widget's position is that of its frame.
void MoveWindowOuterTo(int window, int x, int y) {
  if (QWidget* top = QtWindowWidget(window)) top->move(x, y);
}

}  // namespace platform
