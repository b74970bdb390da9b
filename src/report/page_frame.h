// The report's pages: header, footer, page breaks at the checkpoints that
// end the sections' blocks, and the forced page advance. In the preview all
// pages lie one below the other on one sheet, page n from (n - 1) * 29.7 cm.
#pragma once

// y of the top of the current page on the target: 0 on the printer,
// (Page - 1) * 29.7 cm on the preview sheet.
float PageOffset();
// Header of page ReportState.Page in the current mode's form; leaves the
// Normal font selected.
void DrawPageHeader();
// "Datei: " + file title at (2, 29) cm of the current page, the message row
// chosen by the mode; starts no page.
void DrawPageFooter(int printRow, int previewRow);
// A new page once ReportState.CursorY has reached the break line + offset
// (cm): footer of the page left, next page, its header, cursor at its top.
void CheckPageBreak(float offset, int printRow, int previewRow);
// The next page without a footer.
void StartNewPage();
