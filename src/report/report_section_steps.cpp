#include "report/report_section_steps.h"

#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/report_drawing.h"
#include "report/report_state.h"

namespace {

struct ResistanceHead {
  double x;
  const char* symbol;
  const char* unit;
};

constexpr ResistanceHead kResistanceHeads[] = {
    {9.5, "+M", "[kNm]"}, {12.0, "-M", "[kNm]"}, {14.8, "V", "[kN]"}};

// Fire design: the heads' extra blanks and the fire subscript.
bool ReportInFireDesign() { return ReportState.FireClassIndex > 0; }

}  // namespace

void AdvanceReportLines(float lines) { ReportState.CursorY += lines * ReportState.LineStep; }

bool IsReportedElement(int e) { return StaticSystem.Length[e] > 1.0f; }

void DrawElementLabel(int e, int leftCantileverRow, int rightCantileverRow) {
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  const double y = ReportState.CursorY;
  if (e == kLeftCantilever)
    DrawReportText(normal, 4.5, y, TextTables.Message[leftCantileverRow]);
  else if (e == kRightCantilever)
    DrawReportText(normal, 4.5, y, TextTables.Message[rightCantileverRow]);
  else
    DrawReportText(normal, 5.0, y, std::to_string(e));
}

void DrawResistanceHeads() {
  if (ReportState.FireClassIndex < 0) return;
  // The blanks between symbol and unit keep room for the subscript.
  const std::string blanks = ReportInFireDesign() ? "      " : "    ";
  const std::string index = ReportInFireDesign() ? "fi,Rk" : "Rk";
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  const double y = ReportState.CursorY;
  for (const ResistanceHead& head : kResistanceHeads)
    DrawReportText(normal, head.x, y, head.symbol + blanks + head.unit);
  for (const ResistanceHead& head : kResistanceHeads)
    DrawFormulaLine(y, {PieceAfter(ReportState.Fonts.Index, index, head.x, kIndexGap, {{normal, head.symbol}},
                                   kIndexOffset)});
}

std::string ReportDecimal(double value) { return platform::FormatFixed(value, 2); }
