#include "platform/drawing_replay.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QLineF>
#include <QPen>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/drawing_session.h"
#include "platform/pixel_runs.h"
#include "platform/text_placement.h"

namespace platform {
namespace {

// Never thinner than a device pixel, so that thin lines and small fills
// stay on a preview page smaller than the picture.
QRectF AtLeastOnePixel(QRectF box) {
  if (box.width() < 1) box.adjust((box.width() - 1) / 2, 0, (1 - box.width()) / 2, 0);
  if (box.height() < 1) box.adjust(0, (box.height() - 1) / 2, 0, (1 - box.height()) / 2);
  return box;
}

// Consecutive lines of one pen, and fills of one colour, go to the device in
// one call: a PDF then sets the pen or colour once for all of them, not for
// each of the picture's hundreds of hatches. On an image a fill is set at
// once, filling is as fast as it gets there; the lines waiting before it are
// drawn first, so that every step lands over those drawn before it.
class Batch {
 public:
  explicit Batch(QPainter& painter)
      : painter_(painter), onImage_(painter.device()->devType() == QInternal::Image) {}
  ~Batch() { Flush(); }

  bool OnImage() const { return onImage_; }
  void Fill(const QRectF& box, const QColor& colour) {
    if (!lines_.isEmpty() || colour != colour_ || onImage_) Flush();
    if (onImage_) return painter_.fillRect(box, colour);
    colour_ = colour;
    boxes_.append(box);
  }
  void Line(const QLineF& line, const QPen& pen, bool whiteGaps) {
    if (!boxes_.isEmpty() || pen != pen_ || whiteGaps != whiteGaps_) Flush();
    pen_ = pen;
    whiteGaps_ = whiteGaps;
    lines_.append(line);
  }
  void Polyline(const QPolygonF& points, const QPen& pen) {
    Flush();
    painter_.setPen(pen);
    painter_.drawPolyline(points);
  }
  void Flush() {
    if (!boxes_.isEmpty()) {
      painter_.setPen(Qt::NoPen);
      painter_.setBrush(colour_);
      painter_.drawRects(boxes_.constData(), int(boxes_.size()));
      boxes_.clear();
    }
    if (!lines_.isEmpty()) {
      painter_.setPen(pen_);
      painter_.setBackgroundMode(whiteGaps_ ? Qt::OpaqueMode : Qt::TransparentMode);
      painter_.setBackground(Qt::white);
      painter_.drawLines(lines_.constData(), int(lines_.size()));
      lines_.clear();
    }
  }

