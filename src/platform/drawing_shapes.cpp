#include <QPen>
#include <QRegion>
#include <algorithm>
#include <cstdlib>

#include "platform/drawing_coordinates.h"
#include "platform/drawing_memo.h"
#include "platform/drawing_replay.h"
#include "platform/drawing_session.h"
#include "platform/image_shrink.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

QPen LinePen(const LineStep& line, Qt::PenCapStyle cap) {
  QPen pen(line.color);
  pen.setWidth(line.width);
  pen.setStyle(line.style == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine);
  // Square caps on dashes would lengthen every dash.
  pen.setCapStyle(line.style == PenStyle::Dash ? Qt::FlatCap : cap);
  return pen;
}

// The rasteriser walks every aliased line from the end with the smaller
// coordinate along its main axis and leaves out the far end, whatever order
// the ends were given in.
bool RunsBackward(QPoint from, QPoint to) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  return std::abs(dx) >= std::abs(dy) ? dx < 0 : dy < 0;
}

void RecordLine(const DrawingSession& session, QPoint from, QPoint to, LineEnd end) {
  RecordedPage& page = CurrentRecordedPage();
  page.lines.push_back(
      {from.x(), from.y(), to.x(), to.y(), end == LineEnd::LastIn, session.penWidth, page.NextOrder()});
}

// The pixels of a thin solid line along a row or a column, its first pixel
// in and its last out, as a box: filling it on an image sets the same
// pixels as the rasteriser's line and costs a fraction of it (load blocks
// draw hundreds of hatches). Printer pages keep their lines.
bool FillStraightLine(QPainter& painter, const LineStep& line) {
  const QPoint from = line.from;
  const QPoint to = line.to;
  if (from.x() != to.x() && from.y() != to.y()) return false;
  QPaintDevice* device = painter.device();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  const bool forward = !RunsBackward(from, to);
  const QPoint last = forward ? to - QPoint(to.x() > from.x(), to.y() > from.y())
                              : to + QPoint(to.x() < from.x(), to.y() < from.y());
  painter.fillRect(QRect(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                         QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y()))),
                   line.color);
  return true;
}

void StrokeLine(DrawingSession& session, QPoint from, QPoint to, LineEnd end) {
  if (session.recording) return RecordLine(session, from, to, end);
  Draw(session, LineStep{from, to, end, session.color, session.penStyle, session.penWidth, session.painterOpaque});
}

QPoint Pixel(double x, double y) { return {PixelCoordinate(x), PixelCoordinate(y)}; }

void RecordBox(const DrawingSession& session, const QRect& box, bool filled) {
  const QColor& colour = session.color;
  RecordedPage& page = CurrentRecordedPage();
  page.boxes.push_back({box.x(), box.y(), box.width(), box.height(), filled, session.penWidth, colour.red(),
                        colour.green(), colour.blue(), page.NextOrder()});
}

void RecordPicture(ImageHandle image, const QRect& box, const PictureDrawing* drawing) {
  RecordedPage& page = CurrentRecordedPage();
  page.pictures.push_back({image, box.x(), box.y(), box.width(), box.height(),
                           drawing ? ReplayedTexts(*drawing, box) : std::vector<RecordedText>{}, page.NextOrder()});
}

// The pixels a box covers; empty when its width or height is 0. Coordinates
// are clamped to ten million, so the sums cannot overflow.
QRect BoxRect(double x, double y, double w, double h) {
  const int left = PixelCoordinate(x);
  const int top = PixelCoordinate(y);
  const int width = PixelCoordinate(w);
  const int height = PixelCoordinate(h);
  if (width == 0 || height == 0) return {};
  return {width < 0 ? left + width : left, height < 0 ? top + height : top, std::abs(width), std::abs(height)};
}

void Fill(DrawingSession& session, const QRect& box) {
  if (session.recording) return RecordBox(session, box, true);
  Draw(session, FillStep{box, session.color});
}

// The picture as it is now, shared rather than copied: a later change to the
// source does not reach a step still kept. Scaled, a picture that keeps the
// steps that made it is painted from them.
void DrawPicture(DrawingSession& session, ImageHandle image, const QImage& picture, const QRect& box, bool scaled) {
  std::shared_ptr<const PictureDrawing> drawing = scaled ? MadeDrawingOf(image) : nullptr;
  if (session.recording) return RecordPicture(image, box, drawing.get());
  Draw(session, PictureStep{picture, picture.cacheKey(), box, scaled, std::move(drawing)});
}

}  // namespace

void Paint(QPainter& painter, const FillStep& step) { painter.fillRect(step.box, step.color); }

