// A paint device that keeps what is painted on it, call by call, as a
// printer's page takes it: the replay of a picture seen as the lines and
// fills it paints, not as pixels.
#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

namespace replay_test {

struct PaintedOperation {
  enum class Kind { Fill, Lines, Polyline, Other };  // Other: texts, paths, images
  Kind kind = Kind::Other;
  QColor colour;  // the brush's for a fill, the pen's otherwise
  QPen pen;
  std::vector<QRectF> boxes;    // a fill's
  std::vector<QPointF> points;  // a polyline's, or each line's two ends
};

class PaintedOperations : public QPaintDevice {
 public:
  PaintedOperations(int width, int height, int dotsPerInch);
  ~PaintedOperations() override;
  QPaintEngine* paintEngine() const override;
  const std::vector<PaintedOperation>& Operations() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  int width_, height_, dotsPerInch_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace replay_test
