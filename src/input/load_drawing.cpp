#include "input/load_drawing.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_room.h"
#include "input/design_input.h"
#include "input/element_tab_picture.h"
#include "input/load_drawing_parts.h"
#include "input/load_fields.h"
#include "input/main_window_fields.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace {

constexpr int kLoadFont = 7;
constexpr float kBlockGap = 10;
constexpr int kLowerArrowRow = 263;  // just above the beam's upper edge at 265
constexpr int kUpperArrowRow = 217;

// Reads one kind of point load (kN fields into N) with its positions and
// notes whether any is present and the largest rounded magnitude.
void ReadPointLoads(int loadField, int positionField, std::array<float, 7>& loads, std::array<float, 7>& positions,
                    std::int32_t& any, std::int32_t& largest) {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    loads[e] = PointLoadNewtons(loadField + e);
    if (loads[e] != 0) any = 1;
    if (std::fabs(loads[e]) > largest) largest = platform::NearestInt(std::fabs(loads[e]));
  }
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    positions[e] = static_cast<float>(FieldNumber(positionField + e));
}

// The arrows stand between the block stack and the beam, so the stack's base
// and the height shared out among the blocks follow which arrows there are.
// A row without arrows keeps its last value.
void ChooseLayout() {
  LoadDrawingRecord& d = LoadDrawing;
  if (d.AnyPointDead && d.AnyPointImposed) {
    d.BaseY = 165;
    d.BandHeight = 95;
    d.DeadRowY = kLowerArrowRow;
    d.ImposedRowY = kUpperArrowRow;
  } else if (d.AnyPointDead) {
    d.BaseY = 210;
    d.BandHeight = 140;
    d.DeadRowY = kLowerArrowRow;
  } else if (d.AnyPointImposed) {
    d.BaseY = 215;
    d.BandHeight = 145;
    d.ImposedRowY = kLowerArrowRow;
  } else {
    d.BaseY = 250;
    d.BandHeight = 180;
  }
}

// Line loads of every column; the largest magnitude of each kind sets how
// tall its band may be.
void ReadLineLoads() {
  LoadDrawing.MaxImposedLoad = 0;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    LoadInput.ImposedLoad[e] = StripLineLoad(kImposedLoadField + e);
    LoadDrawing.MaxImposedLoad = std::fmax(LoadDrawing.MaxImposedLoad, std::fabs(LoadInput.ImposedLoad[e]));
  }
  // Category and partition loads act only while the imposed load comes from
  // the use category.
  const bool byCategory = LoadInput.ImposedLoadMode == 0;
  LoadInput.CategoryLoadInEffect = byCategory ? LoadInput.CategoryLoad : 0.0f;
  LoadInput.PartitionLoad = byCategory ? LoadInput.PartitionSurcharge : 0.0f;
  LoadDrawing.MaxDeadLoad = 0;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    LoadInput.DeadLoad[e] = StripLineLoad(kDeadLoadField + e);
    LoadDrawing.MaxDeadLoad = std::fmax(LoadDrawing.MaxDeadLoad, std::fabs(LoadInput.DeadLoad[e]));
  }
}

// All kinds together fill the band: pixels per kN/m.
void ScaleBand() {
  LoadDrawingRecord& d = LoadDrawing;
  d.LoadSum = d.MaxImposedLoad + LoadInput.CategoryLoadInEffect + LoadInput.PartitionLoad + LoadInput.SnowLoad +
              LoadInput.FillLoad + CurrentElement.SelfWeightLine + d.MaxDeadLoad;
  d.BandScale = d.LoadSum == 0 ? 0.0f : static_cast<float>(d.BandHeight) / d.LoadSum;
}

// Each kind stands 10 pixels above the one below, whether that is drawn or
// not; the dead loads take the room of their tallest column block.
LoadBlockLevels StackBlocks() {
  const float k = LoadDrawing.BandScale;
  LoadBlockLevels s;
  s.SelfWeightY = static_cast<float>(LoadDrawing.BaseY);
  s.SelfWeightHeight = CurrentElement.SelfWeightLine * k;
  s.FillY = s.SelfWeightY - s.SelfWeightHeight - kBlockGap;
  s.FillHeight = LoadInput.FillLoad * k;
  s.DeadY = s.FillY - s.FillHeight - kBlockGap;
  int deadBand = 0;
  for (float load : LoadInput.DeadLoad) {
    const float height = std::fabs(load) * k;
    if (height > deadBand) deadBand = platform::NearestInt(height);
  }
  s.SnowY = s.DeadY - static_cast<float>(deadBand) - kBlockGap;
  s.SnowHeight = LoadInput.SnowLoad * k;
  s.ImposedY = s.SnowY - s.SnowHeight - kBlockGap;
  s.CategoryHeight = LoadInput.CategoryLoadInEffect * k;
  s.PartitionY = s.ImposedY - s.CategoryHeight - kBlockGap;
  s.PartitionHeight = LoadInput.PartitionLoad * k;
  return s;
}

// DrawLoads without showing the sketch; true when it drew the loads.
bool PaintLoads() {
  if (ElementTabInFront()) {
    ShowElementTabPicture();
    return false;
  }
  ReadFillLoad();
  LoadInput.SnowLoad = StripLineLoad(kSnowLoadField);
  const int tab = platform::GetState(kMainWindow, kInputTabPanel);
  if (tab != 2 && tab != 3) return false;

  LoadDrawing.AnyPointDead = 0;
  LoadDrawing.AnyPointImposed = 0;
  LoadDrawing.MaxPointDead = 0;
  LoadDrawing.MaxPointImposed = 0;
  ReadPointLoads(kPointDeadLoadField, kPointDeadPosField, LoadInput.PointDead, LoadInput.PointDeadPos,
                 LoadDrawing.AnyPointDead, LoadDrawing.MaxPointDead);
  ReadPointLoads(kPointImposedLoadField, kPointImposedPosField, LoadInput.PointImposed, LoadInput.PointImposedPos,
                 LoadDrawing.AnyPointImposed, LoadDrawing.MaxPointImposed);
  ChooseLayout();
  ReadLineLoads();
  ScaleBand();

  platform::LoadFont(kLoadFont, "Arial", 8);
  // One session clears and draws: each session copies the whole picture.
  if (platform::StartDrawingImage(kSystemSketchImage)) {
    DrawLoadsInSession();
    platform::StopDrawing();
  }
  return true;
}

}  // namespace

void DrawLoadsInSession() {
  platform::SetTextBackground(false);
  platform::SetDrawFont(platform::GetFontHandle(kLoadFont));
  FillLoadAreaWhite();
  const LoadBlockLevels levels = StackBlocks();
  DrawWithTextsClear({0, 0, kSystemSketchWidth, kLoadAreaBottom}, [&levels] {
    DrawLoadBlocks(levels);
    DrawPointLoadArrows();
  });
}

void DrawLoads() {
  if (PaintLoads()) ShowSystemSketch();
}

// Shown once: showing shares the picture's pixels with its control, and the
// next drawing session on the picture then copies them all.
void DrawStaticSystemAndLoads() {
  const bool system = PaintStaticSystem();
  const bool loads = PaintLoads();
  if (system || loads) ShowSystemSketch();
}
