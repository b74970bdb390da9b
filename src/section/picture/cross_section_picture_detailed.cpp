// The detailed picture: its scale and strip, the parts from the top block
// down to the acoustic bottom block, the height ruler and the totals.
#include <algorithm>
#include <string>

#include "common/text_room.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "section/analysis/section_height.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"

namespace {

// Blocks count with their thicknesses whether or not they are wide enough to
// be drawn, as in the total height the editor shows.
float DrawnHeight(const SectionPictureInput& form) {
  const bool top = CrossLayerChecked(form, 0);
  const bool bottom = form.AcousticBottomCheck != 0;
  return TotalHeightOf(CrossSectionModel.TotalThickness, top ? DecimalOf(form.TopThickness) : 0.0,
                       bottom ? DecimalOf(form.BottomThicknessLow) : 0.0,
                       bottom ? DecimalOf(form.BottomThicknessHigh) : 0.0);
}

float NetWidthSum() {
  float sum = 0;
  for (int i = 1; i <= std::min<int>(CrossSectionModel.LayerCount, 8); ++i) sum += CrossSectionModel.NetWidth[i];
  return sum;
}

// The ruler runs from y = 25 to 5 px below the section, its end not drawn.
// The total height stands at its foot. Below a section whose height sets the
// scale there is room for that one line only, so the width stands at the
// top left, on the row of the upper chain's figures.
void DrawRulerAndTotals(const DetailedPictureFrame& frame) {
  SetPictureColour(kPictureBlack);
  RoomLine(32, 25, 0, frame.y - 20);
  CrossSectionDrawing.TotalHeight = platform::NearestInt(frame.height);
  DrawSmallText(2, frame.y + 5.0, "h = " + std::to_string(CrossSectionDrawing.TotalHeight) + " mm");
  DrawSmallText(2, 10.0, "b = " + std::to_string(platform::NearestInt(CrossSectionModel.ElementWidth)) + " mm");
}

}  // namespace

void DrawDetailedCrossSection(const SectionPictureInput& form) {
  const float netSum = NetWidthSum();
  DetailedPictureFrame frame{form};
  frame.height = DrawnHeight(form);
  frame.stripLength = ComputeCrossBoardGaps(form);
  const float width = CrossSectionModel.ElementWidth;
  const float scaleX = (CrossSectionDrawing.Width - 80) / (width + frame.stripLength + 50);
  const float scaleY = (CrossSectionDrawing.Height - 60) / frame.height;
  frame.scale = std::min(scaleX, scaleY);
  frame.stripLeft = frame.scale * width + 100;
  frame.lowerChainY = 35 + frame.scale * frame.height;
  frame.y = 30;

  DrawTopCrossLayerBlock(frame);
  DrawDetailedLayers(frame);
  DrawAcousticBottomBlock(frame, netSum);
  if (netSum > 0) DrawRulerAndTotals(frame);
}
