// The picture of the beam under the input tabs (SystemSketchImage): the
// static system in its lower band, the loads above it (load_drawing.h).
// Drawing the system is also what reads the typed span lengths into
// StaticSystem.Length and TotalLength.
#pragma once

#include <array>
#include <cstdint>

// The first row below the sketch's load area (rows 0..264).
inline constexpr int kLoadAreaBottom = 265;

// The horizontal geometry of the last drawing; the load drawing and the
// result diagrams place their pieces by it.
struct SystemDrawingRecord {
  float Scale = 0;                        // pixels per mm; 0 for a total length of 0
  std::int32_t OriginX = 0;               // x of the system's left end
  std::array<std::int32_t, 7> ElementWidth{};  // pixels, per column
  std::array<std::int32_t, 6> NodeX{};    // x of the right end of columns 0..5
  std::int32_t BeamY = 0;                 // y of the beam's lower edge
};
inline SystemDrawingRecord SystemDrawing;

// x of the left end of column e (0 left cantilever, 1..5 spans, 6 right
// cantilever) in the last drawing; the column ends ElementWidth[e] further.
int ColumnStartX(int e);
// The element tab shows the element's picture in place of the sketch: the
// drawings leave the sketch and its picture control alone then.
bool ElementTabInFront();

// Reads the seven span lengths, computes SystemDrawing and draws beam,
// supports, letters and dimensions. Does nothing while tab 0 is in front.
void DrawStaticSystem();
// The same without showing the picture; false while tab 0 is in front.
bool PaintStaticSystem();
// Computes SystemDrawing from the lengths last read and draws the system into
// the drawing session under way, in the font PaintStaticSystem loads. A text
// that would meet another text, a line or the picture's edge moves to the
// nearest free spot below the beam's upper edge.
void DrawStaticSystemInSession();
// Paint the system band (rows 260..335) or the load area (rows 0..264)
// white and show the picture. Do nothing while tab 0 is in front.
void ClearSystemBand();
void ClearLoadArea();
// Paints the load area white in the drawing session under way.
void FillLoadAreaWhite();
// Shows SystemSketchImage in SystemImage.
void ShowSystemSketch();
