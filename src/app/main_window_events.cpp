#include "app/main_window_events.h"

#include "analysis/design_results.h"
#include "app/access_box.h"
#include "app/element_choice_events.h"
#include "app/event_loop.h"
#include "app/numeric_fields.h"
#include "app/section_editor_shell.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_banner.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "report/preview_state.h"
#include "results/result_panel.h"
#include "results/result_panel_state.h"
#include "section/picture/cross_section_drawing.h"

namespace {

using namespace platform;

void MarkChanged() { ProjectState.Saved = 0; }

void ShowElementTab() {
  InvalidateResults();
  Enable(kMainWindow, kCalculateButton, false);
  if (AppState.SectionMode == 0) DrawElementBanner();
  if (AppState.SectionMode == 1) SetControlImage(kMainWindow, kSystemImage, GetImageHandle(kBlankPicture));
  if (AppState.SectionMode == 2) SetControlImage(kMainWindow, kSystemImage, CrossSectionDrawing.SectionImageHandle);
}

void ShowGeometryTab() {
  InvalidateResults();
  Enable(kMainWindow, kCalculateButton, false);
}

void OnInputTab() {
  switch (GetState(kMainWindow, kInputTabPanel)) {
    case 0: ShowElementTab(); break;
    case 1: ShowGeometryTab(); break;
    default: break;
  }
}

void OnShortReport() {
  if (GetState(kMainWindow, kShortReportOption) != 1) return;
  SetState(kMainWindow, kLongReportOption, 0);
  EnableToolBarButton(kMainWindow, kMainToolBar, kPreviewReportButton, true);
  PreviewState.ImageDepth = 32;
  PreviewState.PageCapacity = 5;
  PreviewState.MaxZoom = 1;
}

void OnLongReport() {
  if (GetState(kMainWindow, kLongReportOption) != 1) return;
  SetState(kMainWindow, kShortReportOption, 0);
  EnableToolBarButton(kMainWindow, kMainToolBar, kPreviewReportButton, false);
  PreviewState.ImageDepth = 8;
  PreviewState.PageCapacity = 18;
  PreviewState.MaxZoom = 0;
}

void OnSnowDurationClass() {
  switch (GetState(kMainWindow, 319)) {
    case 0: LoadInput.SnowDurationClass = 2; LoadInput.SnowDurationText = TextTables.Message[10]; break;
    case 1: LoadInput.SnowDurationClass = 3; LoadInput.SnowDurationText = TextTables.Message[11]; break;
    default: break;
  }
  InvalidateResults();
  MarkChanged();
}

void OnSnowPsi() {
  switch (GetState(kMainWindow, 320)) {
    case 0: LoadInput.SnowPsi0 = 0.5f; LoadInput.SnowPsi2 = 0.0f; break;
    case 1: LoadInput.SnowPsi0 = 0.7f; LoadInput.SnowPsi2 = 0.2f; break;
    default: break;
  }
  InvalidateResults();
  MarkChanged();
}

void OnResultOption() {
  InvalidateResults();
  MarkChanged();
}

// A project text longer than its limit is cut, with a note.
void LimitProjectText(int field, int limit, int titleRow, int textRow) {
  const std::string text = GetText(kMainWindow, field);
  if (TextLength(text) > limit) {
    MessageBox(TextTables.Message[titleRow], TextTables.Message[textRow]);
    SetText(kMainWindow, field, LeftChars(text, limit));
    SelectEditText(kMainWindow, field, limit, limit);
  }
  MarkChanged();
}

void OnPositionField() { LimitProjectText(109, 15, 289, 290); }
void OnProjectNameField() { LimitProjectText(110, 40, 291, 292); }

// The editor disables the main window while it is open.
void OnOpenEditorButton() { OpenSectionEditorFromMainWindow(); }

struct ControlHandler {
  int control;
  void (*run)();
};

constexpr ControlHandler kHandlers[] = {
    {kInputTabPanel, OnInputTab},
    {kShortReportOption, OnShortReport},
    {kLongReportOption, OnLongReport},
    {319, OnSnowDurationClass},
    {320, OnSnowPsi},
    {23, OnResultOption},   // graphic output
    {15, OnResultOption},   // vibration check
    {109, OnPositionField},
    {110, OnProjectNameField},
    {kOwnSectionCheck, OnOwnSectionCheck},
    {kOpenEditorButton, OnOpenEditorButton},
    {8, OnElementModelChoice},    // element model
    {10, OnSurfaceChoice},        // soffit
    {12, OnLayerVariantChoice},   // additional-layer variant
    {11, OnProfileChoice},        // soffit profile
    {9, OnElementHeightChoice},   // element height
    {14, OnFireClassChoice},      // fire-resistance class
};

}  // namespace

void InvalidateResults() {
  SetControlImage(kMainWindow, kCalculateButton, GetImageHandle(kCalculateIcon));
  CalculationState.AnalysisDone = 0;
  EnableToolBarButton(kMainWindow, kMainToolBar, kPrintReportButton, false);
  EnableToolBarButton(kMainWindow, kMainToolBar, kPreviewReportButton, false);
  Enable(kMainWindow, kShortReportOption, false);
  Enable(kMainWindow, kLongReportOption, false);
  if (ResultPanelState.Valid == 1) HideResults();
}

void DispatchMainWindowControl() {
  if (DispatchNumericField(EventState.Control)) return;
  for (const ControlHandler& handler : kHandlers) {
    if (handler.control == EventState.Control) {
      handler.run();
      return;
    }
  }
}
