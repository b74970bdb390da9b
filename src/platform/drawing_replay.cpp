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
// each of the picture's hundreds of hatches.
class Batch {
 public:
  explicit Batch(QPainter& painter) : painter_(painter) {}
  ~Batch() { Flush(); }

  void Fill(const QRectF& box, const QColor& colour) {
    if (!lines_.isEmpty() || colour != colour_) Flush();
    colour_ = colour;
    boxes_.append(box);
  }
  void Line(const QLineF& line, const QPen& pen, bool whiteGaps) {
    if (!boxes_.isEmpty() || pen != pen_ || whiteGaps != whiteGaps_) Flush();
    pen_ = pen;
    whiteGaps_ = whiteGaps;
    lines_.append(line);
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
  QVector<QRectF> boxes_;
  QColor colour_;
  QVector<QLineF> lines_;
  QPen pen_;
  bool whiteGaps_ = false;
};

// On an image a fill is set at once: filling is as fast as it gets there.
void PaintScaled(QPainter& painter, Batch& batch, const FillStep& step, const ReplayScale& scale) {
  const QRectF box = AtLeastOnePixel(scale.Of(step.box));
  if (painter.device()->devType() == QInternal::Image)
    painter.fillRect(box, step.color);
  else
    batch.Fill(box, step.color);
}

// Through the middle of its pixels: the first pixel in, the last in or out
// as on the picture, so a line along a row covers the scaled pixels it set.
void PaintScaled(QPainter& painter, Batch& batch, const LineStep& step, const ReplayScale& scale) {
  const QPointF from = QPointF(step.from) + QPointF(0.5, 0.5);
  const QPointF to = QPointF(step.to) + QPointF(0.5, 0.5);
  const QPointF along = to - from;
  const double steps = std::max(std::abs(along.x()), std::abs(along.y()));
  if (steps == 0) {
    if (step.end == LineEnd::LastIn)
      PaintScaled(painter, batch, FillStep{QRect(step.from, QSize(1, 1)), step.color}, scale);
    return;
  }
  const QPointF half = along * (0.5 / steps);
  const QPointF start = scale.At(from - half);
  const QPointF end = scale.At(step.end == LineEnd::LastIn ? to + half : to - half);
  const double width = std::max(1.0, step.width * std::min(scale.sx, scale.sy));
  // On an image a solid line along a row or a column is the box of its
  // pixels: filling it costs a fraction of stroking it (load blocks draw
  // hundreds of hatches). Printer pages keep their lines.
  const bool onImage = painter.device()->devType() == QInternal::Image;
  if (onImage && step.style == PenStyle::Solid && (start.x() == end.x() || start.y() == end.y())) {
    const QPointF across = start.y() == end.y() ? QPointF(0, width / 2) : QPointF(width / 2, 0);
    painter.fillRect(QRectF(start - across, end + across).normalized(), step.color);
    return;
  }
  QPen pen(step.color);
  // A cosmetic pen sets one pixel across as the picture's own line does.
  pen.setWidthF(onImage && width < 1.5 ? 0 : width);
  pen.setStyle(step.style == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  batch.Line(QLineF(start, end), pen, step.whiteGaps);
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
    for (const DrawingStep& step : drawing.steps) {
      if (const auto* text = std::get_if<TextStep>(&step)) {
        const PlacedText& placed = placements.texts[size_t(texts++)];
        if (!SetsPixels(placed)) continue;
        batch.Flush();
        if (textsApartFrom >= 0)
          PaintPlaced(painter, *text, placed, QColor(QRgb(textsApartFrom + texts)), false);
        else
          PaintPlaced(painter, *text, placed, text->color, text->opaque);
      } else if (textsApartFrom < 0) {
        if (const auto* fill = std::get_if<FillStep>(&step)) PaintScaled(painter, batch, *fill, scale);
        if (const auto* line = std::get_if<LineStep>(&step)) PaintScaled(painter, batch, *line, scale);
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
