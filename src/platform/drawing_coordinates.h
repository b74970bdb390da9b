// Conversion of the program's real drawing coordinates to device pixels.
#pragma once

namespace platform {

// Nearest integer, halves to even. NaN gives 0; infinities and values beyond
// ten million pixels are clamped first, so sums of two coordinates stay far
// inside the int range.
int PixelCoordinate(double value);

}  // namespace platform
