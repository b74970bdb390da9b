// The analysis window's current diagram on one printed page.
#pragma once

// Asks for the printer and prints the diagram canvas under the page header
// with the file name and the element; nothing when the dialog is cancelled.
void PrintDiagram();
