// Every caption of the cross-section editor fits its control on the desktops
// the form is laid out for: its width in the control's font within the room
// the control leaves it, and a caption that wraps within the control's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/screen_layout.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor_fixture.h"

namespace {

using section_test::EditorFixture;

struct Desktop {
  int width, height;
};
// The two desktops the form is laid out for: reduced and at full size.
constexpr Desktop kDesktops[] = {{1024, 768}, {1280, 1024}};

class EditorCaptionRoom : public EditorFixture {
 protected:
  void TearDown() override {
    EditorFixture::TearDown();
    platform::SetDesktopSizeOverride(1280, 1024);
  }

  // Opens the editor as start-up scales it for the desktop.
  static bool OpenOn(Desktop d) {
    platform::SetDesktopSizeOverride(d.width, d.height);
    ReadDesktopSize();
    ComputeUiScale();
    LoadEditorFonts();
    return OpenCrossSectionEditor();
  }
};

TEST_F(EditorCaptionRoom, EveryCaptionFitsItsControl) {
  for (const Desktop d : kDesktops) {
    ASSERT_TRUE(OpenOn(d));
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

// A label's caption may run under a field or list laid over the label's
// rectangle; the part it needs must stay clear of them.
TEST_F(EditorCaptionRoom, NoCaptionRunsUnderAFieldOrList) {
  for (const Desktop d : kDesktops) {
    ASSERT_TRUE(OpenOn(d));
    std::vector<platform::Rect> inputs;
    for (int control = 0; control < 10000; ++control) {
      const platform::ControlKind kind = platform::KindOf(kCrossSectionWindow, control);
      if (kind == platform::ControlKind::EditField || kind == platform::ControlKind::ComboList ||
          kind == platform::ControlKind::ComboEditable)
        inputs.push_back(platform::ControlRect(kCrossSectionWindow, control));
    }
    for (int control = 0; control < 10000; ++control) {
      if (platform::KindOf(kCrossSectionWindow, control) != platform::ControlKind::Label) continue;
      const platform::CaptionRoom room = platform::CaptionRoomOf(kCrossSectionWindow, control);
      if (room.neededWidth == 0) continue;
      const platform::Rect label = platform::ControlRect(kCrossSectionWindow, control);
      const int right = label.x + std::min(room.neededWidth, label.width);
      const int bottom = label.y + std::min(room.neededHeight, label.height);
      for (const platform::Rect& input : inputs) {
        const bool overlaps = label.x < input.x + input.width && input.x < right && label.y < input.y + input.height &&
                              input.y < bottom;
        EXPECT_FALSE(overlaps) << d.height << " control " << control << " \""
                               << platform::GetText(kCrossSectionWindow, control) << "\" under the input at "
                               << input.x << "," << input.y;
      }
    }
    platform::CloseWindow(kCrossSectionWindow);
  }
}

TEST_F(EditorCaptionRoom, NormOptionsShowTheirWholeCaptionOnTheSmallDesktop) {
  ASSERT_TRUE(OpenOn(kDesktops[0]));
  for (int option : {kDinOption, kEcOption}) {
    const platform::CaptionRoom room = platform::CaptionRoomOf(kCrossSectionWindow, option);
    EXPECT_GT(room.neededWidth, 0);
    EXPECT_LE(room.neededWidth, room.width) << option;
  }
}

}  // namespace
