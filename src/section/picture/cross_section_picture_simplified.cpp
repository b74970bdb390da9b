// The simplified picture, without board detail: each layer as its net width
// centred in the element, cross layers over the whole width, and between the
// layers the contact joints, each drawn 6 mm high.
#include <algorithm>
#include <string>

#include "common/app_state.h"
#include "common/text_room.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "section/model/cross_section_model.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"

namespace {

constexpr double kJointHeight = 6;  // mm

void OutlineLayer(double x, double y, double w, double h) {
  SetPictureColour(kPictureBlack);
  RoomPen(platform::PenStyle::Solid, 3);
  RoomOutlineBox(x, y, w, h);
  RoomPen(platform::PenStyle::Solid, 1);
}

void DrawBoldTextOn(double x, double y, const std::string& text, bool opaque) {
  platform::SetTextBackground(opaque);
  DrawBoldText(x, y, text);
  platform::SetTextBackground(false);
}

// Acoustic marks: 3 px wide black bars every 10 mm, from the bottom edge up
// over half the thickness.
void DrawAcousticMarks(double x, double bottom, double scale, double height) {
  SetPictureColour(kPictureBlack);
  const int marks = PieceCount(platform::RoundHalfEven(CrossSectionModel.NetWidth[1] / 10.0) - 1);
  for (int k = 1; k <= marks; ++k) RoomFillBox(x + 10 * scale * k - 1, bottom, 3, -height / 2);
}

void DrawLongitudinalLayer(const SectionPictureInput& form, int layer, double x, double y, double scale) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const double width = scale * m.NetWidth[layer];
  const double height = scale * m.Thickness[layer];
  if (layer == 1 && AcousticLayerOne(form)) {
    FillPictureRect(x, y, width, height, kPictureDarkGreen);
    DrawAcousticMarks(x, y + height - 1, scale, height);
  } else if (m.GlulamOption[layer] != 1) {
    FillPictureRect(x, y, width, height, kPictureDarkGreen);
  } else {
    FillPictureRect(x, y, width, height, kPictureBrown);
    CrossSectionDrawing.GlulamMaterialText = form.GlulamMaterialText;
    platform::SetDrawFont(UiFonts.DrawingBold);
    const double textWidth = platform::TextWidth(CrossSectionDrawing.GlulamMaterialText);
    DrawBoldTextOn(30 + scale * m.ElementWidth / 2 - textWidth / 2, y + height / 2 - 8,
                   CrossSectionDrawing.GlulamMaterialText, true);
  }
  OutlineLayer(x, y, width, height);
}

void DrawCrossLayer(const SectionPictureInput& form, int layer, double x, double y, double scale) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const double height = scale * m.Thickness[layer];
  FillPictureRect(x, y, scale * m.ElementWidth, height, kPictureLightGreen);
  const bool overAcousticLayer = layer == 2 && AcousticLayerOne(form);
  DrawBoldTextOn(scale * (m.NetWidth[layer] / 2.0 + m.BoardWidth[6][layer] + 20), y + height / 2 - 8,
                 std::to_string(m.CrossLayerShare[layer]) + "%", !overAcousticLayer);
  OutlineLayer(x, y, scale * m.ElementWidth, height);
}

void DrawContactJoint(int layer, double y, double scale) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const double x = 30 + scale * (m.ElementWidth - m.ContactJointWidth[layer]) / 2.0;
  const double width = scale * m.ContactJointWidth[layer];
  FillPictureRect(x, y, width, kJointHeight * scale, kPictureBlack);
  SetPictureColour(kPictureBlue);
  RoomPen(platform::PenStyle::Solid, 2);
  RoomOutlineBox(x, y, width, kJointHeight * scale);
  RoomPen(platform::PenStyle::Solid, 1);
}

}  // namespace

// Leaves TotalHeight as it was; a cross layer's net width becomes the element
// width.
void DrawSimplifiedCrossSection(const SectionPictureInput& form) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int n = std::min<int>(m.LayerCount, 8);
  const float elementHeight = m.TotalThickness + static_cast<float>(kJointHeight) * (n - 1);
  const float scaleX = (CrossSectionDrawing.Width - 60) / m.ElementWidth;
  const float scaleY = (CrossSectionDrawing.Height - 60) / elementHeight;
  const double scale = std::min(scaleX, scaleY);
  float y = 30;
  for (int layer = n; layer >= 1; --layer) {
    const bool crossLayer = CrossLayerChecked(form, layer);
    if (crossLayer) m.NetWidth[layer] = m.ElementWidth;
    const double x = 30 + scale * (m.ElementWidth - m.NetWidth[layer]) / 2.0;
    if (crossLayer)
      DrawCrossLayer(form, layer, x, y, scale);
    else
      DrawLongitudinalLayer(form, layer, x, y, scale);
    DrawBoldText(scale * m.ElementWidth + 40, y + 5.0, std::to_string(layer));
    y = static_cast<float>(y + scale * m.Thickness[layer]);
    if (layer > 1) {
      DrawContactJoint(layer, y, scale);
      y = static_cast<float>(y + kJointHeight * scale);
    }
    SetPictureColour(kPictureBlack);
    RoomPen(platform::PenStyle::Dash, 1);
    RoomOutlineBox(30, 30, scale * m.ElementWidth, scale * elementHeight);
    RoomPen(platform::PenStyle::Solid, 1);
  }
}
