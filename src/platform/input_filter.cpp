#include "platform/input_filter.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <map>
#include <optional>

#include "platform/event_queue.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

std::map<int, std::map<Key, int>>& Shortcuts() {
  static std::map<int, std::map<Key, int>> shortcuts;
  return shortcuts;
}

std::map<int, bool>& WheelCaptured() {
  static std::map<int, bool> captured;
  return captured;
}

struct KeyState {
  bool down = false;
  bool pressed = false;  // since the last query
};

std::map<Key, KeyState>& KeyStates() {
  static std::map<Key, KeyState> states;
  return states;
}

std::optional<Key> KeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::Return;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_F1: return Key::F1;
    case Qt::Key_F12: return Key::F12;
    default: return std::nullopt;
  }
}

void QueueWindowEvent(EventKind kind, int window) {
  Event event;
  event.kind = kind;
  event.window = window;
  PostEvent(event);
}

// Only edit fields report focus changes. Changes caused by a window being
// activated or deactivated (a modal box opening or closing) or by a popup
// are not the user's moves and raise nothing.
void NoteFocusChange(QWidget* widget, const QFocusEvent* event) {
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  const ControlAddress address = AddressOf(widget);
  const ControlRecord* record = FindControl(address.window, address.control);
  if (!record || record->kind != ControlKind::EditField) return;
  QueueControlEvent(address.window, address.control,
                    event->type() == QEvent::FocusIn ? kSubtypeFocusGained : kSubtypeFocusLost);
}

// F1 and F12 are polled by the program (held together they end it). A key
// event travels up the parent chain through this filter, so the press is
// counted on the change to "down" only; that change also queues an event so
// the program's loop makes a pass and looks at the keys.
void NoteKeyState(int window, const QKeyEvent* event) {
  const std::optional<Key> key = KeyOf(event->key());
  if (!key || (*key != Key::F1 && *key != Key::F12) || event->isAutoRepeat()) return;
  KeyState& state = KeyStates()[*key];
  if (event->type() == QEvent::KeyRelease) {
    state.down = false;
    return;
  }
  if (state.down) return;
  state.down = true;
  state.pressed = true;
  QueueWindowEvent(EventKind::Other, window);
}

std::optional<int> ShortcutItem(int window, const QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const std::optional<Key> key = KeyOf(event->key());
  if (modifiers != Qt::NoModifier || !key) return std::nullopt;
  const auto windowShortcuts = Shortcuts().find(window);
  if (windowShortcuts == Shortcuts().end()) return std::nullopt;
  const auto found = windowShortcuts->second.find(*key);
  if (found == windowShortcuts->second.end()) return std::nullopt;
  return found->second;
}

// A shortcut is taken before the focused control sees the key, so Tab does
// not move the focus and the arrows do not move the caret or a combo's
// choice.
bool HandleKey(QWidget* widget, QKeyEvent* event) {
  const int window = WindowNumberOf(widget);
  if (window < 0) return false;
  if (event->type() != QEvent::ShortcutOverride) NoteKeyState(window, event);
  if (!WindowEnabled(window)) return true;
  const std::optional<int> item = ShortcutItem(window, event);
  if (!item) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
  } else if (event->type() == QEvent::KeyPress) {
    Event menu;
    menu.kind = EventKind::Menu;
    menu.window = window;
    menu.item = *item;
    PostEvent(menu);
  }
  return true;
}

bool HandleWheel(QWidget* widget, const QWheelEvent* event) {
  const int window = WindowNumberOf(widget);
  if (window < 0) return false;
  if (!WindowEnabled(window)) return true;
  const auto captured = WheelCaptured().find(window);
  if (captured == WheelCaptured().end() || !captured->second) return false;
  const int delta = event->angleDelta().y();
  if (delta != 0) {
    Event wheel;
    wheel.kind = EventKind::Wheel;
    wheel.window = window;
    wheel.delta = delta;
    PostEvent(wheel);
  }
  return true;
}

bool IsBlocked(const QWidget* widget) {
  const int window = WindowNumberOf(widget);
  return window >= 0 && !WindowEnabled(window);
}

void ReleaseKeys() {
  for (auto& [key, state] : KeyStates()) state.down = false;
}

class InputFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (!object->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(object);
    switch (event->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        NoteFocusChange(widget, static_cast<QFocusEvent*>(event));
        return false;
      case QEvent::WindowDeactivate:
        // A key released while another application has the keyboard never
        // reports its release here.
        if (WindowNumberOf(widget) >= 0) ReleaseKeys();
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
        return HandleKey(widget, static_cast<QKeyEvent*>(event));
      case QEvent::Wheel:
        return HandleWheel(widget, static_cast<QWheelEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::ContextMenu:
        return IsBlocked(widget);
      default:
        return false;
    }
  }
};

}  // namespace

void InstallInputFilter() {
  static bool installed = false;
  if (installed) return;
  QCoreApplication::instance()->installEventFilter(new InputFilter(QCoreApplication::instance()));
  installed = true;
}

void AddShortcut(int window, Key key, int item) { Shortcuts()[window][key] = item; }

void RemoveShortcuts(int window) { Shortcuts().erase(window); }

void CaptureWheel(int window, bool capture) { WheelCaptured()[window] = capture; }

bool KeyDownOrPressed(Key key) {
  KeyState& state = KeyStates()[key];
  const bool result = state.down || state.pressed;
  state.pressed = false;
  return result;
}

}  // namespace platform
