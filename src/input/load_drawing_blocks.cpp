#include <cmath>
#include <string>

#include "common/main_window_controls.h"
#include "common/text_room.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/load_drawing.h"
#include "input/load_drawing_parts.h"
#include "input/main_window_fields.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/text.h"

namespace {

constexpr int kSelfWeightRow = 314;
constexpr int kFillRow = 317;
constexpr int kSnowRow = 318;
constexpr int kPartitionRow = 319;
// The whole system is hatched every 15 pixels: 60 intervals over 900.
constexpr int kWholeLengthHatches = 60;
constexpr double kGravity = 9.81;

struct Colour {
  int red, green, blue;
};
constexpr Colour kPermanent{90, 180, 90};
constexpr Colour kSnow{255, 0, 0};
constexpr Colour kImposed{0, 0, 255};

// Where a block lies and how it is hatched: n intervals, n + 1 lines.
struct Extent {
  int x0 = 0;
  int width = 0;
  int hatches = 0;
  // Whole-length blocks space their hatches by the unrounded system width;
  // column and span blocks by whole pixels of their own width.
  bool wholeLength = false;
  double systemWidth = 0;
};

double SystemWidth() { return static_cast<double>(StaticSystem.TotalLength) * SystemDrawing.Scale; }

Extent WholeLength() {
  return {SystemDrawing.OriginX, platform::NearestInt(SystemWidth()), kWholeLengthHatches, true, SystemWidth()};
}

// Hatches in proportion to the share of the total length, at least one.
int HatchesFor(double length) {
  return static_cast<int>(std::ceil(kWholeLengthHatches * length / StaticSystem.TotalLength));
}

Extent Column(int e) { return {ColumnStartX(e), SystemDrawing.ElementWidth[e], HatchesFor(StaticSystem.Length[e])}; }

int SpanWidth() {
  int width = 0;
  for (int e = kFirstSpan; e <= kLastSpan; ++e) width += SystemDrawing.ElementWidth[e];
  return width;
}

// The spans only, from the first to the last support.
Extent Spans() {
  double length = 0;
  for (int e = kFirstSpan; e <= kLastSpan; ++e) length += StaticSystem.Length[e];
  return {SystemDrawing.NodeX[0], SpanWidth(), HatchesFor(length)};
}

int HatchX(const Extent& extent, int i) {
  if (extent.wholeLength) return platform::NearestInt(extent.x0 + extent.systemWidth * i / extent.hatches);
  return extent.x0 + extent.width * i / extent.hatches;
}

// A one-pixel hatch from row bottom over height rows (upwards when height is
// negative), the row bottom + height left out. An upward one is drawn downward
// over the same pixels: the platform draws upward lines through a clip, which
// made the hatching several times slower.
void DrawHatch(int x, int bottom, int height, int block) {
  if (height < 0)
    RoomLine(x, bottom + height + 1, 0, -height, block);
  else
    RoomLine(x, bottom, 0, height, block);
}

// Blocks are numbered in drawing order: a label belongs to its block's lines.
int BlocksDrawn = 0;

// A block stands on its level y and reaches h upwards; its label is centred
// on it vertically, on a white cell so that its own hatch does not run
// through the letters. A label that meets something moves along its block's
// row while it fits inside the block.
void DrawBlock(const Extent& extent, float y, float h, Colour colour, const std::string& label, int labelX) {
  const int block = BlocksDrawn++;
  const int bottom = platform::NearestInt(y);
  platform::SetDrawColor(colour.red, colour.green, colour.blue);
  RoomLine(extent.x0, bottom, extent.width, 0, block);
  RoomLine(extent.x0, platform::NearestInt(y - h), extent.width, 0, block);
  for (int i = 0; i <= extent.hatches; ++i) DrawHatch(HatchX(extent, i), bottom, platform::NearestInt(-h), block);
  platform::SetDrawColor(0, 0, 0);
  platform::SetTextBackground(true);
  const int labelY = platform::NearestInt(y - h / 2 - 7);
  const RoomBox row{extent.x0, labelY, extent.x0 + extent.width + 1, labelY + platform::TextHeight(label)};
  RoomText(labelX, labelY, label, {block, row, {}});
  platform::SetTextBackground(false);
}

std::string Fixed(double value, int decimals) { return platform::FormatFixed(value, decimals); }

// A line load on the element strip with its area load, from the strip
// width in cm.
std::string LineAndAreaLoad(float lineLoad) {
  return Fixed(lineLoad, 2) + " kN/m (" + Fixed(lineLoad / CurrentElement.WidthCm * 100, 2) + " kN/m²)";
}

// Whole-length labels stand left of the system's middle by their usual width.
int WholeLengthLabelX(int leftShift) {
  return platform::NearestInt(SystemWidth() / 2 + SystemDrawing.OriginX - leftShift);
}

int ColumnLabelX(int e) { return ColumnStartX(e) + SystemDrawing.ElementWidth[e] / 2 - 70; }

int SpanLabelX() { return SystemDrawing.NodeX[0] + SpanWidth() / 2 - 70; }

std::string SelfWeightValues() {
  return Fixed(CurrentElement.SelfWeightLine, 2) + " kN/m (" +
         Fixed(CurrentElement.SelfWeightArea * 1000 / kGravity, 1) + " kg/m²)";
}

// A catalogue element names itself in the label; an own cross-section has
// no name.
void DrawSelfWeight(const LoadBlockLevels& levels) {
  if (CurrentElement.SelfWeightLine == 0 || SystemWidth() == 0) return;
  const std::string& title = TextTables.Message[kSelfWeightRow];
  if (platform::GetState(kMainWindow, kOwnSectionCheck) == 1) {
    DrawBlock(WholeLength(), levels.SelfWeightY, levels.SelfWeightHeight, kPermanent,
              title + ": " + SelfWeightValues(), WholeLengthLabelX(115));
    return;
  }
  const std::string element = platform::GetText(kMainWindow, kElementModelCombo) + ElementSelection.LayerPart +
                              ElementSelection.ProfilePart + ElementSelection.SurfacePart + " - " +
                              platform::GetText(kMainWindow, kElementHeightCombo);
  DrawBlock(WholeLength(), levels.SelfWeightY, levels.SelfWeightHeight, kPermanent,
            title + " (" + element + "): " + SelfWeightValues(), WholeLengthLabelX(215));
}

// Without an element width the fill has no area load to show.
void DrawFill(const LoadBlockLevels& levels) {
  const float fill = LoadInput.FillLoad;
  if (fill == 0 || SystemWidth() == 0) return;
  std::string label = TextTables.Message[kFillRow] + Fixed(fill, 2) + " kN/m";
  if (CurrentElement.WidthCm != 0)
    label += " (" + Fixed(fill * 1000 / kGravity / CurrentElement.WidthCm * 100, 0) + " kg/m²)";
  DrawBlock(WholeLength(), levels.FillY, levels.FillHeight, kPermanent, label, WholeLengthLabelX(115));
}

// The label shows the typed area load beside its line load.
void DrawDeadLoads(const LoadBlockLevels& levels) {
  const float k = LoadDrawing.BandScale;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    const float load = LoadInput.DeadLoad[e];
    if (load == 0 || SystemDrawing.ElementWidth[e] <= 0) continue;
    const std::string label =
        "g,k = " + Fixed(load, 2) + " kN/m (" + Fixed(FieldNumber(kDeadLoadField + e), 2) + " kN/m²)";
    DrawBlock(Column(e), levels.DeadY, std::fabs(load) * k, kPermanent, label, ColumnLabelX(e));
  }
}

