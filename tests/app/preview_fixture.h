// Fixture for the print preview's tests: the one-span design of the block
// element calculated through the main window, so that the toolbar's preview
// button is enabled, and the page geometry worked out from A4 at 1240 x
// 1754 px per page at zoom 1.
#pragma once

#include <cmath>

#include "common/main_window_controls.h"
#include "common/preview_window_controls.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "report/preview_state.h"
#include "support/user_actions.h"

namespace preview_test {

// Pixels at zoom z of a length of `pixels` at zoom 1, halves to the even
// neighbour (the default rounding mode of nearbyint).
inline int AtZoom(double pixels, double zoom) { return int(std::nearbyint(pixels * zoom)); }
inline int PageWidth(double zoom) { return AtZoom(1240, zoom); }
inline int PageHeight(double zoom) { return AtZoom(1754, zoom); }

class PreviewTest : public element_test::ElementTabFixture {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    OneSpanOnTheLineLoadTab("4000");
    UserClick(kCalculateButton);
    ASSERT_TRUE(platform::ToolBarButtonEnabled(kMainWindow, kMainToolBar, kPreviewReportButton));
    dialogs_->Clear();
  }
  void TearDown() override {
    platform::SetImageSizeLimit(0);
    platform::SetDesktopSizeOverride(1280, 1024);
    platform::CloseWindow(kPrintPreviewWindow);
    ElementTabFixture::TearDown();
  }

  static void OpenPreview() {
    test_support::ClickToolBarButton(kMainWindow, kMainToolBar, kPreviewReportButton);
    Pump();
  }
  static void Press(int button) {
    test_support::Click(kPrintPreviewWindow, button);
    Pump();
  }
  static bool ButtonEnabled(int button) { return platform::IsEnabled(kPrintPreviewWindow, button); }
  static platform::Rect PageControl() { return platform::ControlRect(kPrintPreviewWindow, kPreviewPageImage); }
  static platform::Rect ScrollInner() { return platform::ScrollInnerArea(kPrintPreviewWindow, kPreviewScrollPanel); }
};

}  // namespace preview_test
