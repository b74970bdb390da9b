// What the diagram block being drawn covers on the canvas, noted in a text
// room (common/text_room.h) as it is drawn, so that its value labels, placed
// last through that room, stand clear of each other, of every line, curve
// point and fixed text, and of the canvas's edge. The diagrams draw through
// these calls. A label keeps the place its rule gives it while that place is
// free; else it moves the least distance that frees it, two pixels clear of
// the ink it would meet and three of other labels, as the texts of the other
// pictures do.
// Defined in diagram_room.cpp.
#pragma once

#include <string>

// Forgets what the last block covered and the labels it left.
void ClearDiagramRoom();

// As platform::DrawLine, DrawLineTo, DrawPixel and DrawText, marking the
// pixels they cover (a text: its character cell in the current font).
void DrawDiagramLine(int x, int y, int dx, int dy);
void DrawDiagramLineTo(int x1, int y1, int x2, int y2);
void DrawDiagramPixel(int x, int y);
void DrawDiagramText(int x, int y, const std::string& text);

// Width and height of a text's cell in the current font, as DrawDiagramText
// marks it.
struct DiagramTextCell {
  int width = 0;
  int height = 0;
};
DiagramTextCell DiagramTextCellOf(const std::string& text);

// A value label wanted at (x, y) in the small font; drawn by
// DrawDiagramLabels once everything else of the block is on the canvas.
void AddDiagramLabel(int x, int y, const std::string& text);
// Draws the labels added since the block began, black in the small font, in
// the order they were added: each at its wanted place when that meets
// nothing drawn or placed before, else at the nearest free one within 250
// px, else at its wanted place after all.
void DrawDiagramLabels();
