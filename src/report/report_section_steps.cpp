#include "report/report_section_steps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "report/formula_line.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "report/result_rows.h"

namespace {

struct ResistanceHead {
  double x;
  const char* symbol;
  const char* unit;
};

constexpr ResistanceHead kResistanceHeads[] = {
    {9.5, "+M", "[kNm]"}, {12.0, "-M", "[kNm]"}, {14.8, "V", "[kN]"}};

}  // namespace

double DrawResistanceHeads() {
  if (ReportState.FireClassIndex < 0) return 0;
  // The blanks between symbol and unit keep room for the subscript.
  const std::string blanks = FireDesign() ? "      " : "    ";
  const std::string index = FireDesign() ? "fi,Rk" : "Rk";
  std::vector<FormulaText> heads;
  for (const ResistanceHead& head : kResistanceHeads)
    heads.push_back({ReportState.Fonts.Normal, head.x, head.symbol + blanks + head.unit,
                     {{ReportState.Fonts.Index, index, std::string(head.symbol).size()}}});
  return DrawFormulaTexts(ReportState.CursorY, heads);
}

void DrawHeadRule(double length, double headsEnd) {
  constexpr double kHeadRuleX = 4.4;
  constexpr double kOverhang = 0.1;  // the heads start at 4.5 cm
  DrawReportRule(kHeadRuleX, ReportState.CursorY + 0.5, std::max(length, headsEnd + kOverhang - kHeadRuleX));
}
