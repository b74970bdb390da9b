// One drawing session at a time, on an image or on the current printer page.
// No antialiasing: the pictures are pixel drawings. Real coordinates are
// rounded to the nearest integer, halves to even, at the call; non-finite or
// huge values are clamped first. What a session draws on an image reaches
// its pixels by the time anything reads or shows the image; a session that
// repeats an earlier one whose pixels nothing has changed since paints
// nothing (drawing_memo.h).
// Defined in drawing_session.cpp, drawing_shapes.cpp, drawing_text.cpp.
#pragma once

#include <string>

#include "platform/fonts.h"
#include "platform/images.h"

namespace platform {

// Starting can fail (no such image, a session already running, which the
// failed start ends too): then nothing is drawn until the next successful
// start, and no message is shown.
bool StartDrawingImage(int image);
// The printer target is opened by the print job (printing.h). Stopping a
// session on it leaves the job and its page open, so a program may start and
// stop drawing per page; the pen, colour and font are those of a new session.
bool StartDrawingPrinter();
void StopDrawing();
bool DrawingActive();

// At start: colour black, text background transparent, solid 1-px pen, the
// default interface font.
void SetDrawColor(int red, int green, int blue);
void SetTextBackground(bool opaqueWhite);
enum class PenStyle { Solid, Dash };
void SetPen(PenStyle style, int width);

void DrawPixel(double x, double y);
// Line from (x, y) over (dx, dy): its first pixel in, its last out, in every
// direction; (0, 0) draws nothing. Dashed and wider pens follow the same
// line without that pixel-exact end.
void DrawLine(double x, double y, double dx, double dy);
// Line between two points, both ends drawn.
void DrawLineTo(double x1, double y1, double x2, double y2);
// A box covers x..x+w-1 and y..y+h-1; a negative width covers x+w..x-1 and a
// negative height y+h..y-1; w or h of 0 draws nothing. Clipped to the target.
void FillBox(double x, double y, double w, double h);
void OutlineBox(double x, double y, double w, double h);

// A released handle leaves the font as it was.
void SetDrawFont(FontHandle font);
// Text placed by the top-left corner of its first character cell.
void DrawText(double x, double y, const std::string& text);
// Width of the text and height of a line in the current font; 0 without a
// session. The ...In forms measure in any font (0 for a released one). Both
// use the metrics of the device drawn on, the screen's without a session or
// on a recording target.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
int TextWidthIn(FontHandle font, const std::string& text);
int TextHeightIn(FontHandle font, const std::string& text);
// The pixels DrawText sets for the text with its top-left corner at (0, 0),
// in the current font and text background: left <= x < right, top <= y <
// bottom; empty (all 0) for a text that sets none or without a session. Its
// letters' pixels, which leave out the font's room above and below them in
// the cell (TextWidth by TextHeight); the whole cell for a text on an opaque
// background or underlined.
struct TextInk {
  int left = 0, top = 0, right = 0, bottom = 0;
};
TextInk TextInkBox(const std::string& text);

// A stale handle draws nothing; scaling does not smooth, and a width or
// height <= 0 draws nothing.
void DrawImage(ImageHandle image, double x, double y);
// A picture the program drew (from an opaque fill over all of it, nothing
// pasted onto it since) is painted again from the steps that made it, at the
// target's resolution: lines stay lines one target pixel wide at least,
// fills fills, texts text scaled by the width and kept within the scaled
// box of their ink (drawing_replay.h). Other pictures (decoded photographs,
// the logo) are pasted as pixels: shrunk onto an image, each target pixel
// takes the darkest of the source pixels that fall on it, so thin dark
// lines stay; a printer scales them at its own resolution.
void DrawImageScaled(ImageHandle image, double x, double y, double w, double h);

// For tests that look at the pixels a picture's texts put down, apart from
// its other ink: while on, sessions started draw their texts only, every one
// on a transparent background in a colour of its own, the n-th text of the
// session (from 1) in the colour 0xRRGGBB = n, and nothing else.
void DrawTextsApart(bool on);

}  // namespace platform
