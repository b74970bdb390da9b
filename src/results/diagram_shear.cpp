#include "analysis/design_envelope.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "input/design_input.h"
#include "platform/drawing.h"
#include "platform/text.h"
#include "results/diagram_blocks.h"
#include "results/diagram_frame.h"
#include "results/diagram_point_load_jump.h"
#include "results/diagram_room.h"
#include "results/diagram_state.h"
#include "results/diagrams.h"
#include "results/result_number_text.h"

namespace {

using platform::NearestInt;

constexpr int kFirstTitleRow = 363;
constexpr double kKilonewton = 1000.0;  // N per kN

int EndPoint(int e) { return DesignEnvelope.ElementEndPoint[size_t(e)]; }

// One end of an element: at position p (mm), the lists' entries `index`: a
// line from each rounded value to the axis, both ends drawn, and the labels
// of a positive largest and a negative smallest value.
void MarkEnd(int k, int index, double p) {
  const double scale = DesignEnvelope.ShearScale[size_t(k)];
  const float vmax = ListEntry(DesignEnvelope.ShearMax[size_t(k)], index);
  const float vmin = ListEntry(DesignEnvelope.ShearMin[size_t(k)], index);
  const int x = NearestInt(BeamX(p));
  UseBlack();
  for (const float v : {vmax, vmin}) DrawDiagramLineTo(x, ValueY(NearestInt(v), scale), x, DiagramState.AxisY);
  if (vmax > 0) DrawValueLabel(BeamX(p), vmax, scale, ShownNumber(ShownDesignValue(vmax, kKilonewton, k), 2));
  if (vmin < 0) DrawValueLabel(BeamX(p), vmin, scale, ShownNumber(ShownDesignValue(vmin, kKilonewton, k), 2));
}

// Both ends of every span, the supported end of each cantilever; at an
// inner support the two span ends together show the jump over it.
void MarkElementEnds(int k) {
  if (IsElementWalked(kLeftCantilever)) MarkEnd(k, EndPoint(kLeftCantilever), ElementEndPosition(kLeftCantilever));
  for (int e = kFirstSpan; e <= kLastSpan; ++e) {
    if (!IsElementWalked(e)) continue;
    // Without a left cantilever its end point is -1: span 1 starts at entry 0.
    MarkEnd(k, EndPoint(e - 1) + 1, ElementEndPosition(e - 1));
    MarkEnd(k, EndPoint(e), ElementEndPosition(e));
  }
  if (IsElementWalked(kRightCantilever)) {
    const int lastSpan = NearestInt(StaticSystem.SpanCount);
    MarkEnd(k, EndPoint(lastSpan) + 1, ElementEndPosition(kLastSpan));
  }
}

// Dead point loads in every combination; imposed ones in the combinations
// that contain imposed load at its full factor or with its psi0 (3 to 5).
void DrawJumps(int k) {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) DrawPointLoadJump(k, e, PointLoadKind::Dead);
  if (k < 3) return;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) DrawPointLoadJump(k, e, PointLoadKind::Imposed);
}

}  // namespace

void DrawShearBlock(int k) {
  StartDiagramBlock();
  DrawCombinationHeading(kFirstTitleRow, k);
  const double scale = DesignEnvelope.ShearScale[size_t(k)];
  PlotDiagramCurve(DesignEnvelope.ShearMax[size_t(k)], DesignEnvelope.ShearStepCount, scale);
  PlotDiagramCurve(DesignEnvelope.ShearMin[size_t(k)], DesignEnvelope.ShearStepCount, scale);
  platform::SetDrawFont(UiFonts.Arial8);
  MarkElementEnds(k);
  DrawJumps(k);
  DrawDesignExtremesLine("V", DesignEnvelope.ShearExtremes[size_t(k)], kKilonewton, " kN", k, UiFonts.Arial8);
  // Over the curves and every line.
  DrawDiagramAxis();
  DrawDiagramLabels();
}

void DrawShearDiagram() { DrawSelectedBlocks(kFirstCombinationOption, DrawShearBlock); }
