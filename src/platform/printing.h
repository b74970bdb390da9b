// Print jobs on the printer chosen in the print dialog (a real printer with
// every setting the dialog made, a PDF file, or a recording printer for
// tests). Pages are addressed in device pixels at 600 dots per inch. Drawing
// on the pages uses the drawing session of drawing.h through
// StartDrawingPrinter.
#pragma once

#include <string>

namespace platform {

// Shows the print dialog for a job named `jobName` (print to file proposes
// "<jobName>.pdf"); false when cancelled. The choice holds for the jobs that
// follow until the next dialog is confirmed; it never preselects anything in
// that dialog.
bool ChoosePrinter(const std::string& jobName);
// Printable area of the chosen printer in device pixels.
int PrinterPageWidth();
int PrinterPageHeight();
// Whether the chosen printer writes a PDF file, whose failure the user has
// to be told of (a real printer reports its own).
bool PrinterWritesFile();
// Starts the job named `name` on the chosen printer; page 1 is open. A
// printable area below 1 pixel in width or height does not start.
bool StartPrintJob(const std::string& name);
// Ends the current page and opens the next one.
bool NewPrintPage();
// Ends the job (and a drawing session still running on it); false when the
// job could not be completed.
bool EndPrintJob();

}  // namespace platform
