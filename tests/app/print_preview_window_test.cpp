// The print preview as a user drives it: the toolbar button that opens it,
// its window over the screen, the paging and zoom buttons, the wheel,
// printing from it and closing it.
#include <gtest/gtest.h>

#include <string>

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "app/preview_window_events.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "platform/recording.h"
#include "preview_fixture.h"
#include "report/preview_state.h"
#include "report/report_fixture.h"
#include "report/report_state.h"
#include "support/shown_pictures.h"

namespace {

using preview_test::PageHeight;
using preview_test::PageWidth;
constexpr int W = kPrintPreviewWindow;

class PreviewWindow : public preview_test::PreviewTest {
 protected:
  static int Pages() { return PreviewState.LastPageImage - kPreviewPageImageBase; }
};

TEST_F(PreviewWindow, OpensOverTheScreenAtHalfSizeOnPageOne) {
  OpenPreview();

  ASSERT_TRUE(platform::WindowExists(W));
  EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(platform::GetWindowTitle(W), TextTables.Message[654]);
  const platform::Point corner = platform::WindowOuterTopLeft(W);
  EXPECT_EQ(corner.x, 0);
  EXPECT_EQ(corner.y, 0);
  EXPECT_EQ(platform::WindowClientSize(W).width, 1270);
  EXPECT_EQ(platform::WindowClientSize(W).height, 944);
  EXPECT_EQ(PreviewState.DesktopSize.width, 1280);
  EXPECT_EQ(PreviewState.DesktopSize.height, 1024);

  EXPECT_EQ(PreviewState.Zoom, 0.5f);
  EXPECT_EQ(PreviewState.CurrentPageImage, 901);
  EXPECT_EQ(PreviewState.AtFirstPage, 1);
  EXPECT_FALSE(ButtonEnabled(kPreviousPageButton));
  for (int button : {kPreviewPrintButton, kNextPageButton, kZoomOutButton, kZoomInButton, kClosePreviewButton}) {
    EXPECT_TRUE(ButtonEnabled(button)) << button;
  }
  // Buttons 50 x 50 in a row 70 px apart, each with its tooltip.
  for (int i = 0; i < 6; ++i) {
    const platform::Rect button = platform::ControlRect(W, kPreviewPrintButton + i);
    EXPECT_EQ(button.x, 10 + 70 * i);
    EXPECT_EQ(button.y, 5);
    EXPECT_EQ(button.width, 50);
    EXPECT_EQ(button.height, 50);
    EXPECT_EQ(platform::GetTooltip(W, kPreviewPrintButton + i), TextTables.Message[655 + i]);
  }
  const platform::Rect scroll = platform::ControlRect(W, kPreviewScrollPanel);
  EXPECT_EQ(scroll.x, 10);
  EXPECT_EQ(scroll.y, 65);
  EXPECT_EQ(scroll.width, 1280 - 32);
  EXPECT_EQ(scroll.height, 1024 - 158);

  // 1240 x 0.5 and 1754 x 0.5; the sheet holds the shown page.
  EXPECT_EQ(ScrollInner().width, 620);
  EXPECT_EQ(ScrollInner().height, 877);
  EXPECT_EQ(PageControl().width, 620);
  EXPECT_EQ(PageControl().height, 877);
  EXPECT_EQ(platform::ImageWidth(901), 620);
  EXPECT_EQ(platform::ImageHeight(901), 877);
  EXPECT_EQ(platform::ImageWidth(kPreviewSheet), 620);
  EXPECT_EQ(platform::ImageHeight(kPreviewSheet), 877);
  EXPECT_TRUE(test_support::ShowsPicture(W, kPreviewPageImage, platform::GetImageHandle(901)));
}

TEST_F(PreviewWindow, ButtonFacesFollowTheirEntries) {
  OpenPreview();
  const int faces[] = {35, 37, 38, 40, 39, 36};  // printer, back, forward, zoom out, zoom in, close
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(test_support::ShowsPicture(W, kPreviewPrintButton + i, platform::GetImageHandle(faces[i])))
        << kPreviewPrintButton + i;
  }
}

