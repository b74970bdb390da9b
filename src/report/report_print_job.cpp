#include "report/report_print_job.h"

#include "common/app_state.h"
#include "common/text_tables.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "report/report_state.h"

namespace {

constexpr int kInformationTitleRow = 442;
constexpr int kFileNotCreatedRow = 443;

// A printer that refuses a job tells the user itself; a PDF file that cannot
// be written would otherwise leave the user believing it exists.
void ReportUnwrittenFile() {
  if (platform::PrinterWritesFile())
    platform::MessageBox(TextTables.Message[kInformationTitleRow], TextTables.Message[kFileNotCreatedRow]);
}

}  // namespace

void SetPrinterUnits() {
  ReportState.UnitX = float(platform::PrinterPageWidth() / 21.0);
  ReportState.UnitY = float(platform::PrinterPageHeight() / double(29.7f));
}

bool BeginReportPrintJob() {
  if (!platform::StartPrintJob(ProjectState.FileTitle)) {
    ReportUnwrittenFile();
    return false;
  }
  if (!platform::StartDrawingPrinter()) {
    platform::EndPrintJob();
    ReportUnwrittenFile();
    return false;
  }
  return true;
}

void FinishReportPrintJob() {
  platform::StopDrawing();
  if (!platform::EndPrintJob()) ReportUnwrittenFile();
}
