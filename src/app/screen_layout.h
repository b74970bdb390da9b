// Desktop size, interface scale and the start-up fonts.
#pragma once

// Reads the primary desktop into ScreenLayout and derives LargeScreen.
void ReadDesktopSize();
// UiScale = min(1, width / DesignWidth, (height - 50) / DesignHeight), in
// 4-byte floats.
void ComputeUiScale();
// Fonts 1 to 32 of the main window, diagrams and help.
void LoadUiFonts();
// The cross-section editor and drawing fonts; font 1240 is 7 points when the
// interface scale is below 0.9, else 8 points; the caption font 1242 is 6 or
// 8 points by the same rule.
void LoadEditorFonts();
