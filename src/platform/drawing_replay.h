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

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <vector>

#include "platform/drawing_steps.h"
#include "platform/recording.h"

class QPaintDevice;
class QPainter;

namespace platform {

struct TextPlacements;  // text_placement.h

struct PictureDrawing {
  QSize size;
  std::vector<DrawingStep> steps;  // no PictureStep among them
  int textCount = 0;
  // Where the texts went when last painted, for the next painting at the
  // same scale on the same kind of device (each page turn of the preview,
  // each print); cleared whenever the steps change.
  mutable std::shared_ptr<TextPlacements> placements;
};

// Paints the drawing into `box` of the painter's device. With
// textsApartFrom >= 0 it paints its texts only, the n-th (from 1) in the
// colour 0xRRGGBB = textsApartFrom + n (DrawTextsApart).
void ReplayDrawing(QPainter& painter, const PictureDrawing& drawing, const QRect& box, int textsApartFrom);

// The texts of the drawing as ReplayDrawing places them into `box` of an
// image target, for a recording.
std::vector<RecordedText> ReplayedTexts(const PictureDrawing& drawing, const QRect& box);

// Picture coordinates to the device's: the box's corner and its pixels per
// picture pixel.
struct ReplayScale {
  double left = 0, top = 0, sx = 1, sy = 1;
  QPointF At(QPointF point) const { return {left + point.x() * sx, top + point.y() * sy}; }
  QRectF Of(const QRect& pixels) const {
    return {At(pixels.topLeft()), QSizeF(pixels.width() * sx, pixels.height() * sy)};
  }
};

}  // namespace platform
