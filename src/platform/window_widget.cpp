#include "platform/window_widget.h"

#include <QApplication>
#include <QCloseEvent>

#include "platform/event_queue.h"
#include "platform/events.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

Qt::WindowFlags FlagsOf(WindowStyle style) {
  switch (style) {
    case WindowStyle::Main:
      // No maximise box: the window has a fixed size.
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case WindowStyle::Secondary:
      // A dialog: window systems name the owner of a dialog or tool window
      // only, and keep it above that owner.
      return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case WindowStyle::Popup:
      return Qt::Tool | Qt::FramelessWindowHint;
  }
  return Qt::Window;
}

// As a user's click on the window's close control would: the control takes
// the focus (an edit field losing it reports that first), then the click.
void ClickCloseControl(int window) {
  const WindowRecord* record = FindWindowRecord(window);
  if (!record || !record->enabled) return;
  const ControlRecord* control = FindControl(window, record->closeControl);
  if (!control || !control->widget->isEnabled() || !control->widget->isVisible()) return;
  if (control->widget->focusPolicy() & Qt::ClickFocus) control->widget->setFocus(Qt::MouseFocusReason);
  QueueControlEvent(window, record->closeControl);
}

}  // namespace

WindowWidget::WindowWidget(int window, WindowStyle style) : QWidget(nullptr, FlagsOf(style)), window_(window), style_(style) {}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (style_ != WindowStyle::Main) {
    ClickCloseControl(window_);
    return;
  }
  if (!WindowEnabled(window_)) return;
  Event request;
  request.kind = EventKind::CloseRequest;
  request.window = window_;
  PostEvent(request);
}

bool WindowWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !WindowEnabled(window_) && !QApplication::activeModalWidget()) {
    if (QWidget* owned = OwnedTopLevel(this)) owned->activateWindow();
  }
  return QWidget::event(event);
}

}  // namespace platform
