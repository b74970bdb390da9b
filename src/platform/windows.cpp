#include "platform/windows.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/input_filter.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"
#include "platform/window_widget.h"

namespace platform {
namespace {

// Top-left corner that centres a box of the given size over an area.
QPoint CentredIn(const QRect& area, int width, int height) {
  return {area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2};
}

QRect DesktopRect() {
  const Size desktop = DesktopSize();
  return {0, 0, desktop.width, desktop.height};
}

// The height a window manager adds to the inner area: a title bar and a
// lower border as common window managers draw them. A frame is counted at
// least this high, also where it is not known yet (before the window is
// first shown) or where the platform reports a thin border only, so the
// title bar cannot push the window's lower edge below the desktop.
constexpr int kFrameHeightAllowance = 34;

// The window's outer box with its top-left corner moved to `corner`; a
// borderless window's is its inner area.
QRect OuterBoxAt(const QWidget* top, QPoint corner) {
  if (top->windowFlags() & Qt::FramelessWindowHint) return {corner, top->size()};
  const QRect frame = top->frameGeometry();
  return {corner, QSize(frame.width(), std::max(frame.height(), top->height() + kFrameHeightAllowance))};
}

// Moves the window so that its outer box lies on the desktop: up and left
// when it would stand out at the bottom or right, down and right when above
// or left of it.
QPoint KeptOnDesktop(const QWidget* top, QPoint corner) {
  const QRect box = OuterBoxAt(top, corner);
  const QRect desktop = DesktopRect();
  const int x = std::max(desktop.left(), std::min(box.x(), desktop.right() + 1 - box.width()));
  const int y = std::max(desktop.top(), std::min(box.y(), desktop.bottom() + 1 - box.height()));
  return {x, y};
}

// Main and secondary windows are centred by their outer size, known once
// the window is shown with its frame: the main window on the desktop, a
// secondary window over the window that was active when it opened. Both
// keep the size they are given, so that window managers offer no
// maximise box. A popup stands at its screen position. None stands out of
// the desktop.
void Place(QWidget* top, int x, int y, int width, int height, WindowStyle style, const QWidget* activeBefore) {
  switch (style) {
    case WindowStyle::Main:
      top->setFixedSize(width, height);
      top->move(KeptOnDesktop(
          top, CentredIn(DesktopRect(), top->frameGeometry().width(), top->frameGeometry().height())));
      break;
    case WindowStyle::Secondary: {
      const QRect over = activeBefore ? activeBefore->frameGeometry() : DesktopRect();
      top->setFixedSize(width, height);
      top->move(KeptOnDesktop(top, CentredIn(over, top->frameGeometry().width(), top->frameGeometry().height())));
      break;
    }
    case WindowStyle::Popup:
      top->resize(width, height);
      top->move(KeptOnDesktop(top, QPoint(x, y)));
      break;
  }
}

// The program window that owns a new secondary window or popup: the one
// that was active when it opened, else the main window.
const QWidget* OwnerOf(const QWidget* activeBefore) {
  if (activeBefore && WindowNumberOfTopLevel(activeBefore) >= 0) return activeBefore;
  return MainTopLevel();
}

// The owner is named to the window manager through the native window
// rather than by making the owner the parent widget: a child window would
// share the owner's enabled state and be deleted with it.
void GiveOwner(QWidget* top, const QWidget* owner) {
  if (!owner || !owner->windowHandle()) return;
  top->winId();
  top->windowHandle()->setTransientParent(owner->windowHandle());
}

std::function<bool(int)>& FaultHook() {
  static std::function<bool(int)> hook;
  return hook;
}

}  // namespace

void SetWindowFaultHook(std::function<bool(int window)> hook) { FaultHook() = std::move(hook); }

bool OpenWindow(int window, int x, int y, int width, int height, const std::string& title, WindowStyle style) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()) || window < 0 || width <= 0 || height <= 0) {
    return false;
  }
  if (FaultHook() && FaultHook()(window)) return false;
  CloseWindow(window);
  InstallInputFilter();
  const QWidget* activeBefore = QApplication::activeWindow();
  auto* top = new WindowWidget(window, style);
  top->setWindowTitle(ToQt(title));
  Place(top, x, y, width, height, style, activeBefore);
  AddWindowRecord(window, top, style);
  // The window itself holds the focus until the program or the user moves
  // it; the toolkit would otherwise give it to the first control on
  // activation, unreported.
  top->setFocus(Qt::OtherFocusReason);
  if (style != WindowStyle::Main) GiveOwner(top, OwnerOf(activeBefore));
  top->show();
  Place(top, x, y, width, height, style, activeBefore);
  top->activateWindow();
  return true;
}

void CloseWindow(int window) { RemoveWindowRecord(window); }

bool WindowExists(int window) { return FindWindowRecord(window) != nullptr; }

void SetWindowTitle(int window, const std::string& title) {
  if (QWidget* top = QtWindowWidget(window)) top->setWindowTitle(ToQt(title));
}

std::string GetWindowTitle(int window) {
  const QWidget* top = QtWindowWidget(window);
  return top ? FromQt(top->windowTitle()) : std::string();
}

void ActivateWindow(int window) {
  WindowRecord* record = FindWindowRecord(window);
  if (!record) return;
  record->top->raise();
  record->top->activateWindow();
}

int ActiveWindow() {
  const QWidget* active = QApplication::activeWindow();
  return active ? WindowNumberOfTopLevel(active) : -1;
}

Point WindowOuterTopLeft(int window) {
  const QWidget* top = QtWindowWidget(window);
  if (!top) return {};
  const QPoint corner = top->frameGeometry().topLeft();
  return {corner.x(), corner.y()};
}

void SetCloseControl(int window, int control) {
  if (WindowRecord* record = FindWindowRecord(window)) record->closeControl = control;
}

void EnableWindow(int window, bool enabled) {
  if (WindowRecord* record = FindWindowRecord(window)) record->enabled = enabled;
}

bool WindowEnabled(int window) {
  const WindowRecord* record = FindWindowRecord(window);
  return record && record->enabled;
}

}  // namespace platform
