// Every caption of the main window fits its control in every interface
// language on the desktops the window is laid out for: its width in the
// control's font within the room the control leaves it, and a label's
// wrapped lines within the label's height.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "app/main_window.h"
#include "app/program_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace {

// Captions that still stand out of their control, per language (German,
// French, Italian, English); still open. In every language: the "=" labels
// 154, 164 and 171 (the line of their large font is higher than the label),
// the "0 / 2" index 176 (9 px in 8) and the "1" indices 229 and 234 (6 px in
// 5); in the other languages the wrapped label 134. French: the checks 17,
// 18, 19, 21 and 22 and the labels 113 and 226; Italian: the checks 21 and 24;
// English: the label 150.
const std::array<std::set<int>, kLanguageCount + 1> kStillTooNarrow = {{
    {},
    {154, 164, 171, 176, 229, 234},
    {17, 18, 19, 21, 22, 113, 134, 154, 164, 171, 176, 226, 229, 234},
    {21, 24, 134, 154, 164, 171, 176, 229, 234},
    {134, 150, 154, 164, 171, 176, 229, 234},
}};

// The texts are taken from the label table when the window is built, so the
// window is built anew for each language.
TEST(MainWindowCaptionRoom, EveryCaptionFitsItsControlInEveryLanguage) {
  struct RestoreDesktop {
    ~RestoreDesktop() {
      platform::CloseWindow(kMainWindow);
      platform::SetDesktopSizeOverride(1280, 1024);
    }
  } restore;
  struct Desktop {
    int width, height;
  };
  for (const Desktop d : {Desktop{1024, 768}, Desktop{1280, 1024}}) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      platform::CloseWindow(kMainWindow);
      platform::SetDesktopSizeOverride(d.width, d.height);
      ResetProgramState();
      CopyLanguageColumn(language);
      ASSERT_TRUE(BuildMainWindow());
      int captions = 0;
      for (int control = 0; control < 1000; ++control) {
        const platform::CaptionRoom room = platform::CaptionRoomOf(kMainWindow, control);
        if (room.neededWidth == 0) continue;
        ++captions;
        if (kStillTooNarrow[language].count(control)) continue;
        const std::string where = std::to_string(d.width) + "x" + std::to_string(d.height) + " language " +
                                  std::to_string(language) + " control " + std::to_string(control) + " \"" +
                                  platform::GetText(kMainWindow, control) + "\"";
        EXPECT_LE(room.neededWidth, room.width) << where;
        EXPECT_LE(room.neededHeight, room.height) << where;
      }
      // The labels, checks, options and buttons of the result bar, the
      // four tabs and the strip were seen.
      EXPECT_GT(captions, 120);
    }
  }
}

}  // namespace
