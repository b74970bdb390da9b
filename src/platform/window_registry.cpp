#include "platform/window_registry.h"

#include <QWindow>

#include "platform/event_queue.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Dynamic properties that map a widget back to its numbers, so the
// application-wide input filter can tell which window and control it is.
constexpr const char* kWindowProperty = "kvtWindow";
constexpr const char* kControlProperty = "kvtControl";

std::map<int, WindowRecord>& Windows() {
  static std::map<int, WindowRecord> windows;
  return windows;
}

int IntProperty(const QObject* object, const char* name) {
  const QVariant value = object->property(name);
  return value.isValid() ? value.toInt() : -1;
}

}  // namespace

WindowRecord* FindWindowRecord(int window) {
  const auto found = Windows().find(window);
  if (found == Windows().end() || !found->second.top) return nullptr;
  return &found->second;
}

QWidget* MainTopLevel() {
  for (const auto& [number, record] : Windows()) {
    if (record.style == WindowStyle::Main && record.top) return record.top.data();
  }
  return nullptr;
}

QWidget* OwnedTopLevel(const QWidget* owner) {
  const QWindow* native = owner->windowHandle();
  if (!native) return nullptr;
  for (const auto& [number, record] : Windows()) {
    QWidget* top = record.top.data();
    if (top && top->isVisible() && top->windowHandle() && top->windowHandle()->transientParent() == native) {
      return top;
    }
  }
  return nullptr;
}

WindowRecord& AddWindowRecord(int window, QWidget* top, WindowStyle style) {
  top->setProperty(kWindowProperty, window);
  WindowRecord& record = Windows()[window];
  record = WindowRecord{};
  record.top = top;
  record.style = style;
  return record;
}

void RemoveWindowRecord(int window) {
  const auto found = Windows().find(window);
  if (found == Windows().end()) return;
  // Take the widget out of the registry first: focus changes raised while
  // the toolkit tears it down must find no window to report to.
  WindowRecord closed = std::move(found->second);
  Windows().erase(found);
  ForgetContainersOf(window);
  delete closed.top.data();
  DiscardWindowEvents(window);
}

ControlRecord* FindControl(int window, int control) {
  WindowRecord* record = FindWindowRecord(window);
  if (!record) return nullptr;
  const auto found = record->controls.find(control);
  if (found == record->controls.end() || !found->second.widget) return nullptr;
  return &found->second;
}

QWidget* ContainerForNewControl(int window, int control) {
  if (!FindWindowRecord(window)) return nullptr;
  RemoveControl(window, control);
  return CurrentContainer(window);
}

ControlRecord& RegisterControl(int window, int control, QWidget* widget, ControlKind kind, int x, int y, int w,
                               int h) {
  WindowRecord& windowRecord = *FindWindowRecord(window);
  widget->setProperty(kWindowProperty, window);
  widget->setProperty(kControlProperty, control);
  widget->setGeometry(x, y, w, h);
  widget->show();
  if (kind != ControlKind::Option) windowRecord.openOptionGroup = 0;
  ControlRecord& record = windowRecord.controls[control];
  record = ControlRecord{};
  record.widget = widget;
  record.kind = kind;
  return record;
}

void RemoveControl(int window, int control) {
  WindowRecord* record = FindWindowRecord(window);
  if (!record) return;
  const auto found = record->controls.find(control);
  if (found == record->controls.end()) return;
  ControlRecord removed = std::move(found->second);
  record->controls.erase(found);
  delete removed.widget.data();
}

int WindowNumberOfTopLevel(const QWidget* top) {
  const int window = IntProperty(top, kWindowProperty);
  const WindowRecord* record = FindWindowRecord(window);
  return record && record->top == top ? window : -1;
}

int WindowNumberOf(const QWidget* widget) { return widget ? WindowNumberOfTopLevel(widget->window()) : -1; }

ControlAddress AddressOf(const QWidget* widget) {
  const int window = IntProperty(widget, kWindowProperty);
  const int control = IntProperty(widget, kControlProperty);
  const ControlRecord* record = FindControl(window, control);
  if (!record || record->widget != widget) return {};
  return {window, control};
}

QWidget* QtWindowWidget(int window) {
  WindowRecord* record = FindWindowRecord(window);
  return record ? record->top.data() : nullptr;
}

QWidget* QtWidgetOf(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  return record ? record->widget.data() : nullptr;
}

}  // namespace platform
