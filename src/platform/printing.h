// Print jobs on the printer chosen in the print dialog (a real printer or a
// PDF file). A fresh printer object serves each job. Drawing on the pages
// uses the drawing session of drawing.h through StartDrawingPrinter.
#pragma once

#include <string>

namespace platform {

// Shows the print dialog; false when cancelled. The choice holds for the
// next job.
bool ChoosePrinter();
// Printable area of the chosen printer in device pixels.
int PrinterPageWidth();
int PrinterPageHeight();
// Starts the job named `name` on the chosen printer; page 1 is open.
bool StartPrintJob(const std::string& name);
// Ends the current page and opens the next one.
bool NewPrintPage();
// Ends the job (and a drawing session still running on it); false when the
// job could not be completed.
bool EndPrintJob();

}  // namespace platform
