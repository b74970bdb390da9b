#include <QWidget>

#include "platform/qt_bridge.h"
#include "platform/windows.h"

namespace platform {

Size WindowClientSize(int window) {
  const QWidget* top = QtWindowWidget(window);
  if (!top) return {};
  return {top->width(), top->height()};
}

}  // namespace platform
