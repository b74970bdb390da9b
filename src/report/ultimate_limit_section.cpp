#include "report/ultimate_limit_section.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>

#include "analysis/beam_model.h"
#include "analysis/design_results.h"
#include "analysis/utilisation.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "results/calculation_verdict.h"
#include "results/result_number_text.h"

namespace {

struct UtilisationHead {
  double x;
  std::string text;
  std::string symbol;  // the head's start, after which the first subscript stands
  std::string firstIndex;
  std::string secondIndex;  // after the whole head
};

FormulaText HeadText(const UtilisationHead& h) {
  const platform::FontHandle index = ReportState.Fonts.Index;
  return {ReportState.Fonts.Normal, h.x, h.text,
          {{index, h.firstIndex, h.symbol.size()}, {index, h.secondIndex, h.text.size()}}};
}

// The heads' right end in cm.
double DrawHeads() {
  const auto& message = TextTables.Message;
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, message[754]);
  DrawReportText(7.1, ReportState.CursorY, message[755]);
  if (FireDesign())
    return DrawFormulaTexts(ReportState.CursorY, {HeadText({8.8, "+M         / +M", "+M", message[1114], "fi,Rd"}),
                                                  HeadText({12.1, "-M         / -M", "-M", message[1115], "fi,Rd"}),
                                                  HeadText({15.0, "|V   | / V", "|V", "fi,d", "fi,Rd"})});
  return DrawFormulaTexts(ReportState.CursorY, {HeadText({9.2, "+M        / +M", "+M", message[957], "Rd"}),
                                                HeadText({12.1, "-M        / -M", "-M", message[958], "Rd"}),
                                                HeadText({14.6, "|V  | / V", "|V", "d", "Rd"})});
}

// The element's three utilisations: the stored values are already scaled
// so that their quotient with the characteristic resistance is the design
// utilisation. The hogging moment and its resistance enter negated, as sizes.
std::array<float, 3> UtilisationsOf(int e) {
  const UtilisationSummaryRecord& u = UtilisationSummary;
  return {UtilisationOf(u.ElementMomentPos[e], BeamModel.MomentResistancePos[e]),
          UtilisationOf(-u.ElementMomentNeg[e], -BeamModel.MomentResistanceNeg[e]),
          UtilisationOf(u.ElementShear[e], BeamModel.ShearResistance[e])};
}

// No hogging moment over the negative resistance is -0, which reads 0.00
// like the others; an unbounded utilisation has no number but its sign.
std::string UtilisationText(float utilisation) {
  return IsUnbounded(utilisation) ? kUnboundedSign : ShownNumber(utilisation, 2);
}

void DrawElementLine(int e) {
  const float y = ReportState.CursorY;
  DrawElementLabel(e, 756, 757);
  DrawReportText(7.5, y, SupportsOfElement(e));
  const std::array<float, 3> utilisations = UtilisationsOf(e);
  constexpr std::array<double, 3> kColumnX = {10.0, 12.8, 15.0};
  for (std::size_t i = 0; i < utilisations.size(); ++i)
    DrawReportText(kColumnX[i], y, UtilisationText(utilisations[i]));
}

// Whether element e's line shows the unbounded sign, which the words under
// the table explain.
bool HasUnboundedUtilisation(int e) {
  const std::array<float, 3> utilisations = UtilisationsOf(e);
  return std::any_of(utilisations.begin(), utilisations.end(), IsUnbounded);
}

// The overall utilisations decide, unrounded and without tolerance; an
// unbounded one fails, and one that is not a number too, as on the panel and
// the calculate button.
bool UltimateLimitStateMet() {
  const UtilisationSummaryRecord& u = UtilisationSummary;
  return WithinUtilisationLimit(u.BendingPositive) && WithinUtilisationLimit(u.BendingNegative) &&
         WithinUtilisationLimit(u.Shear);
}

}  // namespace

void DrawUltimateLimitSection() {
  const float step = ReportState.LineStep;
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, TextTables.Message[753]);
  ReportState.CursorY += 2 * step;
  DrawHeadRule(11.6, DrawHeads());
  ReportState.CursorY += 2 * step;
  bool unbounded = false;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!ElementIsListed(e)) continue;
    DrawElementLine(e);
    unbounded = unbounded || HasUnboundedUtilisation(e);
    ReportState.CursorY += step;
  }
  // The words for the unbounded sign stand in the empty line under the
  // table, so that the section keeps its height.
  if (unbounded)
    DrawReportText(ReportState.Fonts.Small, 4.5, ReportState.CursorY, NoResistanceText());
  ReportState.CursorY += step;
  if (UltimateLimitStateMet())
    DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, TextTables.Message[758]);
  else
    DrawReportText(ReportState.Fonts.Bold, 4.5, ReportState.CursorY, TextTables.Message[759]);
  ReportState.CursorY += 2 * step;
  CheckPageBreak(0, 760, 761);
}
