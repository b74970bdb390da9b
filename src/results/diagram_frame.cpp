#include "results/diagram_frame.h"

#include <algorithm>

#include "analysis/design_combinations.h"
#include "common/app_state.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/system_drawing.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "results/diagram_room.h"
#include "results/diagram_state.h"
#include "results/result_number_text.h"

namespace {

using platform::NearestInt;

constexpr int kAxisY = 200;
constexpr int kTitleX = 20;
constexpr int kTitleAbove = 195;
constexpr int kFactorLineAbove = 185;
constexpr int kExtremesBelow = 170;
constexpr int kSubscriptBelow = 175;
constexpr int kMinExtremeX = 20;
constexpr int kMaxExtremeX = 400;
constexpr int kLabelLeft = 15;
constexpr int kLabelBelow = 2;
constexpr int kLabelAbove = 15;

// Pixels of the beam's length on the canvas (900 for any beam).
double BeamWidth() { return double(StaticSystem.TotalLength) * SystemDrawing.Scale; }

// The rows of combination k within a family of 21 rows: its first title
// piece, its number of pieces and its modification-factor row follow.
struct CombinationRows {
  int first = 0;
  int pieces = 0;
};
constexpr CombinationRows kCombinationRows[6] = {{}, {0, 2}, {3, 3}, {7, 3}, {11, 4}, {16, 4}};

// Combination 4 adds imposed load with its psi0, combination 5 snow with
// its psi0.
float Psi0Of(int k) { return k == 4 ? LoadInput.ImposedPsi0 : LoadInput.SnowPsi0; }

}  // namespace

void StartDiagramBlock() {
  ClearDiagramRoom();
  DiagramState.AxisY = kAxisY;
  platform::SetDrawFont(UiFonts.Arial8);
  UseBlack();
}

double BeamX(double position) { return SystemDrawing.OriginX + position * SystemDrawing.Scale; }

double ElementEndPosition(int e) {
  double end = 0;
  for (int j = kLeftCantilever; j <= e; ++j) end += StaticSystem.Length[size_t(j)];
  return end;
}

int StepX(int i, int stepCount) { return NearestInt(SystemDrawing.OriginX + i * BeamWidth() / stepCount); }

int ValueY(double value, double scale) { return NearestInt(DiagramState.AxisY + value * scale); }

void DrawDiagramAxis() {
  UseBlack();
  DrawDiagramLine(SystemDrawing.OriginX, DiagramState.AxisY, NearestInt(BeamWidth()), 0);
}

void DrawValueLabel(double xf, double value, double scale, const std::string& text) {
  const double offset = value > 0 ? kLabelBelow : -kLabelAbove;
  AddDiagramLabel(NearestInt(xf - kLabelLeft), NearestInt(DiagramState.AxisY + value * scale + offset), text);
}

float ListEntry(const EnvelopeList& list, int index) {
  if (list.empty()) return 0.0f;
  if (index < 0) return list.front();
  return size_t(index) < list.size() ? list[size_t(index)] : list.back();
}

void PlotDiagramCurve(const EnvelopeList& list, int stepCount, double scale) {
  if (list.empty()) return;
  int colour = 0;  // 1 blue, -1 red: changed only where the curve crosses
  for (int i = 1; i <= stepCount; ++i) {
    const int y = ValueY(ListEntry(list, i - 1), scale);
    if (y == DiagramState.AxisY) continue;
    const int side = y > DiagramState.AxisY ? 1 : -1;
    if (side != colour) {
      if (side > 0) UseBlue(); else UseRed();
      colour = side;
    }
    DrawDiagramPixel(StepX(i, stepCount), y);
  }
  UseBlack();
}

void PlotDiagramPoint(int x, double value, double scale) {
  const int y = ValueY(value, scale);
  if (y == DiagramState.AxisY) return;
  if (y > DiagramState.AxisY) UseBlue(); else UseRed();
  DrawDiagramPixel(x, y);
  UseBlack();
}

void UseBlue() { platform::SetDrawColor(0, 0, 255); }
void UseRed() { platform::SetDrawColor(255, 0, 0); }
void UseBlack() { platform::SetDrawColor(0, 0, 0); }

double ShownDesignValue(double stored, double unit, int k) {
  return stored / unit / DesignFactors.GammaM * DesignFactors.KmodOfCombination[size_t(k)];
}

std::string JoinTitle(const std::vector<std::string>& pieces) {
  std::string title;
  for (const std::string& piece : pieces) {
    if (!title.empty()) title += "·";
    title += piece;
  }
  return title;
}

void DrawCombinationHeading(int firstRow, int k) {
  const CombinationRows rows = kCombinationRows[k];
  const auto row = [firstRow, rows](int piece) { return TextTables.Message[size_t(firstRow + rows.first + piece)]; };
  std::vector<std::string> pieces;
  for (int piece = 0; piece < rows.pieces; ++piece) pieces.push_back(row(piece));
  if (rows.pieces == 4) pieces.insert(pieces.begin() + 3, ShownNumber(Psi0Of(k), 2));
  const std::string title = JoinTitle(pieces);
  DrawDiagramTitle(title);
  // Under the title's cell where that reaches into the line's own row.
  const int titleBottom = DiagramState.AxisY - kTitleAbove + DiagramTextCellOf(title).height;
  const std::string factor = row(rows.pieces) + ShownNumber(DesignFactors.KmodOfCombination[size_t(k)], 2);
  DrawDiagramText(kTitleX, std::max(DiagramState.AxisY - kFactorLineAbove, titleBottom), factor);
}

void DrawDiagramTitle(const std::string& title) {
  platform::SetDrawFont(UiFonts.Arial8);
  UseBlack();
  DrawDiagramText(kTitleX, DiagramState.AxisY - kTitleAbove, title);
}

void DrawExtremesLine(const std::string& minText, const std::string& maxText,
                      std::initializer_list<ExtremesSubscript> subscripts, platform::FontHandle subscriptFont) {
  UseBlack();
  platform::SetDrawFont(UiFonts.Arial12);
  DrawDiagramText(kMinExtremeX, DiagramState.AxisY + kExtremesBelow, minText);
  DrawDiagramText(kMaxExtremeX, DiagramState.AxisY + kExtremesBelow, maxText);
  platform::SetDrawFont(subscriptFont);
  for (const ExtremesSubscript& subscript : subscripts) {
    DrawDiagramText(subscript.minX, DiagramState.AxisY + kSubscriptBelow, subscript.text);
    DrawDiagramText(subscript.maxX, DiagramState.AxisY + kSubscriptBelow, subscript.text);
  }
}

void DrawDesignExtremesLine(const std::string& symbol, const EnvelopeExtremes& extremes, double unit,
                            const std::string& unitText, int k, platform::FontHandle subscriptFont) {
  const auto text = [&](const char* prefix, float value) {
    return std::string(prefix) + symbol + "   = " + ShownNumber(ShownDesignValue(value, unit, k), 2) + unitText;
  };
  DrawExtremesLine(text("min ", extremes.Min), text("max ", extremes.Max), {{"d", 63, 447}}, subscriptFont);
}
