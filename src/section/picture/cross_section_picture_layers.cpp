// The layers of the detailed picture, from the top layer down: boards and
// joints across the element at scale, each layer's band in the strip, the
// cross boards of cross layers, glulam and absorber, slots of the acoustic
// layer and the bars of block joints.
#include <algorithm>
#include <array>
#include <string>

#include "common/app_state.h"
#include "common/text_tables.h"
#include "common/text_room.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "section/model/cross_section_model.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"

namespace {

// Left edges of boards 1..m across the element and the extent of the boards.
struct BoardLayout {
  int last = 6;
  std::array<double, 7> left{};
  double extentLeft = 0;
  double extentRight = 0;
};

int BoardWidth(int layer, int board) { return CrossSectionModel.BoardWidth[board - 1][layer]; }
int JointWidth(int layer, int board) { return CrossSectionModel.BoardWidth[board + 5][layer]; }

// The extent starts at the first board wider than 0 (the last board when
// none is) and ends at the largest right edge.
BoardLayout LayOutBoards(int layer, double scale, bool crossLayer) {
  BoardLayout layout;
  layout.last = crossLayer ? 1 : 6;
  double x = 50;
  bool foundLeft = false;
  for (int j = 1; j <= layout.last; ++j) {
    layout.left[j] = x + scale * JointWidth(layer, j);
    x = layout.left[j] + scale * BoardWidth(layer, j);
    layout.extentRight = j == 1 ? x : std::max(layout.extentRight, x);
    if (!foundLeft && BoardWidth(layer, j) > 0) {
      layout.extentLeft = layout.left[j];
      foundLeft = true;
    }
  }
  if (!foundLeft) layout.extentLeft = layout.left[layout.last];
  return layout;
}

void DrawLayerLabels(const DetailedPictureFrame& frame, int layer) {
  const double scale = frame.scale;
  const double thickness = CrossSectionModel.Thickness[layer];
  const double textY = frame.y + scale * thickness / 2 - 4;
  DrawSmallText(2, textY, platform::FormatFixed(thickness, 1));
  DrawSmallText(scale * CrossSectionModel.ElementWidth + 60, textY,
                TextTables.Message[1107] + " " + std::to_string(layer));
  DrawBoundaryTick(frame.y);
}

void DrawLongitudinalBoard(const DetailedPictureFrame& frame, int layer, const BoardLayout& layout, int j) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const double scale = frame.scale;
  const double y = frame.y;
  const double height = scale * m.Thickness[layer];
  const double x = layout.left[j];
  const int width = BoardWidth(layer, j);
  FillPictureArea(x, y, scale * width, height, kPictureDarkGreen);
  if (width > 0 && layer == m.DimensionLineLayerB) DrawChainOverPiece(frame, ChainSide::Upper, x, scale * width, width);
  if (width > 0 && layer == m.DimensionLineLayerA) DrawChainOverPiece(frame, ChainSide::Lower, x, scale * width, width);
  FillPictureArea(frame.stripLeft, y, scale * frame.stripLength, height, UnpackedColour(m.DrawValueB[layer]));
  if (m.GlulamOption[layer] == 1 && layout.extentRight - layout.extentLeft > 0)
    FillPictureArea(frame.stripLeft + scale * (frame.stripLength / 2.0 - 57.5), y, scale * 115, height,
                    kPictureDarkGreen);
  if (layer == 1 && AcousticLayerOne(frame.form)) {
    DrawSlots(x - 1, y + height + 2, scale, width / 12 - 1);
  } else if (layer < m.LayerCount && frame.form.BlockJointCheck[size_t(layer)] != 0) {
    FillPictureRect(x, y, scale * width, 2, kPictureBlack);
    RoomPen(platform::PenStyle::Solid, 2);
    RoomOutlineBox(x, y, scale * width, 2);
    RoomPen(platform::PenStyle::Solid, 1);
  }
  if (j == 1) DrawLayerLabels(frame, layer);
}

void DrawCrossLayer(const DetailedPictureFrame& frame, int layer, const BoardLayout& layout) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const double scale = frame.scale;
  const double height = scale * m.Thickness[layer];
  const CrossBoardColours colours = CrossBoardColoursOfRow(frame.form, layer);
  FillPictureArea(layout.left[1], frame.y, scale * BoardWidth(layer, 1), height, colours.band);
  DrawCrossBoardPattern(
      frame, layer, frame.y, height, colours,
      {.upper = CrossSectionDrawing.UpperCrossLayer == layer, .lower = CrossSectionDrawing.LowerCrossLayer == layer});
  DrawBoldText(scale * (m.NetWidth[layer] / 2.0 + JointWidth(layer, 1) + 20), frame.y + height / 2 - 8,
               std::to_string(m.CrossLayerShare[layer]) + "%");
  DrawLayerLabels(frame, layer);
}

// Glulam and absorber lie under the boards: their colour shows in the joints.
void DrawJointBackground(const DetailedPictureFrame& frame, int layer, const BoardLayout& layout) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const double span = layout.extentRight - layout.extentLeft;
  const double height = frame.scale * m.Thickness[layer];
  if (m.GlulamOption[layer] == 1 && span > 0)
    FillPictureRect(layout.extentLeft, frame.y, span, height, kPictureLightGreen);
  if (m.DrawFlag[layer] == 1) {
    if (m.NetWidth[layer] > 0 && span > 0) FillPictureRect(layout.extentLeft, frame.y, span, height, kPictureYellow);
    m.DrawValueB[layer] = PackedColour(kPictureYellow);
  } else {
    m.DrawValueB[layer] = PackedColour(kPictureLightGreen);
  }
}

void DrawGlulamName(const DetailedPictureFrame& frame, int layer, const BoardLayout& layout) {
  const double span = layout.extentRight - layout.extentLeft;
  if (CrossSectionModel.GlulamOption[layer] != 1 || !(span > 0)) return;
  CrossSectionDrawing.GlulamMaterialText = frame.form.GlulamMaterialText;
  platform::SetDrawFont(UiFonts.DrawingBold);
  const double textWidth = platform::TextWidth(CrossSectionDrawing.GlulamMaterialText);
  // Black on the dark green glulam reads badly: the name stands on a white
  // cell of its own, over its layer.
  DrawBoldTextOnWhite(layout.extentLeft + span / 2 - textWidth / 2,
                      frame.y + frame.scale * CrossSectionModel.Thickness[layer] / 2 - 8,
                      CrossSectionDrawing.GlulamMaterialText);
}

}  // namespace

void DrawDetailedLayers(DetailedPictureFrame& frame) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  for (int layer = std::min<int>(m.LayerCount, 8); layer >= 1; --layer) {
    const bool crossLayer = CrossLayerChecked(frame.form, layer);
    const BoardLayout layout = LayOutBoards(layer, frame.scale, crossLayer);
    DrawJointBackground(frame, layer, layout);
    if (m.NetWidth[layer] > 0) {
      if (crossLayer)
        DrawCrossLayer(frame, layer, layout);
      else
        for (int j = 1; j <= layout.last; ++j) DrawLongitudinalBoard(frame, layer, layout, j);
    }
    DrawGlulamName(frame, layer, layout);
    frame.y = static_cast<float>(frame.y + frame.scale * m.Thickness[layer]);
  }
}
