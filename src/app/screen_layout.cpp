#include "app/screen_layout.h"

#include <algorithm>

#include "common/app_state.h"
#include "platform/fonts.h"
#include "platform/windows.h"

using platform::kBold;
using platform::kPlain;
using platform::LoadFont;

void ReadDesktopSize() {
  const platform::Size desktop = platform::DesktopSize();
  ScreenLayout.DesktopWidth = desktop.width;
  ScreenLayout.DesktopHeight = desktop.height;
  ScreenLayout.LargeScreen = desktop.width >= 1024 && desktop.height >= 768 ? 1 : 0;
}

void ComputeUiScale() {
  const float sx = float(ScreenLayout.DesktopWidth) / ScreenLayout.DesignWidth;
  const float sy = float(ScreenLayout.DesktopHeight - 50) / ScreenLayout.DesignHeight;
  ScreenLayout.UiScale = std::min({1.0f, sx, sy});
}

void LoadUiFonts() {
  UiFonts.Arial12 = LoadFont(1, "Arial", 12);
  UiFonts.Arial16 = LoadFont(2, "Arial", 16);
  UiFonts.Arial8 = LoadFont(3, "Arial", 8);
  UiFonts.Arial6 = LoadFont(5, "Arial", 6);
  UiFonts.Symbol18 = LoadFont(8, "Symbol", 18);
  UiFonts.Symbol10 = LoadFont(9, "Symbol", 10);
  UiFonts.Arial12Bold = LoadFont(11, "Arial", 12, kBold);
  UiFonts.Symbol12 = LoadFont(12, "Symbol", 12);
  UiFonts.Arial8Bold = LoadFont(31, "Arial", 8, kBold);
  UiFonts.Arial10 = LoadFont(32, "Arial", 10);
}

void LoadEditorFonts() {
  const bool reduced = ScreenLayout.UiScale < 0.9f;
  UiFonts.EditorSmall = LoadFont(1240, "tahoma", reduced ? 7 : 8, kPlain);
  UiFonts.EditorTiny = LoadFont(1241, "tahoma", 7);
  // The captions without a font of their own: the interface font's 11 px at
  // full size; on a reduced form they shrink with the controls, which the
  // 7-point small font would overfill.
  UiFonts.EditorCaption = LoadFont(1242, "tahoma", reduced ? 6 : 8);
  UiFonts.DrawingBold = LoadFont(1246, "arial", 9, kBold);
  UiFonts.DrawingSmall = LoadFont(1256, "arial", 7);
}
