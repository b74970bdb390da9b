// One drawing session at a time, on an image or on the current printer page.
// No antialiasing: the pictures are pixel drawings. Real coordinates are
// rounded to the nearest integer, halves to even, at the call; non-finite or
// huge values are clamped first.
#pragma once

#include <string>

#include "platform/fonts.h"
#include "platform/images.h"

namespace platform {

// Starting can fail (no such image, a session already running): then nothing
// is drawn until the next successful start, and no message is shown.
bool StartDrawingImage(int image);
// The printer target is opened by the print job (printing.h).
bool StartDrawingPrinter();
void StopDrawing();
bool DrawingActive();

// At start: colour black, text background transparent, solid 1-px pen.
void SetDrawColor(int red, int green, int blue);
void SetTextBackground(bool opaqueWhite);
enum class PenStyle { Solid, Dash };
void SetPen(PenStyle style, int width);

void DrawPixel(double x, double y);
// Line from (x, y) over (dx, dy): its first pixel in, its last out.
void DrawLine(double x, double y, double dx, double dy);
// Line between two points, both ends drawn.
void DrawLineTo(double x1, double y1, double x2, double y2);
// A box covers x..x+w-1 and y..y+h-1; a negative width covers x+w..x-1 and a
// negative height y+h..y-1; w or h of 0 draws nothing. Clipped to the target.
void FillBox(double x, double y, double w, double h);
void OutlineBox(double x, double y, double w, double h);

void SetDrawFont(FontHandle font);
// Text placed by the top-left corner of its first character cell.
void DrawText(double x, double y, const std::string& text);
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
// Measures without a running session.
int TextWidthIn(FontHandle font, const std::string& text);
int TextHeightIn(FontHandle font, const std::string& text);

void DrawImage(ImageHandle image, double x, double y);
void DrawImageScaled(ImageHandle image, double x, double y, double w, double h);

}  // namespace platform
