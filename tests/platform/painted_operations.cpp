#include "platform/painted_operations.h"

#include <QLineF>
#include <QPaintEngine>

namespace replay_test {

// Keeps every call with the pen and brush in force; draws nothing.
class PaintedOperations::Engine : public QPaintEngine {
 public:
  Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  std::vector<PaintedOperation> operations;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & QPaintEngine::DirtyPen) pen_ = state.pen();
    if (state.state() & QPaintEngine::DirtyBrush) brush_ = state.brush();
  }
  void drawRects(const QRectF* rects, int count) override {
    PaintedOperation& fill = Add(PaintedOperation::Kind::Fill, brush_.color());
    fill.boxes.assign(rects, rects + count);
  }
  void drawRects(const QRect* rects, int count) override {
    PaintedOperation& fill = Add(PaintedOperation::Kind::Fill, brush_.color());
    for (int i = 0; i < count; ++i) fill.boxes.emplace_back(rects[i]);
  }
  void drawLines(const QLineF* lines, int count) override {
    PaintedOperation& drawn = Add(PaintedOperation::Kind::Lines, pen_.color());
    for (int i = 0; i < count; ++i) drawn.points.insert(drawn.points.end(), {lines[i].p1(), lines[i].p2()});
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    const bool line = mode == QPaintEngine::PolylineMode;
    PaintedOperation& drawn = Add(line ? PaintedOperation::Kind::Polyline : PaintedOperation::Kind::Other,
                                  line ? pen_.color() : brush_.color());
    drawn.points.assign(points, points + count);
  }
  void drawPath(const QPainterPath&) override { Add(PaintedOperation::Kind::Other, brush_.color()); }
  void drawTextItem(const QPointF&, const QTextItem&) override { Add(PaintedOperation::Kind::Other, pen_.color()); }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { Add(PaintedOperation::Kind::Other, {}); }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    Add(PaintedOperation::Kind::Other, {});
  }

 private:
  PaintedOperation& Add(PaintedOperation::Kind kind, const QColor& colour) {
    PaintedOperation& added = operations.emplace_back();
    added.kind = kind;
    added.colour = colour;
    added.pen = pen_;
    return added;
  }
  QPen pen_;
  QBrush brush_;
};

PaintedOperations::PaintedOperations(int width, int height, int dotsPerInch)
    : width_(width), height_(height), dotsPerInch_(dotsPerInch), engine_(std::make_unique<Engine>()) {}

PaintedOperations::~PaintedOperations() = default;

QPaintEngine* PaintedOperations::paintEngine() const { return engine_.get(); }

const std::vector<PaintedOperation>& PaintedOperations::Operations() const { return engine_->operations; }

int PaintedOperations::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return width_;
    case PdmHeight: return height_;
    case PdmWidthMM: return int(width_ * 25.4 / dotsPerInch_);
    case PdmHeightMM: return int(height_ * 25.4 / dotsPerInch_);
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dotsPerInch_;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
  }
  return QPaintDevice::metric(metric);
}

}  // namespace replay_test
