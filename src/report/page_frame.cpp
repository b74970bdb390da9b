#include "report/page_frame.h"

#include <algorithm>
#include <string>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/printing.h"
#include "platform/system.h"
#include "report/report_drawing.h"
#include "report/report_state.h"

namespace {

constexpr float kPageHeight = 29.7f;
constexpr float kFirstLineY = 3.0f;
constexpr double kFooterX = 2.0;
constexpr double kFooterY = 29.0;
// The header's rule, from 1.8 to 19.3 cm: no text on the page runs past its
// right end (the tables' own rules reach 19.5 cm).
constexpr double kRuleX = 1.8;
constexpr double kRuleLength = 17.5;
constexpr double kPageNumberX = 19.0;

// Print row in print mode, preview row in the preview: in Italian the two
// differ.
int RowOfMode(int printRow, int previewRow) { return ReportState.OutputMode == kPrintMode ? printRow : previewRow; }

const std::string& HeaderRow(int printRow) { return TextTables.Message[RowOfMode(printRow, printRow + 4)]; }

void ChooseHeaderLogo() {
  const int language = TextTables.Language;
  if (language >= 1 && language <= 4) ReportState.HeaderLogo = platform::GetImageHandle(kReportLogo[language - 1]);
}

// The next page on the target: the printer turns its page; the preview sheet
// already holds it.
void AdvancePage() {
  ++ReportState.Page;
  if (ReportState.OutputMode == kPrintMode) platform::NewPrintPage();
  DrawPageHeader();
  ReportState.CursorY = PageOffset() + kFirstLineY;
}

}  // namespace

float PageOffset() {
  return ReportState.OutputMode == kPrintMode ? 0.0f : float(ReportState.Page - 1) * kPageHeight;
}

void DrawPageHeader() {
  ChooseHeaderLogo();
  ReportState.DateText = platform::LocalDateText();
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const double top = PageOffset();
  DrawReportText(fonts.Small, 2.0, top + 1.0, HeaderRow(841));
  DrawReportText(fonts.Normal, 3.5, top + 0.95, platform::GetText(kMainWindow, kProjectNameField));
  DrawReportRule(kRuleX, top + 1.7, kRuleLength);
  DrawReportText(fonts.Small, 2.0, top + 2.0, HeaderRow(842));
  DrawReportText(fonts.Normal, 3.5, top + 1.95, ReportState.DateText);
  DrawReportText(6.0, top + 1.95, TextTables.Message[RowOfMode(959, 960)] + AppState.Version);
  DrawReportText(fonts.Small, 14.0, top + 2.0, HeaderRow(843));
  // Half a centimetre right of 15 cm, clear of the longest label
  // ("Posizione:") also in the preview's small screen fonts, which run wider.
  DrawReportText(fonts.Normal, 15.5, top + 1.95, platform::GetText(kMainWindow, kPositionField));
  DrawReportText(fonts.Small, 17.8, top + 2.0, HeaderRow(844));
  // A page number of two digits and more ends at the rule's end.
  const std::string page = std::to_string(ReportState.Page);
  DrawReportText(fonts.Normal, WithinHeaderRule(kPageNumberX, ReportTextWidth(fonts.Normal, page)), top + 1.95, page);
  // Right edge at 19.3 cm, like the rule.
  DrawReportPicture(ReportState.HeaderLogo, 14.8967, top + 0.5, 4.4033, 0.88);
}

double WithinHeaderRule(double x, double width) { return std::min(x, kRuleX + kRuleLength - width); }

void DrawPageFooter(int printRow, int previewRow) {
  DrawReportText(ReportState.Fonts.Small, kFooterX, PageOffset() + kFooterY,
                 TextTables.Message[RowOfMode(printRow, previewRow)] + ProjectState.FileTitle);
}

void AdvanceLines(float lines) { ReportState.CursorY += lines * ReportState.LineStep; }

void BreakPage(int printRow, int previewRow) {
  DrawPageFooter(printRow, previewRow);
  AdvancePage();
}

void CheckPageBreak(float offset, int printRow, int previewRow) {
  if (ReportState.CursorY < float(ReportState.BreakY) + PageOffset() + offset) return;
  BreakPage(printRow, previewRow);
}

bool ReachesBreakLine(std::initializer_list<float> lines) {
  float y = ReportState.CursorY;
  for (float step : lines) y += step * ReportState.LineStep;
  return y >= float(ReportState.BreakY) + PageOffset();
}

void StartNewPage() { AdvancePage(); }
