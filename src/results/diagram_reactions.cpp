#include "analysis/design_envelope.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "results/diagram_blocks.h"
#include "results/diagram_frame.h"
#include "results/diagram_room.h"
#include "results/diagram_state.h"
#include "results/diagrams.h"
#include "results/result_number_text.h"

namespace {

using platform::NearestInt;

constexpr int kFirstTitleRow = 384;
constexpr double kKilonewton = 1000.0;  // N per kN
constexpr int kSupportCount = 6;
constexpr int kTriangleHalf = 10;  // px; the triangle is 20 px wide and 10 px high

// Supports with fewer entries read 0 and draw nothing.
float ReactionEntry(const EnvelopeList& list, int support) {
  return size_t(support - 1) < list.size() ? list[size_t(support - 1)] : 0.0f;
}

// Support i lies at the end of element i - 1; the selector masks the
// lengths up to it, as the reaction envelope's own selector does.
double SupportX(int support) {
  for (int j = 1; j <= kSupportCount; ++j) DesignEnvelope.ReactionSelector[size_t(j)] = j <= support ? 1 : 0;
  double s = 0;
  for (int j = 1; j <= kSupportCount; ++j) {
    s += DesignEnvelope.ReactionSelector[size_t(j)] * StaticSystem.Length[size_t(j - 1)];
  }
  return BeamX(s);
}

// A bar from the axis to the value, its label beyond the bar's end and the
// support triangle with its apex on the axis, opening toward the bar.
void DrawBar(double xf, float value, double scale, int k) {
  const int axis = DiagramState.AxisY;
  const int x = NearestInt(xf);
  const int side = value > 0 ? 1 : -1;
  if (side > 0) UseBlue(); else UseRed();
  DrawDiagramLine(x, axis, 0, NearestInt(value * scale));
  DrawValueLabel(xf, value, scale, ShownNumber(ShownDesignValue(value, kKilonewton, k), 2));
  const int base = axis + side * kTriangleHalf;
  DrawDiagramLine(NearestInt(xf - kTriangleHalf), base, 2 * kTriangleHalf, 0);
  DrawDiagramLine(x, axis, -kTriangleHalf, side * kTriangleHalf);
  DrawDiagramLine(x, axis, kTriangleHalf, side * kTriangleHalf);
}

}  // namespace

void DrawReactionBlock(int k) {
  StartDiagramBlock();
  DrawCombinationHeading(kFirstTitleRow, k);
  DrawDiagramAxis();
  const double scale = DesignEnvelope.ReactionScale[size_t(k)];
  for (int support = 1; support <= kSupportCount; ++support) {
    const double xf = SupportX(support);
    const float vmax = ReactionEntry(DesignEnvelope.ReactionMax[size_t(k)], support);
    const float vmin = ReactionEntry(DesignEnvelope.ReactionMin[size_t(k)], support);
    if (vmax > 0) DrawBar(xf, vmax, scale, k);
    if (vmin < 0) DrawBar(xf, vmin, scale, k);
  }
  DrawDesignExtremesLine("A", DesignEnvelope.ReactionExtremes[size_t(k)], kKilonewton, " kN", k, UiFonts.Arial8);
  DrawDiagramLabels();
}

void DrawReactionDiagram() { DrawSelectedBlocks(kFirstCombinationOption, DrawReactionBlock); }