void DrawSnow(const LoadBlockLevels& levels) {
  if (LoadInput.SnowLoad == 0 || SystemWidth() == 0) return;
  DrawBlock(WholeLength(), levels.SnowY, levels.SnowHeight, kSnow,
            TextTables.Message[kSnowRow] + LineAndAreaLoad(LoadInput.SnowLoad), WholeLengthLabelX(70));
}

// Typed per column in free input; by use category over the spans only, with
// the partition surcharge above it.
void DrawImposedLoads(const LoadBlockLevels& levels) {
  const float k = LoadDrawing.BandScale;
  if (LoadInput.ImposedLoadMode == 1) {
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      const float load = LoadInput.ImposedLoad[e];
      if (load == 0 || SystemDrawing.ElementWidth[e] <= 0) continue;
      DrawBlock(Column(e), levels.ImposedY, std::fabs(load) * k, kImposed, "q,k = " + LineAndAreaLoad(load),
                ColumnLabelX(e));
    }
  }
  if (LoadInput.ImposedLoadMode != 0 || SpanWidth() <= 0) return;
  if (LoadInput.CategoryLoadInEffect != 0)
    DrawBlock(Spans(), levels.ImposedY, levels.CategoryHeight, kImposed,
              "q,k = " + LineAndAreaLoad(LoadInput.CategoryLoadInEffect), SpanLabelX());
  if (LoadInput.PartitionLoad != 0)
    DrawBlock(Spans(), levels.PartitionY, levels.PartitionHeight, kImposed,
              TextTables.Message[kPartitionRow] + LineAndAreaLoad(LoadInput.PartitionLoad), SpanLabelX());
}

}  // namespace

void DrawLoadBlocks(const LoadBlockLevels& levels) {
  BlocksDrawn = 0;
  DrawSelfWeight(levels);
  DrawFill(levels);
  DrawDeadLoads(levels);
  DrawSnow(levels);
  DrawImposedLoads(levels);
}
