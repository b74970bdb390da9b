// The frame every analysis-window diagram shares: the canvas shown in the
// window's image control, the blocks of the selected option, the mapping of
// the beam and of the values onto the canvas, the list reader, the titles and
// the extremes line. Canvas pixels, y downward; a positive value lies below
// the axis in blue, a negative one above it in red.
// Defined in diagram_frame.cpp and diagram_canvas.cpp.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "analysis/design_envelope.h"
#include "platform/fonts.h"

// Assigns the canvas to the image control, starts drawing on it with
// transparent black text, then, when drawing started, runs block(n) for
// each selected option firstOption - 1 + n (n = 1..5), stops drawing and
// assigns the canvas again. When drawing cannot start, nothing is drawn.
void DrawSelectedBlocks(int firstOption, void (*block)(int n));

// Start of a block: the axis at y 200, the small font, black.
void StartDiagramBlock();
// Canvas x of a position in mm from the beam's left end, not rounded.
double BeamX(double position);
// Position in mm of the right end of element e (0..6) from the beam's left
// end: the lengths of elements 0 to e, absent ones with theirs.
double ElementEndPosition(int e);
// Canvas x of point i of a walk of stepCount steps over the beam.
int StepX(int i, int stepCount);
// Canvas y of a value at `scale` pixels per unit.
int ValueY(double value, double scale);
// The zero axis, black, over the beam's length; its end pixel not drawn.
void DrawDiagramAxis();
// The label of a value whose point lies at column xf: wanted 15 px to its
// left, 2 px below the point of a positive value or 15 px above that of a
// negative one; drawn where it stands clear when the block ends
// (diagram_room.h).
void DrawValueLabel(double xf, double value, double scale, const std::string& text);

// Entry `index` (from 0) of a list; past its end the last entry again; 0
// for an empty list.
float ListEntry(const EnvelopeList& list, int index);
// Points 1 to stepCount of a list: blue below the axis, red above it,
// nothing on it. An empty list plots nothing.
void PlotDiagramCurve(const EnvelopeList& list, int stepCount, double scale);
// One value at column x, coloured as a curve's points.
void PlotDiagramPoint(int x, double value, double scale);
void UseBlue();
void UseRed();
void UseBlack();

// The design value shown for a stored value of combination k: stored /
// unit / GammaM × kmod of k.
double ShownDesignValue(double stored, double unit, int k);
// Title pieces joined by "·" and nothing else.
std::string JoinTitle(const std::vector<std::string>& pieces);
// Title and modification-factor line of combination k in the family of
// message rows that starts at firstRow (moment, shear or reactions), at
// (20, 5) and (20, 15), or right under the title where its cell reaches
// into that row. Combinations 4 and 5 put the psi0 of the load
// named last between its two pieces.
void DrawCombinationHeading(int firstRow, int k);
// A title at (20, 5) in the small font.
void DrawDiagramTitle(const std::string& title);

// A subscript of the extremes line, at x minX under the smallest value's
// symbol and maxX under the largest's.
struct ExtremesSubscript {
  std::string text;
  int minX = 0;
  int maxX = 0;
};
// The smallest value's text at (20, AxisY + 170) and the largest's at (400,
// AxisY + 170) in Arial 12, then the subscripts 5 px lower in their font.
void DrawExtremesLine(const std::string& minText, const std::string& maxText,
                      std::initializer_list<ExtremesSubscript> subscripts, platform::FontHandle subscriptFont);
// The extremes line of combination k for a quantity whose symbol is
// `symbol` ("M", "V", "A"): "min M   = -1.23 kNm" and the subscript "d".
void DrawDesignExtremesLine(const std::string& symbol, const EnvelopeExtremes& extremes, double unit,
                            const std::string& unitText, int k, platform::FontHandle subscriptFont);
