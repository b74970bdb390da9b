#include "platform/drawing_coordinates.h"

#include <algorithm>
#include <cmath>

namespace platform {

int PixelCoordinate(double value) {
  constexpr double kLimit = 1e7;
  if (std::isnan(value)) return 0;
  // nearbyint follows the default rounding mode, which rounds halves to even.
  return int(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

}  // namespace platform
