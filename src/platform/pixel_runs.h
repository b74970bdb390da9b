// A curve plotted pixel by pixel (the diagrams) is a run of single-pixel
// fills, each touching the one before. Scaled onto a page it is drawn as one
// line through the pixels' middles: as squares it would be a staircase of
// thousands of fills.
#pragma once

#include <QColor>
#include <QPolygonF>
#include <cstddef>
#include <vector>

#include "platform/drawing_steps.h"

namespace platform {

struct PixelRun {
  size_t end = 0;     // the index after the run's last step
  QColor color;
  QPolygonF middles;  // picture coordinates; where the way turns only
};

// The run that starts at steps[first]: the single-pixel fills of one colour
// that follow it, each on or next to the last (across a corner too). Empty
// middles when steps[first] is not a single pixel; one point when no
// neighbour follows it.
PixelRun PixelRunAt(const std::vector<DrawingStep>& steps, size_t first);

}  // namespace platform
