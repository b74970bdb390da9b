#include "platform/window_registry.h"

#include <QFont>
#include <QWindow>
#include <memory>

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

// The top-level widget of a closed invisible window and its kept widgets.
struct KeptWindow {
  QPointer<QWidget> top;
  std::map<int, ControlRecord> controls;
};

std::map<int, KeptWindow>& Kept() {
  static std::map<int, KeptWindow> kept;
  return kept;
}

// Kinds whose widget a control made again under its number can take over;
// containers and pictures are made anew.
bool IsKeptKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Frame:
    case ControlKind::EditField:
    case ControlKind::ComboList:
    case ControlKind::CheckBox:
    case ControlKind::Option:
    case ControlKind::Button: return true;
    default: return false;
  }
}

// Takes the widget of `control` out of `controls` when it is of the kind.
QWidget* TakeWidgetOfKind(std::map<int, ControlRecord>& controls, int control, ControlKind kind) {
  const auto found = controls.find(control);
  if (found == controls.end() || !found->second.widget || found->second.kind != kind) return nullptr;
  QWidget* widget = found->second.widget;
  controls.erase(found);
  return widget;
}

void KeepAsSpare(std::map<int, ControlRecord>& spare, int control, ControlRecord&& kept) {
  ControlRecord& slot = spare[control];
  if (slot.widget != kept.widget) delete slot.widget.data();
  slot = std::move(kept);
}

// The closed window's top-level widget stays with its controls' widgets as
// spares; widgets of other kinds, or inside containers, go.
void KeepClosedWindow(int window, WindowRecord&& closed) {
  std::map<int, ControlRecord> spare = std::move(closed.spare);
  for (auto& [number, control] : closed.controls) {
    if (!IsKeptKind(control.kind) || !control.widget || control.widget->parentWidget() != closed.top) {
      delete control.widget.data();
    }
  }
  for (auto& [number, control] : closed.controls) {
    if (control.widget) KeepAsSpare(spare, number, std::move(control));
  }
  KeptWindow& kept = Kept()[window];
  if (kept.top != closed.top) delete kept.top.data();
  kept = KeptWindow{closed.top, std::move(spare)};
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
  const auto kept = Kept().find(window);
  if (kept != Kept().end()) {
    if (kept->second.top == top) {
      record.spare = std::move(kept->second.controls);
    } else {
      delete kept->second.top.data();
    }
    Kept().erase(kept);
  }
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
  if (closed.style == WindowStyle::Invisible && closed.top) {
    KeepClosedWindow(window, std::move(closed));
  } else {
    delete closed.top.data();
  }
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

QWidget* ContainerForReusedControl(int window, int control, ControlKind kind, QWidget*& reused) {
  reused = nullptr;
  WindowRecord* record = FindWindowRecord(window);
  if (!record) return nullptr;
  RemoveControl(window, control);
  QWidget* container = CurrentContainer(window);
  if (record->style != WindowStyle::Invisible) return container;
  std::unique_ptr<QWidget> candidate(TakeWidgetOfKind(record->spare, control, kind));
  if (candidate && candidate->parentWidget() == container) reused = candidate.release();
  return container;
}

ControlRecord& RegisterControl(int window, int control, QWidget* widget, ControlKind kind, int x, int y, int w,
                               int h, Numbering numbering) {
  WindowRecord& windowRecord = *FindWindowRecord(window);
  if (numbering == Numbering::New) {
    widget->setProperty(kWindowProperty, window);
    widget->setProperty(kControlProperty, control);
  }
  widget->setGeometry(x, y, w, h);
  widget->show();
  if (kind != ControlKind::Option) windowRecord.openOptionGroup = 0;
  ControlRecord& record = windowRecord.controls[control];
  record = ControlRecord{};
  record.widget = widget;
  record.kind = kind;
  record.defaultFontDue = widget->testAttribute(Qt::WA_SetFont);
  return record;
}

void RemoveControl(int window, int control) {
  WindowRecord* record = FindWindowRecord(window);
  if (!record) return;
  const auto found = record->controls.find(control);
  if (found == record->controls.end()) return;
  ControlRecord removed = std::move(found->second);
  record->controls.erase(found);
  if (record->style == WindowStyle::Invisible && IsKeptKind(removed.kind) && removed.widget) {
    KeepAsSpare(record->spare, control, std::move(removed));
  } else {
    delete removed.widget.data();
  }
}

QWidget* TakeKeptTopLevel(int window) {
  const auto kept = Kept().find(window);
  return kept == Kept().end() ? nullptr : kept->second.top.data();
}

void SettleFont(ControlRecord& record) {
  if (!record.defaultFontDue) return;
  record.defaultFontDue = false;
  if (record.widget) record.widget->setFont(QFont());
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
