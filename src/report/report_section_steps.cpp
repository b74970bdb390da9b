#include "report/report_section_steps.h"

#include <string>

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

void DrawResistanceHeads() {
  if (ReportState.FireClassIndex < 0) return;
  // The blanks between symbol and unit keep room for the subscript.
  const std::string blanks = FireDesign() ? "      " : "    ";
  const std::string index = FireDesign() ? "fi,Rk" : "Rk";
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  const double y = ReportState.CursorY;
  for (const ResistanceHead& head : kResistanceHeads)
    DrawReportText(normal, head.x, y, head.symbol + blanks + head.unit);
  for (const ResistanceHead& head : kResistanceHeads)
    DrawFormulaLine(y, {PieceAfter(ReportState.Fonts.Index, index, head.x, kIndexGap, {{normal, head.symbol}},
                                   kIndexOffset)});
}
