// The print preview: window 4 over the whole screen, showing the short
// report one A4 page at a time, drawn by the same report body that prints
// it. The pages lie one below the other as on one tall sheet, page n from
// (n - 1) * 29.7 cm; a render draws the report onto a sheet (image 3) that
// holds only the shown page's band of it, and copies that as image 900 + n.
// A page turn thus paints one page, not all of them.
#pragma once

// Reads the desktop, disables the main window and opens window 4 with its
// buttons and scroll area at PreviewState.Zoom. When the window cannot be
// opened or take its controls, or the desktop is too small for it, the main
// window is enabled again and the result is false.
bool OpenPrintPreview();
// Draws the whole report at PreviewState.Zoom and shows page
// PreviewState.CurrentPageImage - 900. When the sheet cannot be made it
// tells the user: at the smallest zoom it closes the preview, otherwise it
// lowers the zoom one step and leaves the page shown as it was.
void RenderPrintPreview();
