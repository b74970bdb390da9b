// The main window (window 0) with every control it ever has.
#pragma once

#include <string>

// Client size of the main window for a desktop: 1000 x 708 on a desktop of
// at least 1024 x 768, else the desktop less 20 x 90 (each side apart).
struct ClientSize {
  int width = 0;
  int height = 0;
};
ClientSize MainWindowClientSize(int desktopWidth, int desktopHeight);
// The main window's title for a project title.
std::string MainWindowTitle(const std::string& projectTitle);

// Opens the main window and creates its controls; returns false when the
// window could not be opened (then nothing is created).
bool BuildMainWindow();
