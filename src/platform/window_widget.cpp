#include "platform/window_widget.h"

#include <QCloseEvent>

#include "platform/events.h"

namespace platform {
namespace {

Qt::WindowFlags FlagsOf(WindowStyle style) {
  switch (style) {
    case WindowStyle::Main:
      // No maximise box: the window has a fixed size.
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case WindowStyle::Secondary:
      return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    case WindowStyle::Popup:
      return Qt::Tool | Qt::FramelessWindowHint;
    case WindowStyle::Invisible:
      return Qt::Window;
  }
  return Qt::Window;
}

}  // namespace

WindowWidget::WindowWidget(int window, WindowStyle style) : QWidget(nullptr, FlagsOf(style)), window_(window), style_(style) {}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (style_ != WindowStyle::Main || !WindowEnabled(window_)) return;
  Event request;
  request.kind = EventKind::CloseRequest;
  request.window = window_;
  PostEvent(request);
}

}  // namespace platform
