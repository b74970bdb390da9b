// The two detail blocks: a cross layer on top of the section (cross-board
// row 9) and the acoustic layer underneath it (row 0), whose upper part is a
// cross layer and whose lower part is a slotted board.
#include "common/text_tables.h"
#include "platform/text.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"

namespace {

// The share as typed, followed by " %", or nothing for a share of 0 or less.
std::string ShareText(const std::string& text) {
  if (WholeOf(text) <= 0) return "";
  const auto first = text.find_first_not_of(' ');
  return (first == std::string::npos ? std::string() : text.substr(first)) + " %";
}

std::string BlockName() { return TextTables.Message[1107] + " (X)"; }

}  // namespace

void DrawTopCrossLayerBlock(DetailedPictureFrame& frame) {
  const SectionPictureInput& form = frame.form;
  if (!CrossLayerChecked(form, 0) || WholeOf(form.TopWidth) <= 0) return;
  const double scale = frame.scale;
  const double thickness = DecimalOf(form.TopThickness);
  const double offset = WholeOf(form.TopOffset);
  const double width = WholeOf(form.TopWidth);
  const CrossBoardColours colours = CrossBoardColoursOfRow(form, kTopBlockRow);
  FillPictureArea(scale * offset + 50, 30, scale * width, scale * thickness, colours.band);
  DrawCrossBoardPattern(frame, kTopBlockRow, 30, scale * thickness, colours,
                        {.upper = CrossSectionDrawing.UpperCrossLayer == 0, .lower = false});
  const double textY = 30 + scale * thickness / 2 - 4;
  DrawSmallText(2, textY, platform::FormatFixed(thickness, 1));
  DrawSmallText(scale * CrossSectionModel.ElementWidth + 60, textY, BlockName());
  DrawBoldTextCentred(scale * offset + scale * width / 2 + 50, 30 + scale * thickness / 2, ShareText(form.TopShare));
  DrawBoundaryTick(30);
  frame.y = static_cast<float>(30 + scale * thickness);
}

void DrawAcousticBottomBlock(DetailedPictureFrame& frame, float netSum) {
  const SectionPictureInput& form = frame.form;
  if (form.AcousticBottomCheck == 0) {
    if (netSum > 0) DrawBoundaryTick(frame.y);
    return;
  }
  const long width = WholeOf(form.BottomWidth);
  if (width <= 0) return;
  const double scale = frame.scale;
  const double y = frame.y;
  const double lower = DecimalOf(form.BottomThicknessLow);
  const double upper = DecimalOf(form.BottomThicknessHigh);
  const double offset = WholeOf(form.BottomOffset);
  const CrossBoardColours colours = CrossBoardColoursOfRow(form, kBottomBlockRow);

  DrawBoundaryTick(y);
  FillPictureArea(scale * offset + 50, y, scale * width, scale * upper, colours.band);
  DrawCrossBoardPattern(frame, kBottomBlockRow, y, scale * upper, colours,
                        {.upper = false, .lower = CrossSectionDrawing.LowerCrossLayer == 0});
  const double textY = y + scale * upper / 2 - 4;
  DrawSmallText(2, textY, platform::FormatFixed(upper, 1));
  DrawSmallText(scale * CrossSectionModel.ElementWidth + 60, textY, BlockName());
  DrawSmallText(2, y + scale * upper + scale * lower / 2 - 4, platform::FormatFixed(lower, 1));
  DrawBoldTextCentred(scale * offset + scale * width / 2 + 50, y + scale * upper / 2, ShareText(form.BottomShare));

  FillPictureArea(scale * offset + 50, y + scale * upper, scale * width, scale * lower, kPictureDarkGreen);
  if (form.BottomSlotsCheck != 0)
    DrawSlots(scale * offset + 49, y + scale * upper + scale * lower + 2, scale, width / 12 - 1);
  FillPictureArea(frame.stripLeft, y + scale * upper, scale * frame.stripLength, scale * lower, kPictureLightGreen);

  frame.y = static_cast<float>(y + scale * lower + scale * upper);
  DrawBoundaryTick(frame.y);
  DrawBoundaryTick(frame.y - scale * lower);
}
