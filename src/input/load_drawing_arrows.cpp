#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/text_room.h"
#include "input/design_input.h"
#include "input/load_drawing.h"
#include "input/load_drawing_parts.h"
#include "input/system_drawing.h"
#include "platform/drawing.h"
#include "platform/text.h"

namespace {

// Arrows grow from 25 pixels for the smallest loads to 45 for the largest.
constexpr int kShortestArrow = 25;
constexpr int kArrowGrowth = 20;
constexpr int kHeadLength = 20;
constexpr int kHeadHalfWidth = 10;
// Labels of the spans and the right cantilever stay inside the picture.
constexpr int kRightmostLabelX = 895;
// A label beside its shaft starts this far right of it.
constexpr int kLabelGap = 5;

struct PointLoadKind {
  const std::array<float, 7>& loads;      // N, downwards positive
  const std::array<float, 7>& positions;  // mm from the column's left end
  std::int32_t largest;                   // N, rounded magnitude
  int row;
  int red, green, blue;
  const char* prefix;
};

// When every load of the kind rounds to 0 N there is nothing to compare
// with: the arrows keep the shortest length.
int ArrowLength(float load, std::int32_t largest) {
  if (largest == 0) return kShortestArrow;
  return platform::NearestInt(std::fabs(load) * kArrowGrowth / largest + kShortestArrow);
}

// A downward load has its head at the row, an upward one at the top of the
// shaft; the label stands beside the shaft.
void DrawArrow(const PointLoadKind& kind, int e) {
  const float load = kind.loads[e];
  const int length = ArrowLength(load, kind.largest);
  const double x = ColumnStartX(e) + static_cast<double>(kind.positions[e]) * SystemDrawing.Scale;
  const int shaftX = platform::NearestInt(x);
  const int headLeft = platform::NearestInt(x - kHeadHalfWidth);
  const int row = kind.row;
  platform::SetDrawColor(kind.red, kind.green, kind.blue);
  RoomLine(shaftX, row, 0, -length);
  int labelY = 0;
  if (load > 0) {
    RoomLine(headLeft, row - kHeadLength, 2 * kHeadHalfWidth, 0);
    RoomLine(shaftX, row, -kHeadHalfWidth, -kHeadLength);
    RoomLine(shaftX, row, kHeadHalfWidth, -kHeadLength);
    labelY = platform::NearestInt(row - 0.8 * length);
  } else {
    const int tip = row - length;
    RoomLine(headLeft, tip + kHeadLength, 2 * kHeadHalfWidth, 0);
    RoomLine(shaftX, tip, -kHeadHalfWidth, kHeadLength);
    RoomLine(shaftX, tip, kHeadHalfWidth, kHeadLength);
    labelY = platform::NearestInt(row - 0.4 * length);
  }
  const std::string label = kind.prefix + platform::FormatFixed(load / 1000.0, 2) + " kN";
  int labelX = platform::NearestInt(x + kLabelGap);
  if (e != kLeftCantilever && labelX > kRightmostLabelX) {
    labelX = kRightmostLabelX;
    // Pulled back over its own shaft, the label reads as crossed by it: it
    // stands left of the shaft instead, as far from it as it would right.
    const int width = platform::TextWidth(label);
    if (labelX + width + kLabelGap > shaftX) labelX = shaftX - kLabelGap - width;
  }
  platform::SetDrawColor(0, 0, 0);
  RoomText(labelX, labelY, label);
}

void DrawArrows(const PointLoadKind& kind) {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    if (kind.loads[e] != 0 && SystemDrawing.ElementWidth[e] > 0) DrawArrow(kind, e);
}

}  // namespace

void DrawPointLoadArrows() {
  DrawArrows({LoadInput.PointDead, LoadInput.PointDeadPos, LoadDrawing.MaxPointDead, LoadDrawing.DeadRowY, 90, 180, 90,
              "G,k = "});
  DrawArrows({LoadInput.PointImposed, LoadInput.PointImposedPos, LoadDrawing.MaxPointImposed,
              LoadDrawing.ImposedRowY, 0, 0, 255, "Q,k = "});
}
