#include "input/system_drawing.h"

#include <string>

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_room.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "input/static_system_input.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/text.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kSystemFont = 6;
constexpr int kOriginX = 40;
constexpr int kBeamY = 270;
constexpr int kBeamHeight = 5;
constexpr int kSystemBandTop = 260;
// The system is scaled to 900 pixels and starts at x = 40.
constexpr double kSystemPixels = 900;
constexpr int kSupportHalfWidth = 15;
constexpr int kTextRow = 290;
constexpr int kTickTop = 295;
constexpr int kTickLength = 25;
constexpr int kDimensionRow = 315;
constexpr int kLetterRow = 320;
// Texts of the system that have to move stay below the beam's upper edge.
constexpr RoomBox kSystemTextRoom{0, kBeamY - kBeamHeight, kSystemSketchWidth, kSystemSketchHeight};
constexpr TextRule kSystemText{kNoOwner, {}, kSystemTextRoom};

void FillWhite(int top, int height) {
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, top, kSystemSketchWidth, height);
}

void PaintWhite(int top, int height) {
  if (platform::StartDrawingImage(kSystemSketchImage)) {
    platform::SetTextBackground(false);
    FillWhite(top, height);
    platform::StopDrawing();
  }
  ShowSystemSketch();
}

void ReadLengths() {
  float total = 0;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    StaticSystem.Length[e] = static_cast<float>(FieldNumber(kSpanLengthField + e));
    total += StaticSystem.Length[e];
  }
  StaticSystem.TotalLength = total;
  SystemDrawing.Scale = total == 0 ? 0.0f : static_cast<float>(kSystemPixels / total);
}

// Each node is truncated from the previous node's whole pixel, so the
// truncation errors add up towards the right end.
void ComputeGeometry() {
  const double scale = SystemDrawing.Scale;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    SystemDrawing.ElementWidth[e] = static_cast<std::int32_t>(StaticSystem.Length[e] * scale);
  SystemDrawing.OriginX = kOriginX;
  SystemDrawing.NodeX[0] = static_cast<std::int32_t>(kOriginX + StaticSystem.Length[kLeftCantilever] * scale);
  for (int k = kFirstSpan; k <= kLastSpan; ++k)
    SystemDrawing.NodeX[k] = static_cast<std::int32_t>(SystemDrawing.NodeX[k - 1] + StaticSystem.Length[k] * scale);
  SystemDrawing.BeamY = kBeamY;
}

std::string LengthText(int e) { return std::to_string(platform::NearestInt(StaticSystem.Length[e])) + " mm"; }

void SetSystemColour() { platform::SetDrawColor(130, 30, 30); }
void SetBlack() { platform::SetDrawColor(0, 0, 0); }

void DrawTick(int x) {
  SetBlack();
  RoomLine(x, kTickTop, 0, kTickLength);
}

void DrawBeam() {
  SetSystemColour();
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    RoomFillBox(ColumnStartX(e), kBeamY, SystemDrawing.ElementWidth[e], -kBeamHeight, true);
}

void DrawDimensionLine() {
  SetBlack();
  const int width = platform::NearestInt(static_cast<double>(StaticSystem.TotalLength) * SystemDrawing.Scale + 20);
  RoomLine(30, kDimensionRow, width, 0);
}

// Only the columns with a length are drawn with their labels: a column not
// typed yet has no width, and its support, letter and "0 mm" would stand on
// the spot of its neighbour's.
bool HasLength(int e) { return StaticSystem.Length[e] > 0; }

// Support k carries the column left of it (the left cantilever for k = 0,
// else span k) and the one right of it (span k + 1, or the right cantilever
// after the last span); it stands when either has a length.
bool SupportStands(int k, int spans) {
  return HasLength(k) || HasLength(k == spans ? kRightCantilever : k + 1);
}

