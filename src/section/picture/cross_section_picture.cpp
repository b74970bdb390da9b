#include "section/picture/cross_section_picture.h"

#include <algorithm>

#include "common/app_state.h"
#include "common/text_room.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/form_window.h"

namespace {

constexpr int kPictureControl = 0;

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

void DrawCrossSection() {
  FindDimensionedCrossLayers();
  const int window = EditorWindow();
  ShowPictureControl(window);
  platform::StartDrawingImage(CrossSectionDrawing.Image);
  DrawCrossSectionInSession();
  platform::StopDrawing();
  if (window != 0) platform::SetControlImage(window, kPictureControl, CrossSectionDrawing.EditorImageHandle);
}

void DrawCrossSectionInSession() {
  SetPictureColour(kPictureWhite);
  platform::FillBox(0, 0, CrossSectionDrawing.Width, CrossSectionDrawing.Height);
  SetPictureColour(kPictureBlack);
  if (CrossSectionModel.TotalThickness == 0 || CrossSectionModel.ElementWidth == 0) return;
  const bool detailed = EditorCheckOn(kBoardDetailCheck);
  const RoomBox edge{0, 0, platform::NearestInt(CrossSectionDrawing.Width),
                     platform::NearestInt(CrossSectionDrawing.Height)};
  DrawWithTextsClear(edge, [detailed] {
    SetPictureColour(kPictureBlack);
    if (detailed)
      DrawDetailedCrossSection();
    else
      DrawSimplifiedCrossSection();
  });
}

void SetPictureColour(PictureColour colour) { platform::SetDrawColor(colour.red, colour.green, colour.blue); }

int PackedColour(PictureColour colour) { return colour.red << 16 | colour.green << 8 | colour.blue; }

PictureColour UnpackedColour(int packed) { return {packed >> 16 & 0xFF, packed >> 8 & 0xFF, packed & 0xFF}; }

CrossBoardColours CrossBoardColoursOfRow(int row) {
  if (EditorCheckOn(9040 + row)) return {kPictureOchre, kPictureDarkGreen, kPictureOchre};
  return {kPictureLightGreen, kPictureDarkGreen, kPictureWhite};
}

bool EditorCheckOn(int control) { return platform::GetState(EditorWindow(), control) != 0; }

int EditorItem(int control) { return platform::GetState(EditorWindow(), control); }

int EditorWholeValue(int control) {
  const long value = platform::WholeValue(EditorText(control));
  return static_cast<int>(std::clamp<long>(value, -2147483647L, 2147483647L));
}

double EditorDecimalValue(int control) { return platform::DecimalValue(EditorText(control)); }

std::string EditorText(int control) { return platform::GetText(EditorWindow(), control); }

bool CrossLayerChecked(int layer) { return EditorCheckOn(5010 + layer); }

// Item 3 of layer 1's material list is the acoustic layer ("Akustik WT").
bool AcousticLayerOne() { return EditorItem(5021) == 3; }

std::string GlulamMaterialName() { return EditorText(5020 + CrossSectionModel.GlulamLayer); }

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
