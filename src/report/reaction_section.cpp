#include "report/reaction_section.h"

#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "catalogue/current_element.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/drawing.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "results/result_number_text.h"

namespace {

// The section ends nearer the foot of the page than the others.
constexpr float kBreakOffset = 4.0f;  // cm

struct ReactionHead {
  double x;
  int row;
  const char* index;
  int prefixRow;  // the head's words before its blanks
};

const ReactionHead kHeads[] = {
    {6.1, 786, "k", 790}, {8.9, 787, "k", 791}, {11.7, 788, "max,k", 792}, {14.6, 789, "min,k", 793}};

// N on the strip to kN per metre of width.
std::string PerMetre(float reaction) {
  return ShownNumber(double(reaction) / 1000 / CurrentElement.WidthCm * 100, 2);
}

// The supports a .. the (n + 1)-th letter; the last one reads index 6
// whatever the span count.
int SupportCount() {
  for (int n = kFirstSpan; n <= kLastSpan; ++n)
    if (StaticSystem.SpanCount == float(n)) return n + 1;
  return 0;
}

void DrawSupportLine(char letter, int i) {
  const ReactionResultsRecord& r = ReactionResults;
  const float y = ReportState.CursorY;
  DrawReportText(5.0, y, std::string(1, letter));
  DrawReportText(6.6, y, PerMetre(r.Permanent[i]));
  DrawReportText(9.4, y, PerMetre(r.Snow[i]));
  DrawReportText(12.2, y, PerMetre(r.LiveMax[i]));
  DrawReportText(15.2, y, PerMetre(r.LiveMin[i]));
}

}  // namespace

void DrawReactionSection() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const float step = ReportState.LineStep;
  DrawReportText(fonts.Heading, 2.0, ReportState.CursorY, message[784]);
  ReportState.CursorY += 2 * step;
  DrawReportText(fonts.Normal, 4.5, ReportState.CursorY, message[785]);
  std::vector<FormulaText> heads;
  for (const ReactionHead& h : kHeads)
    heads.push_back({fonts.Normal, h.x, message[h.row], {{fonts.Index, h.index, message[h.prefixRow].size()}}});
  const double headsEnd = DrawFormulaTexts(ReportState.CursorY, heads);
  DrawHeadRule(12.5, headsEnd);
  ReportState.CursorY += 2 * step;
  platform::SetDrawFont(fonts.Normal);
  const int supports = SupportCount();
  for (int s = 0; s < supports; ++s) {
    const bool last = s == supports - 1;
    DrawSupportLine(char('a' + s), last ? kLastSupport : kFirstSupport + s);
    ReportState.CursorY += step;
  }
  ReportState.CursorY += 2 * step;
  CheckPageBreak(kBreakOffset, 794, 795);
}
