#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/program_state.h"
#include "app/screen_layout.h"
#include "common/app_state.h"
#include "platform/fonts.h"
#include "platform/windows.h"

namespace {

struct DesktopCase {
  int width;
  int height;
  int largeScreen;
  float uiScale;  // min(1, w / 1000, (h - 50) / 955)
  int editorFontPoints;
};

// clang-format off
const DesktopCase kDesktops[] = {
    {1024,  768, 1, 718.0f / 955.0f, 7},  // 0.751832, the height rules
    {1280,  960, 1, 910.0f / 955.0f, 8},  // 0.952880
    {1920, 1080, 1, 1.0f,            8},
    { 800,  814, 0, 0.8f,            7},  // both ratios 0.8
    {1023, 1000, 0, 950.0f / 955.0f, 8},  // below 1024 wide: not large
};
// clang-format on

TEST(ScreenLayout, DesktopGivesLargeScreenScaleAndEditorFont) {
  for (const DesktopCase& c : kDesktops) {
    ResetProgramState();
    platform::SetDesktopSizeOverride(c.width, c.height);
    ReadDesktopSize();
    ComputeUiScale();
    LoadEditorFonts();
    EXPECT_EQ(ScreenLayout.LargeScreen, c.largeScreen) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(ScreenLayout.UiScale, c.uiScale) << c.width << "x" << c.height;
    EXPECT_EQ(platform::FontPixelHeightOf(UiFonts.EditorSmall), platform::FontPixelHeight(c.editorFontPoints))
        << c.width << "x" << c.height;
    EXPECT_EQ(platform::FontPixelHeightOf(UiFonts.EditorTiny), platform::FontPixelHeight(7));
  }
  platform::SetDesktopSizeOverride(1280, 1024);
}

TEST(ScreenLayout, UiScaleValuesWorkedOutByHand) {
  platform::SetDesktopSizeOverride(1024, 768);
  ReadDesktopSize();
  ComputeUiScale();
  EXPECT_NEAR(ScreenLayout.UiScale, 0.751832, 1e-6);
  platform::SetDesktopSizeOverride(1280, 960);
  ReadDesktopSize();
  ComputeUiScale();
  EXPECT_NEAR(ScreenLayout.UiScale, 0.952880, 1e-6);
  platform::SetDesktopSizeOverride(1280, 1024);
}

TEST(ScreenLayout, MainWindowClientSizeTestsEachSideApart) {
  struct Case {
    int desktopWidth, desktopHeight, width, height;
  };
  // clang-format off
  const Case cases[] = {
      {1024,  768, 1000, 708},
      {1023,  768, 1003, 708},
      { 800,  600,  780, 510},
      {1280,  720, 1000, 630},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ClientSize size = MainWindowClientSize(c.desktopWidth, c.desktopHeight);
    EXPECT_EQ(size.width, c.width) << c.desktopWidth << "x" << c.desktopHeight;
    EXPECT_EQ(size.height, c.height) << c.desktopWidth << "x" << c.desktopHeight;
  }
}

}  // namespace
