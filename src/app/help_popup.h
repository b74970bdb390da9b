// The help popup: a small borderless window next to the main window with a
// help topic's lines in the current language. The main window waits while it
// is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Controls of the help popup (window 5), and the shortcut item of its Esc key.
constexpr int kHelpCloseIcon = 949;
constexpr int kHelpTextImage = 951;
constexpr int kHelpEscapeItem = 2;

// The popup last opened; filled by a help icon's click, kept after closing.
struct HelpPopupRecord {
  float MainX = 0;  // screen position of the main window's outer top left corner at the click, px
  float MainY = 0;
  std::int32_t LineCount = 0;
  float OffsetX = 0;  // from the main window's corner to the popup's, px
  float OffsetY = 0;
  float Width = 0;   // px
  float Height = 0;  // LineCount * 20 + 30 px
  std::vector<std::string> Lines;  // lines 1..LineCount; [0] unused
};
inline HelpPopupRecord HelpPopup;

// A control event of a main-window help icon (EventState.Control): a plain
// left click opens the icon's topic for the chosen norm; other subtypes do
// nothing. Neither results nor the project's saved state change.
void OnHelpIcon();
// Disables the main window and opens the popup described by HelpPopup.
void ShowHelpPopup();
// The close icon and Esc: the main window works again, the popup goes.
void CloseHelpPopup();
// Control events of the popup (EventState.Control, EventState.Type).
void DispatchHelpWindowControl();
