#include "section/picture/cross_section_picture.h"

#include <algorithm>

#include "common/app_state.h"
#include "common/text_room.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/images.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_drawing.h"

namespace {

constexpr int kPictureControl = 0;
constexpr int kPictureImage = 1;

// Each of the two ranges ends as its highest-numbered cross layer. With an
// odd count the ranges meet in the middle: n div 2 + 0.5 and n div 2 + 1.5,
// halves to even, give 1..2 / 2..3 for three layers and 1..4 / 4..7 for seven.
void FindDimensionedCrossLayers() {
  const int n = std::min<int>(CrossSectionModel.LayerCount, 8);
  int lowerEnd = 0;
  int upperStart = n + 1;
  if (n >= 3) {
    lowerEnd = n % 2 == 0 ? n / 2 : platform::NearestInt(n / 2 + 0.5);
    upperStart = n % 2 == 0 ? n / 2 + 1 : platform::NearestInt(n / 2 + 1.5);
  }
  int lower = 0;
  int upper = 0;
  for (int i = 1; i <= lowerEnd; ++i)
    if (CrossSectionModel.IsCrossLayer[i]) lower = i;
  for (int i = upperStart; i <= n; ++i)
    if (CrossSectionModel.IsCrossLayer[i]) upper = i;
  CrossSectionDrawing.LowerCrossLayer = static_cast<std::uint8_t>(lower);
  CrossSectionDrawing.UpperCrossLayer = static_cast<std::uint8_t>(upper);
}

void ShowPictureControl(int window) {
  if (window == 0) return;
  const double scale = ScreenLayout.UiScale;
  platform::CreateImageControl(window, kPictureControl, platform::NearestInt(10 * scale),
                               platform::NearestInt(600 * scale), platform::NearestInt(CrossSectionDrawing.Width),
                               platform::NearestInt(CrossSectionDrawing.Height), CrossSectionDrawing.EditorImageHandle,
                               platform::kSunken);
}

void DrawBlackText(platform::FontHandle font, double x, double y, const std::string& text) {
  SetPictureColour(kPictureBlack);
  platform::SetDrawFont(font);
  RoomText(x, y, text);
}

// Black text reads on the light colours: texts may stand on them; the dark
// ones are ink.
bool DarkColour(PictureColour colour) {
  return 299 * colour.red + 587 * colour.green + 114 * colour.blue < 110 * 1000;
}

}  // namespace

platform::ImageHandle CreatePictureImage(float width, float height) {
  CrossSectionDrawing.Image = kPictureImage;
  CrossSectionDrawing.Width = width;
  CrossSectionDrawing.Height = height;
  platform::CreateImage(kPictureImage, platform::NearestInt(width), platform::NearestInt(height));
  return platform::GetImageHandle(kPictureImage);
}

void CreateSectionPicture() {
  CrossSectionDrawing.SectionImageHandle = CreatePictureImage(kSectionPictureWidth, kSectionPictureHeight);
}

// The picture control is the open editor's; the element loader draws for
// the main window alone.
void DrawCrossSectionWith(const SectionPictureInput& form) {
  FindDimensionedCrossLayers();
  const int window = platform::WindowExists(kCrossSectionWindow) ? kCrossSectionWindow : 0;
  ShowPictureControl(window);
  platform::StartDrawingImage(CrossSectionDrawing.Image);
  DrawCrossSectionInSession(form);
  platform::StopDrawing();
  if (window != 0) platform::SetControlImage(window, kPictureControl, CrossSectionDrawing.EditorImageHandle);
}

void DrawCrossSectionInSession(const SectionPictureInput& form) {
  SetPictureColour(kPictureWhite);
  platform::FillBox(0, 0, CrossSectionDrawing.Width, CrossSectionDrawing.Height);
  SetPictureColour(kPictureBlack);
  if (CrossSectionModel.TotalThickness == 0 || CrossSectionModel.ElementWidth == 0) return;
  const bool detailed = form.BoardDetail != 0;
  const RoomBox edge{0, 0, platform::NearestInt(CrossSectionDrawing.Width),
                     platform::NearestInt(CrossSectionDrawing.Height)};
  DrawWithTextsClear(edge, [detailed, &form] {
    SetPictureColour(kPictureBlack);
    if (detailed)
      DrawDetailedCrossSection(form);
    else
      DrawSimplifiedCrossSection(form);
  });
}

