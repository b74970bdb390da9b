#include "report/result_rows.h"

#include <string>

#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/report_drawing.h"
#include "report/report_state.h"

namespace {

constexpr float kListedLength = 1.0f;  // mm
constexpr double kCantileverLabelX = 4.5;
constexpr double kSpanLabelX = 5.0;

struct ElementLabel {
  double x;
  std::string text;
};

ElementLabel ElementLabelOf(int e, int leftCantileverRow, int rightCantileverRow) {
  if (e == kLeftCantilever) return {kCantileverLabelX, TextTables.Message[leftCantileverRow]};
  if (e == kRightCantilever) return {kCantileverLabelX, TextTables.Message[rightCantileverRow]};
  return {kSpanLabelX, std::to_string(e)};
}

}  // namespace

bool ElementIsListed(int e) { return StaticSystem.Length[e] > kListedLength; }

std::string SupportsOfElement(int e) {
  if (e == kLeftCantilever) return "a";
  if (e == kRightCantilever) return ReportState.LastSupportLetter;
  const char left = char('a' + e - 1);
  return std::string(1, left) + ", " + char(left + 1);
}

void DrawElementLabel(int e, int leftCantileverRow, int rightCantileverRow) {
  const ElementLabel label = ElementLabelOf(e, leftCantileverRow, rightCantileverRow);
  DrawReportText(ReportState.Fonts.Normal, label.x, ReportState.CursorY, label.text);
}

double ElementLabelEnd(int e, int leftCantileverRow, int rightCantileverRow) {
  const ElementLabel label = ElementLabelOf(e, leftCantileverRow, rightCantileverRow);
  return label.x + ReportTextWidth(ReportState.Fonts.Normal, label.text);
}

bool ColdDesign() { return ReportState.FireClassIndex == 0; }

bool FireDesign() { return ReportState.FireClassIndex > 0; }
