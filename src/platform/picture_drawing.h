// The steps a picture was drawn with, kept to paint it again at another
// resolution (drawing_replay.h), and the scale it is painted at.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <memory>
#include <vector>

#include "platform/drawing_steps.h"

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
