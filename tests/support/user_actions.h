// User actions for tests. Each goes through the same widgets, toolkit
// signals and event queue as real input, so the layer's event rules are
// exercised as a user would exercise them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/events.h"

namespace test_support {

// Keystrokes into an edit field or the text box of an editable combo, at its
// caret, one key press per character (the focus does not move).
void Type(int window, int control, const std::string& text);
// Puts the text on the clipboard and presses Ctrl+V in the control.
void Paste(int window, int control, const std::string& text);
// Mouse press and release over the control's centre; the focus moves as the
// toolkit moves it for a click.
void Click(int window, int control);
void RightClick(int window, int control);
void DoubleClick(int window, int control);
// Opens the combo's list (the combo takes the focus, as for a click) and
// picks item `index` in it.
void Choose(int window, int combo, int index);
// Clicks the tab's caption.
void ChangeTab(int window, int panel, int tab);
// Moves the focus to the control, activating its window first.
void Focus(int window, int control);
// Presses and releases the key in the window's focused control (or in the
// window itself when nothing has the focus).
void PressKey(int window, platform::Key key);
// One wheel turn over the window's centre: 120 per notch, positive away
// from the user.
void TurnWheel(int window, int delta);
void ClickToolBarButton(int window, int toolbar, int item);
// The window's close box.
void RequestClose(int window);

// Runs passes until the queue is empty: each pass lets the toolkit process
// input and hands exactly one event to `dispatch`.
void PumpEvents(const std::function<void(const platform::Event&)>& dispatch);
// Lets the toolkit process input and returns every queued event, oldest
// first, leaving the queue empty.
std::vector<platform::Event> TakeAllEvents();

}  // namespace test_support
