#include "report/print_preview.h"

#include <iterator>

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/preview_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/images.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "report/preview_state.h"
#include "report/report_body.h"
#include "report/report_output.h"
#include "report/report_state.h"

namespace {

constexpr int W = kPrintPreviewWindow;

// An A4 page at zoom 1 is 1240 x 1754 px; the units are the floats nearest
// to those pixels per cm.
constexpr double kPageWidthPixels = 1240;
constexpr double kPageHeightPixels = 1754;
constexpr float kPixelsPerCmX = float(1240.0 / 21);
constexpr float kPixelsPerCmY = float(1754.0 / 29.7);

constexpr int kTitleRow = 654;
constexpr int kFirstTooltipRow = 655;
constexpr int kWholePreviewMemoryRow = 661;
constexpr int kResolutionMemoryRow = 662;
constexpr const char* kMemoryBoxTitle = "VENDRALITH KVT-9";

// The window leaves room for its frame; the scroll area sits below the row
// of buttons.
constexpr int kWindowWidthMargin = 10;
constexpr int kWindowHeightMargin = 80;
constexpr int kScrollX = 10;
constexpr int kScrollY = 65;
constexpr int kScrollWidthMargin = 32;
constexpr int kScrollHeightMargin = 158;
constexpr int kScrollStep = 30;
constexpr int kButtonSize = 50;
constexpr int kButtonY = 5;
constexpr int kFirstButtonX = 10;
constexpr int kButtonPitch = 70;

// Buttons 701 to 706 in order, with the entry of the preview icons each
// shows.
constexpr int kButtonFaces[] = {kPreviewIcon[0], kPreviewIcon[2], kPreviewIcon[3],
                                kPreviewIcon[5], kPreviewIcon[4], kPreviewIcon[1]};

// Pixels at the current zoom of a length of `pixels` at zoom 1, halves to even.
int AtZoom(double pixels) { return platform::NearestInt(pixels * PreviewState.Zoom); }
int PageWidth() { return AtZoom(kPageWidthPixels); }
int PageHeight() { return AtZoom(kPageHeightPixels); }
int PageTop(int pageImage) { return AtZoom((pageImage - kFirstPreviewPage) * kPageHeightPixels); }

void ShowMemoryMessage(int row) {
  platform::MessageBox(kMemoryBoxTitle, TextTables.Message[row], platform::Buttons::Ok);
}

// The report drawn onto a new sheet that holds the shown page: the body
// runs through every page, and the sheet keeps the pixels that fall on the
// shown one. False, with no sheet left, when the sheet cannot be made; when
// drawing on it cannot start it stays undrawn.
bool MakeAndDrawSheet(int pageImage) {
  platform::FreeImage(kPreviewSheet);
  if (!platform::CreateImage(kPreviewSheet, PageWidth(), PageHeight(), PreviewState.ImageDepth)) return false;
  if (!platform::StartDrawingImage(kPreviewSheet)) return true;
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, PageWidth(), PageHeight());
  platform::SetDrawColor(0, 0, 0);
  ReportState.PreviewTop = PageTop(pageImage);
  ReportState.PreviewBottom = ReportState.PreviewTop + PageHeight();
  DrawReportBody();
  PreviewState.LastPageImage = ReportState.Page + kPreviewPageImageBase;
  platform::StopDrawing();
  return true;
}

// Without the memory for the sheet at the smallest zoom the preview gives
// up; otherwise it steps the zoom back and keeps showing the page it had.
// False when the preview was closed.
bool LowerZoomForMemory() {
  if (PreviewState.Zoom == kSmallestPreviewZoom) {
    ShowMemoryMessage(kWholePreviewMemoryRow);
    platform::EnableWindow(kMainWindow, true);
    platform::CloseWindow(W);
    return false;
  }
  ShowMemoryMessage(kResolutionMemoryRow);
  PreviewState.Zoom -= kPreviewZoomStep;
  platform::Enable(W, kZoomInButton, false);
  // A zoom lowered below the smallest would leave pages and fonts of no size.
  if (PreviewState.Zoom <= kSmallestPreviewZoom) platform::Enable(W, kZoomOutButton, false);
  return true;
}

void CreateButtons() {
  for (int i = 0; i < int(std::size(kButtonFaces)); ++i) {
    const int button = kPreviewPrintButton + i;
    platform::CreateImageButton(W, button, kFirstButtonX + i * kButtonPitch, kButtonY, kButtonSize, kButtonSize,
                                platform::GetImageHandle(kButtonFaces[i]));
    platform::SetTooltip(W, button, TextTables.Message[kFirstTooltipRow + i]);
  }
}

// Fails, as a window that cannot be opened, before sizes turn negative.
bool DesktopHoldsPreview(const platform::Size& desktop) {
  return desktop.width >= kScrollWidthMargin && desktop.height >= kScrollHeightMargin;
}

}  // namespace

bool OpenPrintPreview() {
  ReportState.FireClassIndex = platform::GetState(kMainWindow, kFireClassCombo);
  const platform::Size desktop = platform::DesktopSize();
  PreviewState.DesktopSize = desktop;
  platform::EnableWindow(kMainWindow, false);
  const bool opened =
      DesktopHoldsPreview(desktop) &&
      platform::OpenWindow(W, 0, 0, desktop.width - kWindowWidthMargin, desktop.height - kWindowHeightMargin,
                           TextTables.Message[kTitleRow], platform::WindowStyle::Secondary);
  if (opened) {
    platform::MoveWindowOuterTo(W, 0, 0);
    // The wheel scrolls the page by the event loop's rule only.
    platform::CaptureWheel(W, true);
    CreateButtons();
    platform::CreateScrollArea(W, kPreviewScrollPanel, kScrollX, kScrollY, desktop.width - kScrollWidthMargin,
                               desktop.height - kScrollHeightMargin, PageWidth(), PageHeight(), kScrollStep,
                               platform::kSunken);
  }
  if (opened && platform::Exists(W, kPreviewScrollPanel)) return true;
  platform::CloseWindow(W);
  platform::EnableWindow(kMainWindow, true);
  return false;
}

void RenderPrintPreview() {
  ReportState.FireClassIndex = platform::GetState(kMainWindow, kFireClassCombo);
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = PreviewState.Zoom * kPixelsPerCmX;
  ReportState.UnitY = PreviewState.Zoom * kPixelsPerCmY;
  platform::SetScrollInnerSize(W, kPreviewScrollPanel, PageWidth(), PageHeight());
  DrawReport();
  const int page = PreviewState.CurrentPageImage;
  if (!MakeAndDrawSheet(page) && !LowerZoomForMemory()) return;

  // Only the shown page keeps an image of its own.
  platform::FreeImage(page - 1);
  platform::FreeImage(page + 1);
  if (platform::ImageExists(kPreviewSheet)) {
    platform::CopyImageRect(kPreviewSheet, 0, 0, PageWidth(), PageHeight(), page);
  }
  platform::UseContainer(W, kPreviewScrollPanel);
  platform::CreateImageControl(W, kPreviewPageImage, 0, 0, PageWidth(), PageHeight(), platform::GetImageHandle(page));
  platform::EndContainer();
}
