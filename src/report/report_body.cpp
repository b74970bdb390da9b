#include "report/report_body.h"

#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "report/long_report_slots.h"
#include "report/page_frame.h"
#include "report/report_print_job.h"
#include "report/report_state.h"

namespace {

constexpr int kLastFooterPrintRow = 794;
constexpr int kLastFooterPreviewRow = 795;

void StartReportBody() {
  ReportState.FireClassIndex = platform::GetState(kMainWindow, kFireClassCombo);
  ReportState.Page = 1;
  // Report text is opaque: each text's cells are white under its glyphs.
  platform::SetTextBackground(true);
  DrawPageHeader();
  ReportState.LineStep = 0.4f;
  ReportState.BreakY = 22;
  ReportState.CursorY = 3.0f;
}

}  // namespace

bool EndShortReport() {
  DrawPageFooter(kLastFooterPrintRow, kLastFooterPreviewRow);
  return platform::GetState(kMainWindow, kLongReportOption) == 1;
}

void DrawReportBody() {
  StartReportBody();
  if (EndShortReport()) DrawLongReport();
  if (ReportState.OutputMode == kPrintMode) FinishReportPrintJob();
}
