#include "platform/printing.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/dialogs.h"
#include "platform/drawing_session.h"
#include "platform/page_ink.h"
#include "platform/printer_setup.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Report fonts follow the page units, so the resolution decides sharpness and
// how finely positions and measured widths fall, not the layout.
constexpr int kPageDotsPerInch = 600;

// The printer a job goes to: a toolkit printer, or a recording one.
struct ChosenPrinter {
  std::shared_ptr<QPrinter> printer;  // null for a recording printer
  bool recording = false;
  int recordingWidth = 0;
  int recordingHeight = 0;
  bool writesFile = false;
};

struct PrintJob {
  bool running = false;
  std::shared_ptr<QPrinter> printer;  // null while recording
  // One painter for the whole job: ending a painter on a printer ends the
  // document, so drawing sessions borrow it and pages turn with newPage.
  std::unique_ptr<QPainter> painter;
  // What the current page has inked so far; sessions keep its address.
  std::unique_ptr<PageInk> ink = std::make_unique<PageInk>();
};

struct PrintState {
  ChosenPrinter chosen;  // before any choice: the system's default printer
  PrintJob job;
};

PrintState& State() {
  static PrintState state;
  return state;
}

std::shared_ptr<QPrinter> PrinterOf(const PrinterChoice& choice) {
  if (choice.configured) return std::shared_ptr<QPrinter>(choice.configured, &choice.configured->printer);
  auto printer = std::make_shared<QPrinter>();
  if (!choice.pdfPath.empty()) {
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(ToQt(choice.pdfPath));
  } else if (!choice.printerName.empty()) {
    printer->setPrinterName(ToQt(choice.printerName));
  }
  printer->setPageSize(QPageSize(QPageSize::A4));
  return printer;
}

ChosenPrinter ChosenFrom(const PrinterChoice& choice) {
  ChosenPrinter chosen;
  if (!choice.configured && (choice.recordingWidth > 0 || choice.recordingHeight > 0)) {
    chosen.recording = true;
    chosen.recordingWidth = choice.recordingWidth;
    chosen.recordingHeight = choice.recordingHeight;
    return chosen;
  }
  chosen.printer = PrinterOf(choice);
  // Set after the dialog, which may have chosen another printer and with it
  // another resolution.
  chosen.printer->setResolution(kPageDotsPerInch);
  chosen.writesFile = chosen.printer->outputFormat() == QPrinter::PdfFormat;
  return chosen;
}

ChosenPrinter& Chosen() {
  ChosenPrinter& chosen = State().chosen;
  if (!chosen.printer && !chosen.recording) chosen = ChosenFrom(PrinterChoice{});
  return chosen;
}

int PageExtent(int (QPrinter::*extent)() const, int ChosenPrinter::*recorded) {
  const ChosenPrinter& chosen = Chosen();
  return chosen.printer ? (chosen.printer.get()->*extent)() : chosen.*recorded;
}

}  // namespace

bool ChoosePrinter(const std::string& jobName) {
  const PrinterChoice choice = Dialogs().PrintDialog(jobName);
  if (!choice.chosen) return false;
  State().chosen = ChosenFrom(choice);
  return true;
}

int PrinterPageWidth() { return PageExtent(&QPrinter::width, &ChosenPrinter::recordingWidth); }

int PrinterPageHeight() { return PageExtent(&QPrinter::height, &ChosenPrinter::recordingHeight); }

bool PrinterWritesFile() { return Chosen().writesFile; }

bool StartPrintJob(const std::string& name) {
  PrintState& state = State();
  if (state.job.running || PrinterPageWidth() < 1 || PrinterPageHeight() < 1) return false;
  const ChosenPrinter& chosen = Chosen();
  PrintJob job;
  job.running = true;
  if (!chosen.printer) {
    StartRecording(chosen.recordingWidth, chosen.recordingHeight);
    state.job = std::move(job);
    return true;
  }
  job.printer = chosen.printer;
  job.printer->setDocName(ToQt(name));
  job.painter = std::make_unique<QPainter>();
  if (!job.painter->begin(job.printer.get())) return false;
  state.job = std::move(job);
  return true;
}

bool NewPrintPage() {
  PrintJob& job = State().job;
  if (!job.running) return false;
  if (!job.printer) {
    AddRecordedPage();
    return true;
  }
  job.ink->Clear();
  return job.printer->newPage();
}

bool EndPrintJob() {
  PrintJob job = std::move(State().job);
  State().job = {};
  if (!job.running) return false;
  if (const DrawingSession* session = CurrentDrawing();
      session && (job.painter ? session->painter == job.painter.get() : session->recording))
    StopDrawing();
  if (!job.printer) {
    CheckRecordedJob();
    return true;
  }
  const bool ended = job.painter->end();
  return ended && job.printer->printerState() != QPrinter::Error;
}

bool StartDrawingPrinter() {
  const PrintJob& job = State().job;
  if (!job.running) return false;
  if (!job.printer) return BeginRecordingSession();
  return job.painter && BeginDrawingWith(*job.painter, job.ink.get());
}

QPaintDevice* CurrentPrinterDevice() { return State().job.printer.get(); }

}  // namespace platform
