// A picture the program drew keeps the steps that made it (drawing_memo.h),
// and a scaled drawing of it paints those steps again at the target's own
// resolution: on a printer page lines stay lines, fills fills and texts text,
// sharp at any size. Only pictures that were not drawn step by step from a
// fill over all of them (decoded photographs, the logo) are pasted as pixels.
//
// How a step maps onto the box the picture is drawn into, scaled by sx
// across and sy down (device pixels per picture pixel):
// - a picture pixel is the rectangle it covers scaled; fills cover the
//   scaled rectangles of their pixels;
// - a line runs through the middle of its pixels, as wide as its pen times
//   the smaller of sx and sy (a 1-px line is as thin on paper as on the
//   screen), never thinner than one device pixel; a line with both ends in
//   reaches half its pen past them, as the picture's square ends do;
// - a run of plotted pixels, each touching the last and of one colour, is
//   one line through their middles, a pixel wide (pixel_runs.h);
// - a text keeps its proportions, scaled by sx: its baseline maps as a
//   position, its ink's left edge too, and its ink stays within the scaled
//   box of its ink in the picture (a little smaller when the target's
//   letters come out wider), so that a text the picture keeps clear of its
//   lines stays clear of them on paper; texts of one font shrink alike, and
//   a text drawn into another's blanks keeps to its letters
//   (text_placement.h).
// Everything is clipped to the box, as the picture clips to its edges.
#pragma once

#include <QRect>
#include <vector>

#include "platform/picture_drawing.h"
#include "platform/recording.h"

class QPainter;

namespace platform {

// Paints the drawing into `box` of the painter's device. With
// textsApartFrom >= 0 it paints its texts only, the n-th (from 1) in the
// colour 0xRRGGBB = textsApartFrom + n (DrawTextsApart).
void ReplayDrawing(QPainter& painter, const PictureDrawing& drawing, const QRect& box, int textsApartFrom);

// The texts of the drawing as ReplayDrawing places them into `box` of an
// image target, for a recording.
std::vector<RecordedText> ReplayedTexts(const PictureDrawing& drawing, const QRect& box);

}  // namespace platform