TEST_F(PreviewWindow, ZoomStepsStopAtAQuarterAndAtOne) {
  OpenPreview();
  for (int step = 0; step < 4; ++step) Press(kZoomInButton);
  EXPECT_EQ(PreviewState.Zoom, 1.0f);
  EXPECT_FALSE(ButtonEnabled(kZoomInButton));
  EXPECT_EQ(platform::ImageWidth(901), 1240);
  EXPECT_EQ(platform::ImageHeight(901), 1754);
  EXPECT_EQ(platform::ImageHeight(kPreviewSheet), 1754);
  EXPECT_EQ(platform::ActiveWindow(), W);
  EXPECT_EQ(platform::FocusedControl(W), kPreviewScrollPanel);

  Press(kZoomOutButton);
  EXPECT_EQ(PreviewState.Zoom, 0.875f);
  EXPECT_TRUE(ButtonEnabled(kZoomInButton));

  for (int step = 0; step < 3; ++step) Press(kZoomOutButton);
  EXPECT_EQ(PreviewState.Zoom, 0.5f);
  EXPECT_TRUE(ButtonEnabled(kZoomOutButton));
  Press(kZoomOutButton);
  Press(kZoomOutButton);
  EXPECT_EQ(PreviewState.Zoom, 0.25f);
  EXPECT_FALSE(ButtonEnabled(kZoomOutButton));
  // 438.5 goes to the even neighbour.
  EXPECT_EQ(platform::ImageWidth(901), 310);
  EXPECT_EQ(platform::ImageHeight(901), 438);
  EXPECT_EQ(platform::ImageHeight(kPreviewSheet), 438);
  EXPECT_EQ(PageControl().width, 310);
  EXPECT_EQ(PageControl().height, 438);
}

TEST_F(PreviewWindow, BackOnPageOneAndForwardOnTheLastPageDoNothing) {
  OpenPreview();
  const platform::ImageHandle shown = platform::GetImageHandle(901);
  Press(kPreviousPageButton);  // disabled: a click cannot reach it
  // The handler itself keeps to its condition whatever the button shows.
  EventState.Control = kPreviousPageButton;
  DispatchPreviewWindowControl();
  EXPECT_EQ(PreviewState.CurrentPageImage, 901);
  EXPECT_EQ(platform::GetImageHandle(901), shown);

  // A one-page report leaves the forward button enabled; it does nothing.
  PreviewState.LastPageImage = 901;
  EXPECT_TRUE(ButtonEnabled(kNextPageButton));
  Press(kNextPageButton);
  EXPECT_EQ(PreviewState.CurrentPageImage, 901);
  EXPECT_EQ(PreviewState.AtFirstPage, 1);
  EXPECT_FALSE(ButtonEnabled(kPreviousPageButton));
  EXPECT_EQ(platform::GetImageHandle(901), shown);  // not rendered again
}

TEST_F(PreviewWindow, PagingTurnsTheButtonsAndKeepsTheScrollPosition) {
  OpenPreview();
  ASSERT_GE(Pages(), 2);
  const int last = PreviewState.LastPageImage;
  platform::SetState(W, kPreviewScrollPanel, 9);
  const int position = platform::GetState(W, kPreviewScrollPanel);
  ASSERT_GT(position, 0);

  Press(kNextPageButton);
  EXPECT_EQ(PreviewState.CurrentPageImage, 902);
  EXPECT_TRUE(ButtonEnabled(kPreviousPageButton));
  EXPECT_EQ(PreviewState.AtFirstPage, 0);
  EXPECT_EQ(platform::GetState(W, kPreviewScrollPanel), position);
  EXPECT_FALSE(platform::ImageExists(901));  // only the shown page keeps its image

  while (PreviewState.CurrentPageImage < last) Press(kNextPageButton);
  EXPECT_FALSE(ButtonEnabled(kNextPageButton));
  EXPECT_EQ(PreviewState.AtLastPage, 1);
  Press(kPreviousPageButton);
  EXPECT_TRUE(ButtonEnabled(kNextPageButton));
  EXPECT_EQ(PreviewState.AtLastPage, 0);
  EXPECT_EQ(PreviewState.CurrentPageImage, last - 1);
}

TEST_F(PreviewWindow, ReopeningKeepsTheLastPageFlagAndStartsOverOnPageOne) {
  OpenPreview();
  Press(kZoomInButton);
  PreviewState.AtLastPage = 1;  // as paging onto the last page leaves it
  Press(kClosePreviewButton);
  ASSERT_FALSE(platform::WindowExists(W));
  // Closing keeps the shown page.
  EXPECT_TRUE(platform::ImageExists(901));
  EXPECT_EQ(PreviewState.Zoom, 0.625f);

  OpenPreview();
  EXPECT_EQ(PreviewState.AtLastPage, 1);
  EXPECT_EQ(PreviewState.AtFirstPage, 1);
  EXPECT_EQ(PreviewState.Zoom, 0.5f);
  EXPECT_EQ(PreviewState.CurrentPageImage, 901);
  EXPECT_EQ(platform::ImageWidth(901), 620);
}

