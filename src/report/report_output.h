// The report's entries: printing, and the font step the preview shares.
#pragma once

// Asks for the printer and prints the whole report on it; nothing when the
// dialog is cancelled.
void PrintReport();
// Makes the report fonts; in print mode then starts the job and draws the
// report. Expects the output mode and both units set.
void DrawReport();