void SetPictureColour(PictureColour colour) { platform::SetDrawColor(colour.red, colour.green, colour.blue); }

int PackedColour(PictureColour colour) { return colour.red << 16 | colour.green << 8 | colour.blue; }

PictureColour UnpackedColour(int packed) { return {packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF}; }

CrossBoardColours CrossBoardColoursOfRow(const SectionPictureInput& form, int row) {
  if (CrossBoardChecked(form, row)) return {kPictureOchre, kPictureDarkGreen, kPictureOchre};
  return {kPictureLightGreen, kPictureDarkGreen, kPictureWhite};
}

int WholeOf(const std::string& text) {
  const long value = platform::WholeValue(text);
  return static_cast<int>(std::clamp<long>(value, -2147483647L, 2147483647L));
}

double DecimalOf(const std::string& text) { return platform::DecimalValue(text); }

bool CrossLayerChecked(const SectionPictureInput& form, int layer) {
  return layer >= 0 && layer <= 9 && form.CrossLayerCheck[size_t(layer)] != 0;
}

bool CrossBoardChecked(const SectionPictureInput& form, int row) {
  return row >= 0 && row <= 9 && form.CrossBoardCheck[size_t(row)] != 0;
}

bool AcousticLayerOne(const SectionPictureInput& form) { return form.Layer1Item == kAcousticBoardItem; }

int PieceCount(double count) {
  if (!(count > 0)) return 0;
  return count >= kMaxPicturePieces ? kMaxPicturePieces : static_cast<int>(count);
}

void FillPictureRect(double x, double y, double w, double h, PictureColour colour) {
  SetPictureColour(colour);
  RoomFillBox(x, y, w, h, DarkColour(colour));
}

// Outlined in its own colour: a light area stays a background with its
// outline.
void FillPictureArea(double x, double y, double w, double h, PictureColour colour) {
  FillPictureRect(x, y, w, h, colour);
  RoomPen(platform::PenStyle::Solid, 3);
  RoomOutlineBox(x, y, w, h, DarkColour(colour));
  RoomPen(platform::PenStyle::Solid, 1);
}

void DrawSlots(double x0, double bottom, double scale, long count) {
  SetPictureColour(kPictureWhite);
  RoomPen(platform::PenStyle::Solid, 2);
  const int slots = PieceCount(static_cast<double>(count));
  for (int k = 1; k <= slots; ++k) RoomOutlineBox(x0 + 12 * scale * k, bottom, 3, -12 * scale);
  RoomPen(platform::PenStyle::Solid, 1);
}

void DrawSmallText(double x, double y, const std::string& text) { DrawBlackText(UiFonts.DrawingSmall, x, y, text); }

void DrawBoldText(double x, double y, const std::string& text) { DrawBlackText(UiFonts.DrawingBold, x, y, text); }

void DrawBoldTextOnWhite(double x, double y, const std::string& text) {
  platform::SetDrawFont(UiFonts.DrawingBold);
  const RoomSpot spot = RoomTextSpot(x, y, text);
  FillPictureRect(spot.x - kTextClearance, spot.y - kTextClearance, platform::TextWidth(text) + 2 * kTextClearance,
                  platform::TextHeight(text) + 2 * kTextClearance, kPictureWhite);
  SetPictureColour(kPictureBlack);
  platform::SetTextBackground(true);
  RoomText(x, y, text, {kNoOwner, {}, {}, true});
  platform::SetTextBackground(false);
}

void DrawBoldTextCentred(double x, double y, const std::string& text) {
  platform::SetDrawFont(UiFonts.DrawingBold);
  const double width = platform::TextWidth(text);
  const double height = platform::TextHeight(text);
  DrawBoldText(x - width / 2, y - height / 2, text);
}

void DrawBoundaryTick(double y) {
  SetPictureColour(kPictureBlack);
  RoomLine(25, y, 20, 0);
}
