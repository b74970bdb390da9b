// Program-wide shell state: the program, the current project, the screen and
// the fonts loaded at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/fonts.h"

struct AppStateRecord {
  std::string Version;
  std::int32_t SectionMode = 0;  // 0 catalogue element, 1 own section being edited, 2 own section applied
  std::int32_t InternalUse = 0;
  std::int32_t MessageAnswer = 0;        // last question box: 6 Yes, 7 No, 2 Cancel
  std::string AccessAnswer;              // last answer typed into the internal-use access box
};
inline AppStateRecord AppState;

struct ProjectStateRecord {
  std::string FilePath;
  std::string FileTitle;
  std::int32_t Saved = 0;  // 1 = no unsaved change
  std::int32_t UseOpenDialog = 0;
  std::int32_t LoadPhase = 0;
};
inline ProjectStateRecord ProjectState;

struct ScreenLayoutRecord {
  std::int32_t DesktopWidth = 0;
  std::int32_t DesktopHeight = 0;
  std::int32_t LargeScreen = 0;  // 1 when the desktop is at least 1024 x 768
  float DesignWidth = 0;         // window size the cross-section editor is laid out for
  float DesignHeight = 0;
  float UiScale = 0;  // 0 < UiScale <= 1, applied to the editor's layout
};
inline ScreenLayoutRecord ScreenLayout;

struct UiFontsRecord {
  platform::FontHandle Arial12 = 0;
  platform::FontHandle Arial16 = 0;
  platform::FontHandle Arial8 = 0;
  platform::FontHandle Arial6 = 0;
  platform::FontHandle Symbol18 = 0;
  platform::FontHandle Symbol10 = 0;
  platform::FontHandle Arial12Bold = 0;
  platform::FontHandle Symbol12 = 0;
  platform::FontHandle Arial8Bold = 0;
  platform::FontHandle Arial10 = 0;
  platform::FontHandle EditorSmall = 0;
  platform::FontHandle EditorTiny = 0;
  platform::FontHandle EditorCaption = 0;
  platform::FontHandle DrawingBold = 0;
  platform::FontHandle DrawingSmall = 0;
};
inline UiFontsRecord UiFonts;
// Number under which UiFonts.Arial12 is loaded, for controls given a font by
// number.
inline constexpr int kArial12FontNumber = 1;