// The first support is fixed (one base line), the others movable (two).
void DrawSupport(int k) {
  const int x = SystemDrawing.NodeX[k];
  const int base = kBeamY + kSupportHalfWidth;
  SetSystemColour();
  RoomLine(x, kBeamY, kSupportHalfWidth, kSupportHalfWidth);
  RoomLine(x, kBeamY, -kSupportHalfWidth, kSupportHalfWidth);
  RoomLine(x - kSupportHalfWidth, base, 2 * kSupportHalfWidth, 0);
  if (k >= 1) RoomLine(x - kSupportHalfWidth, base + 5, 2 * kSupportHalfWidth, 0);
  DrawTick(x);
  RoomText(x - 2, kLetterRow, std::string(1, static_cast<char>('a' + k)), kSystemText);
}

// Supports, letters and span texts for the span count "1".."5"; any other
// text of the combo draws none of them.
void DrawSupportsAndSpans() {
  const int spans = ChosenSpanCount();
  if (spans == 0) return;
  for (int k = 0; k <= spans; ++k)
    if (SupportStands(k, spans)) DrawSupport(k);
  SetBlack();
  for (int k = kFirstSpan; k <= spans; ++k)
    if (HasLength(k))
      RoomText((SystemDrawing.NodeX[k - 1] + SystemDrawing.NodeX[k]) / 2 - 10, kTextRow, LengthText(k), kSystemText);
}

// A cantilever's length that has to move stays beside the cantilever, not
// in the field next to it, where it would read as that field's.
TextRule CantileverText(int left, int right) {
  TextRule rule = kSystemText;
  rule.within.left = left;
  rule.within.right = right;
  return rule;
}

// A cantilever's bar follows its length; its tick and text follow its check
// and its length.
void DrawCantilevers() {
  SetBlack();
  if (platform::GetState(W, kLeftCantileverCheck) == 1 && HasLength(kLeftCantilever)) {
    DrawTick(kOriginX);
    RoomText((kOriginX + SystemDrawing.NodeX[0]) / 2 - 10, kTextRow, LengthText(kLeftCantilever),
             CantileverText(0, SystemDrawing.NodeX[0] + kSupportHalfWidth));
  }
  if (platform::GetState(W, kRightCantileverCheck) == 1 && HasLength(kRightCantilever)) {
    const int lastSupport = SystemDrawing.NodeX[kLastSpan];
    const int width = SystemDrawing.ElementWidth[kRightCantilever];
    DrawTick(lastSupport + width);
    RoomText((2 * lastSupport + width) / 2 - 10, kTextRow, LengthText(kRightCantilever),
             CantileverText(lastSupport - kSupportHalfWidth, kSystemSketchWidth));
  }
}

}  // namespace

void ShowSystemSketch() { platform::SetControlImage(W, kSystemImage, platform::GetImageHandle(kSystemSketchImage)); }

bool ElementTabInFront() { return platform::GetState(W, kInputTabPanel) == 0; }

int ColumnStartX(int e) { return e == kLeftCantilever ? SystemDrawing.OriginX : SystemDrawing.NodeX[e - 1]; }

bool PaintStaticSystem() {
  if (ElementTabInFront()) return false;
  ReadLengths();
  platform::LoadFont(kSystemFont, "Arial", 8);
  if (platform::StartDrawingImage(kSystemSketchImage)) {
    DrawStaticSystemInSession();
    platform::StopDrawing();
  }
  return true;
}

void DrawStaticSystemInSession() {
  platform::SetTextBackground(false);
  platform::SetDrawFont(platform::GetFontHandle(kSystemFont));
  ComputeGeometry();
  // Before any length is typed there is no system to show: its supports,
  // letters and "0 mm" texts would all stand on one spot.
  if (StaticSystem.TotalLength == 0) return;
  DrawWithTextsClear({0, 0, kSystemSketchWidth, kSystemSketchHeight}, [] {
    DrawBeam();
    DrawDimensionLine();
    DrawSupportsAndSpans();
    DrawCantilevers();
  });
}

void DrawStaticSystem() {
  if (PaintStaticSystem()) ShowSystemSketch();
}

void ClearSystemBand() {
  if (ElementTabInFront()) return;
  PaintWhite(kSystemBandTop, kSystemSketchHeight - kSystemBandTop);
}

void ClearLoadArea() {
  if (ElementTabInFront()) return;
  PaintWhite(0, kLoadAreaBottom);
}

void FillLoadAreaWhite() { FillWhite(0, kLoadAreaBottom); }
