#include "platform/pixel_runs.h"

#include <cstdlib>

namespace platform {
namespace {

const FillStep* SinglePixel(const DrawingStep& step) {
  const auto* fill = std::get_if<FillStep>(&step);
  return fill && fill->box.width() == 1 && fill->box.height() == 1 ? fill : nullptr;
}

QPointF Middle(QPoint pixel) { return QPointF(pixel) + QPointF(0.5, 0.5); }

}  // namespace

PixelRun PixelRunAt(const std::vector<DrawingStep>& steps, size_t first) {
  PixelRun run;
  run.end = first;
  const FillStep* start = first < steps.size() ? SinglePixel(steps[first]) : nullptr;
  if (!start) return run;
  run.color = start->color;
  QPoint last = start->box.topLeft();
  QPoint heading;  // the step from the point before last to last
  run.middles.append(Middle(last));
  for (run.end = first + 1; run.end < steps.size(); ++run.end) {
    const FillStep* pixel = SinglePixel(steps[run.end]);
    if (!pixel || pixel->color != run.color) break;
    const QPoint at = pixel->box.topLeft();
    const QPoint step = at - last;
    if (std::abs(step.x()) > 1 || std::abs(step.y()) > 1) break;
    if (step.isNull()) continue;
    // Straight on: the last point stands on the way and need not be kept.
    if (step == heading && run.middles.size() > 1)
      run.middles.back() = Middle(at);
    else
      run.middles.append(Middle(at));
    heading = step;
    last = at;
  }
  return run;
}

}  // namespace platform