 private:
  QPainter& painter_;
  const bool onImage_;
  QVector<QRectF> boxes_;
  QColor colour_;
  QVector<QLineF> lines_;
  QPen pen_;
  bool whiteGaps_ = false;
};

// As thin on paper as on the screen, never thinner than a device pixel.
double LineWidth(int penWidth, const ReplayScale& scale) {
  return std::max(1.0, penWidth * std::min(scale.sx, scale.sy));
}

// A cosmetic pen sets one pixel across on an image, as the picture's own
// line does.
QPen ScaledPen(const QColor& colour, double width, const Batch& batch) {
  QPen pen(colour);
  pen.setWidthF(batch.OnImage() && width < 1.5 ? 0 : width);
  return pen;
}

void PaintScaled(Batch& batch, const FillStep& step, const ReplayScale& scale) {
  batch.Fill(AtLeastOnePixel(scale.Of(step.box)), step.color);
}

// Through the middle of its pixels: the first pixel in, the last in or out
// as on the picture, so a line along a row covers the scaled pixels it set.
// A line with both ends in reaches half its pen's width past them, as the
// picture's square ends do: the outlines of a box then meet at its corners.
void PaintScaled(Batch& batch, const LineStep& step, const ReplayScale& scale) {
  const QPointF from = QPointF(step.from) + QPointF(0.5, 0.5);
  const QPointF to = QPointF(step.to) + QPointF(0.5, 0.5);
  const QPointF along = to - from;
  const double steps = std::max(std::abs(along.x()), std::abs(along.y()));
  if (steps == 0) {
    if (step.end == LineEnd::LastIn)
      PaintScaled(batch, FillStep{QRect(step.from, QSize(1, 1)), step.color}, scale);
    return;
  }
  const QPointF half = along * (0.5 / steps);
  const QPointF beyond = step.end == LineEnd::LastIn ? half * std::max(1, step.width) : half;
  const QPointF start = scale.At(from - beyond);
  const QPointF end = scale.At(step.end == LineEnd::LastIn ? to + beyond : to - half);
  const double width = LineWidth(step.width, scale);
  // On an image a solid line along a row or a column is the box of its
  // pixels: filling it costs a fraction of stroking it (load blocks draw
  // hundreds of hatches). Printer pages keep their lines.
  if (batch.OnImage() && step.style == PenStyle::Solid && (start.x() == end.x() || start.y() == end.y())) {
    const QPointF across = start.y() == end.y() ? QPointF(0, width / 2) : QPointF(width / 2, 0);
    batch.Fill(QRectF(start - across, end + across).normalized(), step.color);
    return;
  }
  QPen pen = ScaledPen(step.color, width, batch);
  pen.setStyle(step.style == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  batch.Line(QLineF(start, end), pen, step.whiteGaps);
}

// A run of plotted pixels as one line through their middles, a pixel wide.
// Round ends and joins keep it within a pixel's half width of the middles:
// it covers each pixel's middle and reaches no farther than the pixel did,
// except across a corner where two pixels touch, which it cuts by at most
// a third of a pixel. Square ends or mitred joins would stick out.
void PaintScaled(Batch& batch, const PixelRun& run, const ReplayScale& scale) {
  QPolygonF points;
  points.reserve(run.middles.size());
  for (const QPointF& middle : run.middles) points.append(scale.At(middle));
  QPen pen = ScaledPen(run.color, LineWidth(1, scale), batch);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  batch.Polyline(points, pen);
}

void PaintPlaced(QPainter& painter, const TextStep& step, const PlacedText& placed, const QColor& colour,
                 bool opaque) {
  if (opaque) painter.fillRect(placed.room, Qt::white);
  UseFont(painter, placed.font);
  painter.setPen(colour);
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.drawText(placed.origin, ShownText(step.text, step.symbolFont));
}

ReplayScale ScaleInto(const PictureDrawing& drawing, const QRect& box) {
  return {double(box.left()), double(box.top()), box.width() / double(drawing.size.width()),
          box.height() / double(drawing.size.height())};
}

bool SetsPixels(const PlacedText& placed) { return !placed.ink.isEmpty(); }

// Texts are measured on an image for a recording, as a page of the
// preview measures them.
const QImage& MeasuringImage() {
  static const QImage image(1, 1, QImage::Format_RGB32);
  return image;
}

}  // namespace

void ReplayDrawing(QPainter& painter, const PictureDrawing& drawing, const QRect& box, int textsApartFrom) {
  if (drawing.size.isEmpty() || box.isEmpty() || painter.device() == nullptr) return;
  const ReplayScale scale = ScaleInto(drawing, box);
  const TextPlacements& placements = PlacementsFor(drawing, scale, *painter.device());
  painter.save();
  painter.setClipRect(box, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  int texts = 0;
  {
    Batch batch(painter);
    for (size_t i = 0; i < drawing.steps.size(); ++i) {
      const DrawingStep& step = drawing.steps[i];
      if (const auto* text = std::get_if<TextStep>(&step)) {
        const PlacedText& placed = placements.texts[size_t(texts++)];
        if (!SetsPixels(placed)) continue;
        batch.Flush();
        if (textsApartFrom >= 0)
          PaintPlaced(painter, *text, placed, QColor(QRgb(textsApartFrom + texts)), false);
        else
          PaintPlaced(painter, *text, placed, text->color, text->opaque);
      } else if (textsApartFrom < 0) {
        const PixelRun run = PixelRunAt(drawing.steps, i);
        if (run.middles.size() > 1) {
          PaintScaled(batch, run, scale);
          i = run.end - 1;
        } else if (const auto* fill = std::get_if<FillStep>(&step)) {
          PaintScaled(batch, *fill, scale);
        } else if (const auto* line = std::get_if<LineStep>(&step)) {
          PaintScaled(batch, *line, scale);
        }
      }
    }
  }
  painter.restore();
}

std::vector<RecordedText> ReplayedTexts(const PictureDrawing& drawing, const QRect& box) {
  std::vector<RecordedText> texts;
  if (drawing.size.isEmpty() || box.isEmpty()) return texts;
  const ReplayScale scale = ScaleInto(drawing, box);
  const TextPlacements& placements = PlacementsFor(drawing, scale, MeasuringImage());
  size_t index = 0;
  for (const DrawingStep& step : drawing.steps) {
    const auto* text = std::get_if<TextStep>(&step);
    if (!text) continue;
    RecordedText recorded;
    recorded.text = text->text;
    recorded.opaque = text->opaque;
    const PlacedText& placed = placements.texts[index++];
    if (SetsPixels(placed)) {
      const QFontMetricsF metrics(placed.font, &MeasuringImage());
      recorded.x = int(std::floor(placed.origin.x()));
      recorded.y = int(std::floor(placed.origin.y() - metrics.ascent()));
      recorded.face = placed.font.family().toStdString();
      recorded.pixelHeight = int(std::lround(metrics.height()));
      recorded.bold = placed.font.bold();
      recorded.underline = placed.font.underline();
      recorded.width = int(std::ceil(metrics.horizontalAdvance(ShownText(text->text, text->symbolFont))));
      recorded.height = int(std::ceil(metrics.height()));
      // Whole pixels about the letters, from the cell's top-left corner.
      const QRectF ink = placed.ink.translated(placed.origin - QPointF(recorded.x, recorded.y));
      recorded.inkLeft = int(std::floor(ink.left()));
      recorded.inkTop = int(std::floor(ink.top()));
      recorded.inkRight = int(std::ceil(ink.right()));
      recorded.inkBottom = int(std::ceil(ink.bottom()));
    }
    texts.push_back(std::move(recorded));
  }
  return texts;
}

}  // namespace platform
