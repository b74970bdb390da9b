#include "report/report_output.h"

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/printing.h"
#include "report/report_body.h"
#include "report/report_fonts.h"
#include "report/report_print_job.h"
#include "report/report_state.h"

void PrintReport() {
  ReportState.OutputMode = kPrintMode;
  ReportState.FireClassIndex = platform::GetState(kMainWindow, kFireClassCombo);
  if (!platform::ChoosePrinter(ProjectState.FileTitle)) return;
  SetPrinterUnits();
  DrawReport();
}

void DrawReport() {
  MakeReportFonts();
  if (ReportState.OutputMode == kPreviewMode) return;
  if (!BeginReportPrintJob()) return;
  DrawReportBody();
}
