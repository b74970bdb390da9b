#include "report/result_rows.h"

#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/report_drawing.h"
#include "report/report_state.h"

namespace {

constexpr float kListedLength = 1.0f;  // mm
constexpr double kCantileverLabelX = 4.5;
constexpr double kSpanLabelX = 5.0;

}  // namespace

bool ElementIsListed(int e) { return StaticSystem.Length[e] > kListedLength; }

std::string SupportsOfElement(int e) {
  if (e == kLeftCantilever) return "a";
  if (e == kRightCantilever) return ReportState.LastSupportLetter;
  const char left = char('a' + e - 1);
  return std::string(1, left) + ", " + char(left + 1);
}

void DrawElementLabel(int e, int leftCantileverRow, int rightCantileverRow) {
  const platform::FontHandle font = ReportState.Fonts.Normal;
  if (e == kLeftCantilever) {
    DrawReportText(font, kCantileverLabelX, ReportState.CursorY, TextTables.Message[leftCantileverRow]);
  } else if (e == kRightCantilever) {
    DrawReportText(font, kCantileverLabelX, ReportState.CursorY, TextTables.Message[rightCantileverRow]);
  } else {
    DrawReportText(font, kSpanLabelX, ReportState.CursorY, std::to_string(e));
  }
}

bool ColdDesign() { return ReportState.FireClassIndex == 0; }

bool FireDesign() { return ReportState.FireClassIndex > 0; }
