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
#include "report/page_room.h"

namespace {

constexpr float kPageHeight = 29.7f;
constexpr float kFirstLineY = 3.0f;
constexpr double kFooterX = 2.0;
constexpr double kFooterY = 29.0;
constexpr double kPageNumberX = 19.0;
constexpr double kLogoX = 14.8967;
// Between a header label and its value, and between a value and whatever
// follows it on its line.
constexpr double kLabelGap = 0.15;
constexpr double kFieldGap = 0.3;
// The labels (Small) stand this much lower than the values (Normal).
constexpr double kSmallTextDrop = 0.05;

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

// A header value in the Normal font at (x, y), or in the Small one when the
// Normal would run past `end` (cm), where the next field or the logo begins;
// a Small text stands as much lower as the labels do, on the same base line.
void DrawHeaderValue(double x, double y, const std::string& text, double end) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  if (x + ReportTextWidth(fonts.Normal, text) <= end)
    DrawReportText(fonts.Normal, x, y, text);
  else
    DrawReportText(fonts.Small, x, y + kSmallTextDrop, text);
}

// Date, program, position and page number. Each field keeps its room: from
// the right, the page number, its label, the position and its label stand at
// their places or further left, each ending before the next begins; the
// program's name then gives way, to the left as far as the date allows, and
// in the Small font when it still would run into the position's label. The
// header leaves the Normal font selected, with the page number.
void DrawSecondHeaderLine(double top) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const double y = top + 1.95;
  const double labelY = top + 2.0;
  const std::string page = std::to_string(ReportState.Page);
  const double pageX = WithinFrame(kPageNumberX, ReportTextWidth(fonts.Normal, page));
  const std::string& pageLabel = HeaderRow(844);
  const double pageLabelX = std::min(17.8, pageX - kLabelGap - ReportTextWidth(fonts.Small, pageLabel));
  const std::string position = platform::GetText(kMainWindow, kPositionField);
  // Half a centimetre right of 15 cm, clear of the longest label
  // ("Posizione:") also in the preview's small screen fonts, which run wider.
  const double positionX = std::min(15.5, pageLabelX - kFieldGap - ReportTextWidth(fonts.Normal, position));
  const std::string& positionLabel = HeaderRow(843);
  const double positionLabelX = std::min(14.0, positionX - kLabelGap - ReportTextWidth(fonts.Small, positionLabel));

  DrawReportText(fonts.Small, 2.0, labelY, HeaderRow(842));
  DrawReportText(fonts.Normal, 3.5, y, ReportState.DateText);
  const double dateEnd = 3.5 + ReportTextWidth(fonts.Normal, ReportState.DateText) + kFieldGap;
  const std::string program = TextTables.Message[RowOfMode(959, 960)] + AppState.Version;
  const double programEnd = positionLabelX - kFieldGap;
  const double programX = std::max(dateEnd, std::min(6.0, programEnd - ReportTextWidth(fonts.Normal, program)));
  DrawHeaderValue(programX, y, program, programEnd);

  DrawReportText(fonts.Small, positionLabelX, labelY, positionLabel);
  DrawReportText(fonts.Normal, positionX, y, position);
  DrawReportText(fonts.Small, pageLabelX, labelY, pageLabel);
  DrawReportText(fonts.Normal, pageX, y, page);
}

}  // namespace

float PageOffset() {
  return ReportState.OutputMode == kPrintMode ? 0.0f : float(ReportState.Page - 1) * kPageHeight;
}

void DrawPageHeader() {
  ChooseHeaderLogo();
  ReportState.DateText = platform::LocalDateText();
  const double top = PageOffset();
  DrawReportText(ReportState.Fonts.Small, 2.0, top + 1.0, HeaderRow(841));
  DrawHeaderValue(3.5, top + 0.95, platform::GetText(kMainWindow, kProjectNameField), kLogoX - kFieldGap);
  DrawReportRule(kFrameLeft, top + 1.7, kFrameRight - kFrameLeft);
  DrawSecondHeaderLine(top);
  // Right edge at 19.3 cm, like the rule.
  DrawReportPicture(ReportState.HeaderLogo, kLogoX, top + 0.5, 4.4033, 0.88);
}

void DrawPageFooter(int printRow, int previewRow) {
  const platform::FontHandle small = ReportState.Fonts.Small;
  DrawReportText(small, kFooterX, PageOffset() + kFooterY,
                 NameWithin(small, TextTables.Message[RowOfMode(printRow, previewRow)], ProjectState.FileTitle,
                            kFrameRight - kFooterX));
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

bool ReachesBreakLine(const std::vector<float>& lines) {
  float y = ReportState.CursorY;
  for (float step : lines) y += step * ReportState.LineStep;
  return y >= float(ReportState.BreakY) + PageOffset();
}

void StartNewPage() { AdvancePage(); }
