// Windows addressed by number. Window numbers used by the program: 0 main,
// 3 analysis, 4 print preview, 5 help popup, 11 cross-section editor.
// Defined in windows.cpp, desktop.cpp, window_size.cpp, container_stack.cpp.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Every window lies wholly on the desktop: one that would stand out is
// moved up or left (down or right) by as much as it would. A secondary
// window and a popup are owned by the program window that was active when
// they opened (the main window when none was): the window manager keeps
// them above their owner, also while the owner is disabled and clicked.
enum class WindowStyle {
  Main,       // title bar, system menu, minimise box, fixed size, centred on the screen
  Secondary,  // caption, fixed size, no system menu and no boxes, centred over the active window
  Popup,      // borderless, at the given screen position
};

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
};

// Opens window `window` with the given inner (client) size. x, y are used by
// Popup only; the other styles are centred. An open window of the same number
// is closed first. Returns false when the window could not be opened.
bool OpenWindow(int window, int x, int y, int width, int height, const std::string& title, WindowStyle style);
// Tests make a window fail to open through this hook: it is asked with the
// window's number before each opening and returns true to make OpenWindow
// fail, leaving every window as it was. An empty hook removes it.
void SetWindowFaultHook(std::function<bool(int window)> hook);
// Closes the window, its controls and its queued events. No-op when absent.
void CloseWindow(int window);
bool WindowExists(int window);
void SetWindowTitle(int window, const std::string& title);
std::string GetWindowTitle(int window);
void ActivateWindow(int window);
// Number of the active program window, -1 when none is active.
int ActiveWindow();
// Inner (client) size; 0 x 0 when the window does not exist.
Size WindowClientSize(int window);
// Screen position of the outer top-left corner (frame included).
Point WindowOuterTopLeft(int window);
// Puts the outer top-left corner at screen position (x, y), whatever the
// style placed it at: a secondary window that is to cover the screen.
void MoveWindowOuterTo(int window, int x, int y);
// Window managers that draw a close box on every window (or close the
// active one by a key) ask a secondary window or popup to close: the
// request then acts as a click on `control` of that window, unless the
// window is disabled or the control is disabled or hidden. Without such a
// control the request is refused. The main window's requests are events
// of their own (EventKind::CloseRequest).
void SetCloseControl(int window, int control);
// A disabled window ignores mouse and keyboard input and its close box, but
// is painted as usual (not greyed out).
void EnableWindow(int window, bool enabled);
bool WindowEnabled(int window);

// Size of the primary desktop. Tests fix it with SetDesktopSizeOverride.
Size DesktopSize();
void SetDesktopSizeOverride(int width, int height);

// New controls are created in the current container: after OpenWindow that is
// the window's client area. UseContainer(window, control) makes a scroll
// area's inner area, or tab `tab` of a tab panel, the current container;
// nested calls stack, EndContainer returns to the previous one.
void UseContainer(int window, int control, int tab = -1);
void EndContainer();
// Moves a control into another container (a scroll area's inner area, a tab
// page, or -1 for the window's client area) keeping its position.
void SetControlParent(int window, int control, int container, int tab = -1);

}  // namespace platform
