#include "platform/printing.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/dialogs.h"
#include "platform/drawing_session.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Page coordinates are pixels of 96 per inch, as fonts are sized for.
constexpr int kPageDotsPerInch = 96;

struct PrintJob {
  std::unique_ptr<QPrinter> printer;
  // One painter for the whole job: ending a painter on a printer ends the
  // document, so drawing sessions borrow it and pages turn with newPage.
  std::unique_ptr<QPainter> painter;
};

struct PrintState {
  PrinterChoice choice;  // before any choice: the system's default printer
  PrintJob job;
};

PrintState& State() {
  static PrintState state;
  return state;
}

std::unique_ptr<QPrinter> MakePrinter(const PrinterChoice& choice) {
  auto printer = std::make_unique<QPrinter>();
  if (!choice.pdfPath.empty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(ToQt(choice.pdfPath));
  } else if (!choice.printerName.empty()) {
    printer->setPrinterName(ToQt(choice.printerName));
  }
  printer->setResolution(kPageDotsPerInch);
  printer->setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

// The printer of the running job, or one set up as the next job would be.
int PageExtent(int (QPrinter::*extent)() const) {
  const PrintState& state = State();
  if (state.job.printer) return (state.job.printer.get()->*extent)();
  return (MakePrinter(state.choice).get()->*extent)();
}

}  // namespace

bool ChoosePrinter() {
  PrinterChoice choice = Dialogs().PrintDialog();
  if (!choice.chosen) return false;
  State().choice = std::move(choice);
  return true;
}

int PrinterPageWidth() { return PageExtent(&QPrinter::width); }

int PrinterPageHeight() { return PageExtent(&QPrinter::height); }

bool StartPrintJob(const std::string& name) {
  PrintState& state = State();
  if (state.job.printer) return false;
  PrintJob job;
  job.printer = MakePrinter(state.choice);
  job.printer->setDocName(ToQt(name));
  job.painter = std::make_unique<QPainter>();
  if (!job.painter->begin(job.printer.get())) return false;
  state.job = std::move(job);
  return true;
}

bool NewPrintPage() {
  const PrintJob& job = State().job;
  return job.printer && job.printer->newPage();
}

bool EndPrintJob() {
  PrintJob job = std::move(State().job);
  if (!job.printer) return false;
  if (const DrawingSession* session = CurrentDrawing(); session && session->painter == job.painter.get())
    StopDrawing();
  const bool ended = job.painter->end();
  return ended && job.printer->printerState() != QPrinter::Error;
}

bool StartDrawingPrinter() {
  const PrintJob& job = State().job;
  return job.painter && BeginDrawingWith(*job.painter);
}

QPaintDevice* CurrentPrinterDevice() { return State().job.printer.get(); }

}  // namespace platform
