#include "report/report_point_loads.h"

#include <array>
#include <string>

#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "results/result_number_text.h"

namespace {

constexpr int kPointLoadsRow = 711;
constexpr int kSpanRow = 712;
constexpr int kDurationRow = 713;
constexpr int kLeftCantileverRow = 714;
constexpr int kRightCantileverRow = 715;
constexpr int kWidthNoteRow = 716;
constexpr int kFooterPrintRow = 717;
constexpr int kFooterPreviewRow = 718;

bool AnyNonZero(const std::array<float, kElementCount>& loads) {
  for (float load : loads)
    if (load != 0) return true;
  return false;
}

// Symbol with its subscript in the three blanks before the unit.
void DrawIndexedHead(double x, const std::string& symbol, const std::string& index, const std::string& unit) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  DrawIndexedText(fonts.Normal, x, ReportState.CursorY, symbol + "   " + unit, {{fonts.Index, index, symbol.size()}});
}

void DrawHeads() {
  const double y = ReportState.CursorY;
  DrawReportText(ReportState.Fonts.Normal, 4.5, y, TextTables.Message[kSpanRow]);
  DrawIndexedHead(7.0, "G", "k", "[kN]");
  DrawIndexedHead(9.5, "x", "G", "[mm]");
  DrawIndexedHead(12.0, "Q", "k", "[kN]");
  DrawIndexedHead(14.5, "x", "Q", "[mm]");
  DrawReportText(ReportState.Fonts.Normal, 17.4, y, TextTables.Message[kDurationRow]);
}

// Load in kN, its position in whole mm.
void DrawElementRow(int e) {
  const double y = ReportState.CursorY;
  DrawElementLabel(e, kLeftCantileverRow, kRightCantileverRow);
  if (LoadInput.PointDead[e] != 0) {
    DrawReportText(7.5, y, ShownNumber(LoadInput.PointDead[e] / 1000.0, 2));
    DrawReportText(10.0, y, std::to_string(platform::NearestInt(LoadInput.PointDeadPos[e])));
  }
  if (LoadInput.PointImposed[e] != 0) {
    DrawReportText(12.5, y, ShownNumber(LoadInput.PointImposed[e] / 1000.0, 2));
    DrawReportText(15.0, y, std::to_string(platform::NearestInt(LoadInput.PointImposedPos[e])));
    DrawReportText(17.5, y, ReportState.PointLoadDurationWord);
  }
}

}  // namespace

void DrawPointLoads() {
  if (!AnyNonZero(LoadInput.PointDead) && !AnyNonZero(LoadInput.PointImposed)) return;
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, TextTables.Message[kPointLoadsRow]);
  AdvanceLines(2);
  DrawHeads();
  DrawReportRule(4.4, ReportState.CursorY + 0.5, 15.1);
  AdvanceLines(2);
  ReportState.PointLoadDurationWord =
      AnyNonZero(LoadInput.PointImposed) ? platform::GetText(kMainWindow, kDurationClassCombo) : "";
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!ElementIsListed(e)) continue;
    DrawElementRow(e);
    AdvanceLines(e == kRightCantilever ? 2 : 1);
  }
  DrawReportText(ReportState.Fonts.Small, 4.5, ReportState.CursorY,
                 TextTables.Message[kWidthNoteRow] + std::to_string(platform::NearestInt(CurrentElement.WidthCm * 10)) +
                     " mm.");
  AdvanceLines(1);
  AdvanceLines(2);
  CheckPageBreak(0, kFooterPrintRow, kFooterPreviewRow);
}
