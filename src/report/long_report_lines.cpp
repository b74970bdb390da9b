#include "report/long_report_lines.h"

#include <limits>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/page_room.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "results/result_number_text.h"

namespace {

constexpr int kFooterPrintRow = 664;
constexpr int kFooterPreviewRow = 665;

}  // namespace

const std::string& MessageText(int row) { return TextTables.Message[row]; }

void LongReportPageBreak() { LongReportPageBreakBefore({}); }

void LongReportPageBreakBefore(const std::vector<float>& lines) {
  if (!ReachesBreakLine(lines)) return;
  if (ReportState.FooterPage == ReportState.Page)
    StartNewPage();
  else
    BreakPage(kFooterPrintRow, kFooterPreviewRow);
}

void LongReportFooter(int printRow, int previewRow) {
  if (ReportState.FooterPage == ReportState.Page) return;
  DrawPageFooter(printRow, previewRow);
  ReportState.FooterPage = ReportState.Page;
}

void DrawValueLine(double labelX, const std::string& label, double valueX, const std::string& value,
                   std::size_t symbolLength, const std::string& index, const std::string& exponent,
                   float advance) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const double y = ReportState.CursorY;
  DrawReportText(f.Normal, labelX, y, label);
  std::vector<TextIndex> indices;
  if (!index.empty()) indices.push_back({f.Index, index, symbolLength});
  if (!exponent.empty()) indices.push_back(Exponent(exponent, value.size()));
  DrawIndexedText(f.Normal, valueX, y, value, indices);
  AdvanceLines(advance);
}

double Quotient(double strength, double stress) {
  if (stress != 0) return strength / stress;
  return strength < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

void DrawGoverningLine(const std::string& symbol, double value, const std::string& unit) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const double y = ReportState.CursorY;
  const std::string label = MessageText(1051);
  DrawReportText(f.Heading, 4.5, y, label);
  // Underlined before and after the index, not under it; at 16 cm, or
  // further left where the value would run past the frame, clear of the
  // label.
  const std::string head = "-> " + symbol;
  const std::string tail = " = " + ShownNumber(value, 2) + unit;
  const auto line = [&](double x) {
    return std::vector<FormulaText>{{f.Heading, x, head, {{f.Index, "Rk", head.size()}}},
                                    TextAfterLine(f.Heading, kIndexGap, tail)};
  };
  DrawFormulaTexts(y, line(PlaceText(16.0, FormulaTextsEnd(line(0)), 4.5 + ReportTextWidth(f.Heading, label), kFrameRight)));
  AdvanceLines(2);
}

void DrawSupportNote(int firstRow) {
  const bool singleSpanOnly = platform::GetState(kMainWindow, kSpanCountCombo) == 0 &&
                              platform::GetState(kMainWindow, kLeftCantileverCheck) == 0 &&
                              platform::GetState(kMainWindow, kRightCantileverCheck) == 0;
  if (singleSpanOnly) return;
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(firstRow));
  AdvanceLines(1.5);
  DrawReportText(4.5, ReportState.CursorY, MessageText(firstRow + 1));
  AdvanceLines(1.5);
  DrawReportText(4.5, ReportState.CursorY, MessageText(firstRow + 2));
  AdvanceLines(2);
}

std::string Numbered(int row, int number) { return MessageText(row) + " " + std::to_string(number); }
