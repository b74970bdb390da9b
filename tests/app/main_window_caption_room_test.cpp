// Every caption of the main window fits its control in every interface
// language on the desktops the window is laid out for: its width in the
// control's font within the room the control leaves it, and a label's
// wrapped lines within the label's height.
#include <gtest/gtest.h>

#include <string>

#include "app/main_window.h"
#include "app/program_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace {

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

// The partition options read "0.80 kN/m" and "1.20 kN/m" with a raised "2"
// in a label of its own right after them: the caption must end before it.
TEST(MainWindowCaptionRoom, PartitionUnitsEndBeforeTheirRaisedTwo) {
  ASSERT_TRUE(BuildMainWindow());
  struct Pair {
    int option, mark;
  };
  for (const Pair p : {Pair{kPartitionLightOption, kPartitionLightUnitMark},
                       Pair{kPartitionHeavyOption, kPartitionHeavyUnitMark}}) {
    const platform::Rect option = platform::ControlRect(kMainWindow, p.option);
    const platform::CaptionRoom room = platform::CaptionRoomOf(kMainWindow, p.option);
    const int captionEnd = option.x + option.width - room.width + room.neededWidth;
    EXPECT_LE(captionEnd, platform::ControlRect(kMainWindow, p.mark).x) << p.option;
  }
  platform::CloseWindow(kMainWindow);
}

}  // namespace
