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

constexpr int kFirstTitleRow = 342;
constexpr double kKilonewtonMetre = 1.0e6;  // N·mm per kNm

void DrawEndLabel(double xe, float value, double scale, int k) {
  DrawValueLabel(xe, value, scale, ShownNumber(ShownDesignValue(value, kKilonewtonMetre, k), 2));
}

// The right end of element e (the first support for the left cantilever):
// a line from the axis to each of the two values, and their labels.
// Combinations 1 and 2 label only a positive largest and a negative
// smallest value; 3 to 5 label both on whichever side they lie.
void MarkElementEnd(int k, int e, double scale) {
  const float vmax = ListEntry(DesignEnvelope.MomentMax[size_t(k)], DesignEnvelope.ElementEndPoint[size_t(e)]);
  const float vmin = ListEntry(DesignEnvelope.MomentMin[size_t(k)], DesignEnvelope.ElementEndPoint[size_t(e)]);
  const double xe = BeamX(ElementEndPosition(e));
  const int x = NearestInt(xe);
  UseBlack();
  DrawDiagramLine(x, DiagramState.AxisY, 0, NearestInt(vmax * scale));
  DrawDiagramLine(x, DiagramState.AxisY, 0, NearestInt(vmin * scale));
  const bool bothSides = k >= 3;
  if (vmax > 0 || (bothSides && vmax < 0)) DrawEndLabel(xe, vmax, scale, k);
  if (vmin < 0 || (bothSides && vmin > 0)) DrawEndLabel(xe, vmin, scale, k);
}

}  // namespace

void DrawMomentBlock(int k) {
  StartDiagramBlock();
  DrawCombinationHeading(kFirstTitleRow, k);
  DrawDiagramAxis();
  const double scale = DesignEnvelope.MomentScale[size_t(k)];
  PlotDiagramCurve(DesignEnvelope.MomentMax[size_t(k)], DesignEnvelope.StepCount, scale);
  PlotDiagramCurve(DesignEnvelope.MomentMin[size_t(k)], DesignEnvelope.StepCount, scale);
  // The right cantilever's free end carries no moment and is never marked.
  for (int e = kLeftCantilever; e <= kLastSpan; ++e) {
    if (IsElementWalked(e)) MarkElementEnd(k, e, scale);
  }
  DrawDesignExtremesLine("M", DesignEnvelope.MomentExtremes[size_t(k)], kKilonewtonMetre, " kNm", k,
                         UiFonts.Arial12);
  DrawDiagramLabels();
}

void DrawMomentDiagram() { DrawSelectedBlocks(kFirstCombinationOption, DrawMomentBlock); }