TEST_F(PreviewWindow, WheelScrollsFortyPixelsPerNotch) {
  OpenPreview();
  for (int step = 0; step < 4; ++step) Press(kZoomInButton);  // a page much higher than the view
  platform::SetState(W, kPreviewScrollPanel, 0);

  test_support::TurnWheel(W, 120);  // away from the user, at the top
  Pump();
  EXPECT_EQ(platform::GetState(W, kPreviewScrollPanel), 0);
  test_support::TurnWheel(W, -120);
  Pump();
  EXPECT_EQ(platform::GetState(W, kPreviewScrollPanel), 40);
  EXPECT_EQ(platform::FocusedControl(W), kPreviewScrollPanel);
}

TEST_F(PreviewWindow, PrintingPrintsTheWholeReportAndStaysOnThePage) {
  OpenPreview();
  Press(kZoomInButton);
  const platform::ImageHandle sheet = platform::GetImageHandle(kPreviewSheet);
  const platform::ImageHandle page = platform::GetImageHandle(901);
  const int pages = Pages();
  dialogs_->Answer(report_test::RecordingPrinter(2100, 2970));

  Press(kPreviewPrintButton);

  EXPECT_EQ(platform::LastRecording().pages.size(), size_t(pages));
  EXPECT_EQ(platform::GetImageHandle(kPreviewSheet), sheet);  // not rendered again
  EXPECT_EQ(platform::GetImageHandle(901), page);
  EXPECT_EQ(PreviewState.CurrentPageImage, 901);
  EXPECT_TRUE(platform::WindowExists(W));
  EXPECT_EQ(platform::ActiveWindow(), W);
  EXPECT_EQ(platform::FocusedControl(W), kPreviewScrollPanel);
  EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
}

// The face after closing follows the utilisations, passing at exactly 1.0.
struct CloseCase {
  float shear;
  int face;
};

class ClosingPreview : public PreviewWindow, public ::testing::WithParamInterface<CloseCase> {};

// By its close button, or by a close box the window manager adds to the
// title bar, which works as that button.
TEST_P(ClosingPreview, EnablesTheMainWindowAndShowsTheVerdict) {
  for (bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "close button");
    OpenPreview();
    UtilisationSummary.Shear = GetParam().shear;
    platform::SetControlImage(kMainWindow, kCalculateButton, platform::GetImageHandle(kCalculateIcon));

    if (byCloseBox) {
      test_support::RequestClose(W);
      Pump();
    } else {
      Press(kClosePreviewButton);
    }

    EXPECT_FALSE(platform::WindowExists(W));
    EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
    EXPECT_TRUE(test_support::ShowsPicture(kMainWindow, kCalculateButton, platform::GetImageHandle(GetParam().face)));
  }
}

INSTANTIATE_TEST_SUITE_P(Faces, ClosingPreview,
                         ::testing::Values(CloseCase{1.0f, kCalculateDoneIcon},
                                           CloseCase{1.0000001f, kCalculateFailedIcon}));

// The window refused by the window system, and a desktop narrower than the
// scroll area's margins, on which its size would be negative.
struct OpenFailure {
  const char* name;
  bool refused;
  int desktopWidth;
};

class PreviewThatCannotOpen : public PreviewWindow, public ::testing::WithParamInterface<OpenFailure> {
 protected:
  void TearDown() override {
    platform::SetWindowFaultHook(nullptr);
    PreviewWindow::TearDown();
  }
};

TEST_P(PreviewThatCannotOpen, LeavesTheMainWindowUsableAndRendersNothing) {
  if (GetParam().refused) platform::SetWindowFaultHook([](int window) { return window == W; });
  platform::SetDesktopSizeOverride(GetParam().desktopWidth, 1024);
  OpenPreview();

  EXPECT_FALSE(platform::WindowExists(W));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  EXPECT_FALSE(platform::ImageExists(kPreviewSheet));
  EXPECT_FALSE(platform::ImageExists(901));
  EXPECT_TRUE(dialogs_->Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PreviewThatCannotOpen,
                         ::testing::Values(OpenFailure{"Refused", true, 1280}, OpenFailure{"NarrowDesktop", false, 31}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
