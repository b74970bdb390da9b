// The report's pages: header, footer, the cursor's line advances, page
// breaks at the checkpoints that end the sections' blocks, and the forced
// page advance. In the preview all pages lie one below the other on one
// sheet, page n from (n - 1) * 29.7 cm.
#pragma once

#include <vector>

// y of the top of the current page on the target: 0 on the printer,
// (Page - 1) * 29.7 cm on the preview sheet.
float PageOffset();
// Header of page ReportState.Page in the current mode's form; leaves the
// Normal font selected.
void DrawPageHeader();
// "Datei: " + file title at (2, 29) cm of the current page, the message row
// chosen by the mode, a title too long to end within the frame
// shortened in its middle; starts no page.
void DrawPageFooter(int printRow, int previewRow);
// ReportState.CursorY += lines × ReportState.LineStep.
void AdvanceLines(float lines);
// Footer of the page left, next page, its header, cursor at its top.
void BreakPage(int printRow, int previewRow);
// A new page, as BreakPage makes it, once ReportState.CursorY has reached
// the break line + offset (cm).
void CheckPageBreak(float offset, int printRow, int previewRow);
// Whether the cursor, advanced by each of `lines` line steps in turn as the
// drawing advances it, would reach the break line. A heading asks it of the
// lines drawn with it before the next page-break check: when they would
// reach the line, that check would leave them alone at the foot of the
// page and their rows to the next one, so the heading starts that page.
bool ReachesBreakLine(const std::vector<float>& lines);
// The next page without a footer.
void StartNewPage();
