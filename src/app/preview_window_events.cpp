#include "app/preview_window_events.h"

#include "app/event_loop.h"
#include "common/main_window_controls.h"
#include "common/preview_window_controls.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "report/preview_state.h"
#include "report/print_preview.h"
#include "report/report_output.h"
#include "results/calculation_verdict.h"

namespace {

constexpr int W = kPrintPreviewWindow;
constexpr float kOpeningZoom = 0.5f;

// The wheel scrolls the page only while its scroll area has the focus.
void ReturnToPage() {
  platform::ActivateWindow(W);
  platform::SetFocus(W, kPreviewScrollPanel);
}

void OnPreviousPage() {
  if (PreviewState.CurrentPageImage <= kFirstPreviewPage) return;
  if (PreviewState.AtLastPage == 1) {
    PreviewState.AtLastPage = 0;
    platform::Enable(W, kNextPageButton, true);
  }
  --PreviewState.CurrentPageImage;
  if (PreviewState.CurrentPageImage == kFirstPreviewPage) {
    platform::Enable(W, kPreviousPageButton, false);
    PreviewState.AtFirstPage = 1;
  }
  RenderPrintPreview();
  ReturnToPage();
}

void OnNextPage() {
  if (PreviewState.CurrentPageImage >= PreviewState.LastPageImage) return;
  if (PreviewState.AtFirstPage == 1) {
    PreviewState.AtFirstPage = 0;
    platform::Enable(W, kPreviousPageButton, true);
  }
  ++PreviewState.CurrentPageImage;
  if (PreviewState.CurrentPageImage == PreviewState.LastPageImage) {
    platform::Enable(W, kNextPageButton, false);
    PreviewState.AtLastPage = 1;
  }
  RenderPrintPreview();
  ReturnToPage();
}

void OnZoomOut() {
  PreviewState.Zoom -= kPreviewZoomStep;
  if (PreviewState.Zoom <= kSmallestPreviewZoom) platform::Enable(W, kZoomOutButton, false);
  if (PreviewState.Zoom < float(PreviewState.MaxZoom)) platform::Enable(W, kZoomInButton, true);
  RenderPrintPreview();
  ReturnToPage();
}

void OnZoomIn() {
  PreviewState.Zoom += kPreviewZoomStep;
  if (PreviewState.Zoom >= float(PreviewState.MaxZoom)) platform::Enable(W, kZoomInButton, false);
  if (PreviewState.Zoom >= kSmallestPreviewZoom) platform::Enable(W, kZoomOutButton, true);
  RenderPrintPreview();
  ReturnToPage();
}

// Printing neither renders nor moves the preview.
void OnPreviewPrint() {
  PrintReport();
  ReturnToPage();
}

// The preview kept the button's face; it shows the results' verdict again.
void OnClosePreview() {
  platform::EnableWindow(kMainWindow, true);
  platform::CloseWindow(W);
  platform::SetControlImage(kMainWindow, kCalculateButton, platform::GetImageHandle(CalculateButtonFace()));
}

struct PreviewButtonRow {
  int control;
  void (*run)();
};

constexpr PreviewButtonRow kPreviewButtons[] = {
    {kPreviewPrintButton, OnPreviewPrint}, {kPreviousPageButton, OnPreviousPage},
    {kNextPageButton, OnNextPage},         {kZoomOutButton, OnZoomOut},
    {kZoomInButton, OnZoomIn},             {kClosePreviewButton, OnClosePreview},
};

}  // namespace

// PreviewState.AtLastPage keeps what the last opening left.
void OnPreviewReportButton() {
  PreviewState.Zoom = kOpeningZoom;
  PreviewState.CurrentPageImage = kFirstPreviewPage;
  PreviewState.LastPageImage = PreviewState.PageCapacity + kFirstPreviewPage;
  if (!OpenPrintPreview()) return;
  // A close box the window manager adds closes the preview as 706 does.
  platform::SetCloseControl(W, kClosePreviewButton);
  platform::Enable(W, kPreviousPageButton, false);
  PreviewState.AtFirstPage = 1;
  RenderPrintPreview();
}

void DispatchPreviewWindowControl() {
  for (const PreviewButtonRow& row : kPreviewButtons) {
    if (row.control == EventState.Control) row.run();
  }
}
