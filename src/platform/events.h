// One FIFO queue of program events. User input in the toolkit becomes queued
// events; the program takes exactly one event per pass of its loop and never
// runs inside a toolkit callback, so there is no re-entry, also while a modal
// box runs its own nested loop.
#pragma once

namespace platform {

enum class EventKind {
  None,
  Control,       // control event: change or click (subtype 0), focus gained / lost
  Menu,          // toolbar item or registered shortcut: `item`
  CloseRequest,  // close box, Alt+F4 or system-menu Close of the main window
  Wheel,         // mouse wheel over a window that asked for it: `delta`
  Other,         // a press of F1 or F12, so the program's loop looks at their key state
};

constexpr int kSubtypeChange = 0;
constexpr int kSubtypeFocusGained = 14000;
constexpr int kSubtypeFocusLost = 14001;

struct Event {
  EventKind kind = EventKind::None;
  int window = -1;
  int control = -1;  // Control events
  int subtype = 0;   // Control events
  int item = 0;      // Menu events
  int delta = 0;     // Wheel events: 120 per notch, signed
};

// Lets the toolkit process pending input and returns the oldest event, or an
// event of kind None when the queue stays empty.
Event TakeEvent();
// Blocks until an event is queued and returns it.
Event WaitEvent();
bool EventPending();
void DiscardEvents();

// Queues an event: for the layer itself and for a window's own reactions.
void PostEvent(const Event& event);

// Keyboard shortcuts of a window, delivered as menu events; they take
// precedence over the focused control's own use of the key.
enum class Key { Escape, Return, Tab, Left, Right, Up, Down, F1, F12 };
void AddShortcut(int window, Key key, int item);
void RemoveShortcuts(int window);

// Mouse-wheel turns over this window become Wheel events; its default
// scrolling is suppressed.
void CaptureWheel(int window, bool capture);

// Key state of F1 and F12: true when the key is down now or was pressed since
// the last query, in any of the program's windows.
bool KeyDownOrPressed(Key key);

}  // namespace platform