void Paint(QPainter& painter, const LineStep& step) {
  // Each step sets the painter state it depends on: a text step may have
  // changed the background mode in between.
  painter.setBackgroundMode(step.whiteGaps ? Qt::OpaqueMode : Qt::TransparentMode);
  painter.setBackground(Qt::white);
  const QPoint from = step.from;
  const QPoint to = step.to;
  if (step.end == LineEnd::LastIn) {
    painter.setPen(LinePen(step, Qt::SquareCap));
    painter.drawLine(from, to);
    return;
  }
  if (from == to) return;
  const bool thin = step.width == 1 && step.style == PenStyle::Solid;
  if (thin && FillStraightLine(painter, step)) return;
  if (!thin || !RunsBackward(from, to)) {
    painter.setPen(LinePen(step, Qt::FlatCap));
    painter.drawLine(from, to);
    return;
  }
  // Drawn backward, a flat-capped line would keep the last pixel and lose the
  // first: draw both ends and clip the last pixel away.
  painter.save();
  const QRect span(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                   QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
  const QRegion keep = QRegion(span).subtracted(QRegion(to.x(), to.y(), 1, 1));
  painter.setClipRegion(keep);
  painter.setPen(LinePen(step, Qt::SquareCap));
  painter.drawLine(from, to);
  painter.restore();
}

void Paint(QPainter& painter, const PictureStep& step) {
  if (step.drawing) return ReplayDrawing(painter, *step.drawing, step.box, step.textsApartFrom);
  if (!step.scaled) return painter.drawImage(step.box.topLeft(), step.picture);
  // Scaling without smoothing would drop the thin lines of a picture shrunk
  // onto an image; a printer scales it at its own resolution.
  const QPaintDevice* device = painter.device();
  const QSize size = step.box.size();
  const bool shrinks = size.width() < step.picture.width() || size.height() < step.picture.height();
  if (shrinks && device != nullptr && device->devType() == QInternal::Image) {
    painter.drawImage(step.box.topLeft(), ShrinkKeepingDark(step.picture, size));
    return;
  }
  painter.drawImage(step.box, step.picture);
}

QRect Reach(const FillStep& step, const QPaintDevice&) { return step.box; }

// A wide pen reaches half its width beside the line and, with square caps,
// half its width beyond each end.
QRect Reach(const LineStep& step, const QPaintDevice&) {
  const QRect ends(QPoint(std::min(step.from.x(), step.to.x()), std::min(step.from.y(), step.to.y())),
                   QPoint(std::max(step.from.x(), step.to.x()), std::max(step.from.y(), step.to.y())));
  return ends.adjusted(-step.width, -step.width, step.width, step.width);
}

// Scaled or not, a picture is drawn into its box only.
QRect Reach(const PictureStep& step, const QPaintDevice&) { return step.box; }

void DrawPixel(double x, double y) {
  if (DrawingSession* session = CurrentDrawing()) Fill(*session, QRect(Pixel(x, y), QSize(1, 1)));
}

void DrawLine(double x, double y, double dx, double dy) {
  DrawingSession* session = CurrentDrawing();
  if (!session) return;
  const QPoint from = Pixel(x, y);
  StrokeLine(*session, from, from + Pixel(dx, dy), LineEnd::LastOut);
}

void DrawLineTo(double x1, double y1, double x2, double y2) {
  if (DrawingSession* session = CurrentDrawing()) StrokeLine(*session, Pixel(x1, y1), Pixel(x2, y2), LineEnd::LastIn);
}

void FillBox(double x, double y, double w, double h) {
  DrawingSession* session = CurrentDrawing();
  const QRect box = BoxRect(x, y, w, h);
  if (session && !box.isEmpty()) Fill(*session, box);
}

void OutlineBox(double x, double y, double w, double h) {
  DrawingSession* session = CurrentDrawing();
  const QRect box = BoxRect(x, y, w, h);
  if (!session || box.isEmpty()) return;
  if (session->recording) return RecordBox(*session, box, false);
  // Four lines over the box's own border pixels; drawRect would outline one
  // pixel wider and taller.
  StrokeLine(*session, box.topLeft(), box.topRight(), LineEnd::LastIn);
  StrokeLine(*session, box.bottomLeft(), box.bottomRight(), LineEnd::LastIn);
  StrokeLine(*session, box.topLeft(), box.bottomLeft(), LineEnd::LastIn);
  StrokeLine(*session, box.topRight(), box.bottomRight(), LineEnd::LastIn);
}

void DrawImage(ImageHandle image, double x, double y) {
  DrawingSession* session = CurrentDrawing();
  const std::shared_ptr<const QImage> picture = QtImageOf(image);
  if (session && picture) DrawPicture(*session, image, *picture, QRect(Pixel(x, y), picture->size()), false);
}

void DrawImageScaled(ImageHandle image, double x, double y, double w, double h) {
  DrawingSession* session = CurrentDrawing();
  const std::shared_ptr<const QImage> picture = QtImageOf(image);
  const QRect box(Pixel(x, y), QSize(PixelCoordinate(w), PixelCoordinate(h)));
  if (session && picture && !box.isEmpty()) DrawPicture(*session, image, *picture, box, true);
}

}  // namespace platform
