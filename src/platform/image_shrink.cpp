#include "platform/image_shrink.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// First source index of each target index along one side, plus the end.
std::vector<int> SourceBounds(int source, int target) {
  std::vector<int> bounds(size_t(target) + 1);
  for (int t = 0; t <= target; ++t) bounds[size_t(t)] = int(static_cast<long long>(t) * source / target);
  return bounds;
}

// Grey level of the pixel over a white ground: a transparent pixel is white.
int GreyOverWhite(QRgb pixel) { return 255 - qAlpha(pixel) * (255 - qGray(pixel)) / 255; }

}  // namespace

QImage ShrinkKeepingDark(const QImage& picture, QSize size) {
  if (picture.isNull() || size.isEmpty()) return {};
  const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
  QImage shrunk(size, QImage::Format_ARGB32);
  if (shrunk.isNull()) return {};
  const std::vector<int> columns = SourceBounds(source.width(), size.width());
  const std::vector<int> rows = SourceBounds(source.height(), size.height());
  for (int y = 0; y < size.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(shrunk.scanLine(y));
    const int rowEnd = std::max(rows[size_t(y) + 1], rows[size_t(y)] + 1);
    for (int x = 0; x < size.width(); ++x) {
      const int columnEnd = std::max(columns[size_t(x) + 1], columns[size_t(x)] + 1);
      QRgb darkest = qRgba(255, 255, 255, 0);
      int darkestGrey = 256;
      for (int sy = rows[size_t(y)]; sy < rowEnd; ++sy) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        for (int sx = columns[size_t(x)]; sx < columnEnd; ++sx) {
          const int grey = GreyOverWhite(in[sx]);
          if (grey < darkestGrey) {
            darkestGrey = grey;
            darkest = in[sx];
          }
        }
      }
      out[x] = darkest;
    }
  }
  return shrunk;
}

}  // namespace platform
