// Every caption of the cross-section editor fits its control on the desktops
// the form is laid out for: its width in the control's font within the room
// the control leaves it, and a caption that wraps within the control's height.
#include <gtest/gtest.h>

#include <string>

#include "app/screen_layout.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor_fixture.h"

namespace {

using section_test::EditorFixture;

class EditorCaptionRoom : public EditorFixture {
 protected:
  void TearDown() override {
    EditorFixture::TearDown();
    platform::SetDesktopSizeOverride(1280, 1024);
  }
};

TEST_F(EditorCaptionRoom, EveryCaptionFitsItsControl) {
  struct Desktop {
    int width, height;
  };
  for (const Desktop d : {Desktop{1024, 768}, Desktop{1280, 1024}}) {
    platform::SetDesktopSizeOverride(d.width, d.height);
    ReadDesktopSize();
    ComputeUiScale();
    LoadEditorFonts();
    ASSERT_TRUE(OpenCrossSectionEditor());
    int captions = 0;
    for (int control = 0; control < 10000; ++control) {
      const platform::CaptionRoom room = platform::CaptionRoomOf(kCrossSectionWindow, control);
      if (room.neededWidth == 0) continue;
      ++captions;
      const std::string where = std::to_string(d.width) + "x" + std::to_string(d.height) + " control " +
                                std::to_string(control) + " \"" + platform::GetText(kCrossSectionWindow, control) + "\"";
      EXPECT_LE(room.neededWidth, room.width) << where;
      EXPECT_LE(room.neededHeight, room.height) << where;
    }
    // The five buttons, the norm options and the form's captions were seen.
    EXPECT_GT(captions, 50);
    platform::CloseWindow(kCrossSectionWindow);
  }
}

TEST_F(EditorCaptionRoom, NormOptionsShowTheirWholeCaptionOnTheSmallDesktop) {
  platform::SetDesktopSizeOverride(1024, 768);
  ReadDesktopSize();
  ComputeUiScale();
  LoadEditorFonts();
  ASSERT_TRUE(OpenCrossSectionEditor());
  for (int option : {kDinOption, kEcOption}) {
    const platform::CaptionRoom room = platform::CaptionRoomOf(kCrossSectionWindow, option);
    EXPECT_GT(room.neededWidth, 0);
    EXPECT_LE(room.neededWidth, room.width) << option;
  }
}

}  // namespace
