#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "results/diagram_blocks.h"
#include "results/diagram_frame.h"
#include "results/diagrams.h"
#include "results/result_number_text.h"
#include "serviceability/serviceability_results.h"

namespace {

// Title rows of variants 1..5: with deflection under DIN, without it under
// DIN, with it under EC, without it under EC. The rows of a pair with and
// without deflection hold the same text.
constexpr int kTitleRows[6][4] = {
    {}, {412, 414, 413, 415}, {416, 418, 417, 419}, {420, 422, 421, 423}, {424, 426, 425, 427}, {428, 429, 428, 429}};

// The labels of a variant in a format: prefixes with runs of blanks, into
// which the subscripts are drawn at fixed places.
struct VariantLabels {
  const char* minPrefix = nullptr;  // nullptr: no labels
  const char* maxPrefix = nullptr;
  const char* first = "";
  const char* second = nullptr;  // nullptr: none
};

constexpr const char* kMinW = "min w         = ";
constexpr const char* kMaxW = "max w         = ";

VariantLabels LabelsOf(int v, VerificationFormat format) {
  const bool din = format == VerificationFormat::Din;
  if (v <= 2) return {kMinW, kMaxW, din ? "Q,inst" : "inst", nullptr};
  if (format == VerificationFormat::None) return {};
  if (v <= 4) {
    if (din) return {"min w     - w         = ", "max w     - w         = ", "fin", "G,inst"};
    return {kMinW, kMaxW, "fin", nullptr};
  }
  if (din) return {"min w     = ", "max w     = ", "fin", nullptr};
  return {kMinW, kMaxW, "net,fin", nullptr};
}

// Variants 1 to 4 have no title when neither norm is set; variant 5 has
// the same in both.
void DrawVariantTitle(int v, bool deflected, VerificationFormat format) {
  if (v < 5 && format == VerificationFormat::None) return;
  const int column = (format == VerificationFormat::Ec ? 2 : 0) + (deflected ? 0 : 1);
  DrawDiagramTitle(TextTables.Message[size_t(kTitleRows[v][column])]);
}

void DrawLabels(int v, const EnvelopeExtremes& extremes, VerificationFormat format) {
  const VariantLabels labels = LabelsOf(v, format);
  if (!labels.minPrefix) return;
  const std::string minText = labels.minPrefix + ShownNumber(extremes.Min, 1) + " mm";
  const std::string maxText = labels.maxPrefix + ShownNumber(extremes.Max, 1) + " mm";
  if (labels.second) {
    DrawExtremesLine(minText, maxText, {{labels.first, 62, 446}, {labels.second, 102, 486}}, UiFonts.Arial8);
  } else {
    DrawExtremesLine(minText, maxText, {{labels.first, 62, 446}}, UiFonts.Arial8);
  }
}

// The walk's points, then the right cantilever's free end, which closes the
// list, at the beam's right end.
void PlotVariantList(const EnvelopeList& list, double scale) {
  const int stepCount = ServiceabilityResults.StepCount;
  PlotDiagramCurve(list, stepCount, scale);
  if (IsElementWalked(kRightCantilever))
    PlotDiagramPoint(StepX(stepCount, stepCount), ListEntry(list, int(list.size()) - 1), scale);
}

}  // namespace

// A variant without deflection (both extremes exactly 0) gets its title
// and the axis only: its scale has no finite value.
void DrawDeflectionBlock(int v) {
  const EnvelopeExtremes& extremes = ServiceabilityResults.VariantExtremes[size_t(v)];
  const bool deflected = extremes.Max > 0 || extremes.Min < 0;
  if (!deflected && !(extremes.Max == 0 && extremes.Min == 0)) return;
  const VerificationFormat format = NormInForce();
  StartDiagramBlock();
  DrawVariantTitle(v, deflected, format);
  DrawDiagramAxis();
  if (!deflected) return;
  const double scale = ServiceabilityResults.DiagramScale[size_t(v)];
  PlotVariantList(ServiceabilityResults.DeflectionMax[size_t(v)], scale);
  PlotVariantList(ServiceabilityResults.DeflectionMin[size_t(v)], scale);
  DrawLabels(v, extremes, format);
}

void DrawDeflectionDiagram() { DrawSelectedBlocks(kFirstDeflectionVariantOption, DrawDeflectionBlock); }
