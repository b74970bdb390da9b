// Drawing at page positions in cm: a position becomes the pixel
// PixelCoordinate(cm * unit); lengths of lines and pictures are converted
// the same way and added to their start. In the preview a row is counted
// from ReportState.PreviewTop, the top of the image drawn on.
#pragma once

#include <string>

#include "platform/fonts.h"
#include "platform/images.h"

// Text in the current font, its top-left corner at (x, y) cm.
void DrawReportText(double x, double y, const std::string& text);
// Selects `font`, then draws as above.
void DrawReportText(platform::FontHandle font, double x, double y, const std::string& text);
// Horizontal line from (x, y) cm, `length` cm long.
void DrawReportRule(double x, double y, double length);
// Picture stretched over the box at (x, y) cm, w x h cm.
void DrawReportPicture(platform::ImageHandle image, double x, double y, double w, double h);
// Width of a text in `font` in cm of the page (pixels / UnitX).
double ReportTextWidth(platform::FontHandle font, const std::string& text);
