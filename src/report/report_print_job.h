// The print job steps that the report and the diagram print share.
#pragma once

// Page units of the chosen printer: its printable area stands for the
// 21 x 29.7 cm sheet, x and y scaled separately.
void SetPrinterUnits();
// Starts the job named after the project file with its first page and
// begins drawing on it; false when either fails (the job is then ended).
bool BeginReportPrintJob();
// Ends drawing and the job, which ends its last page.
void FinishReportPrintJob();
