// Helpers for the report's tests: print dialog answers and the texts of a
// recorded page.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/report_fonts.h"
#include "report/report_output.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "support/scripted_dialogs.h"

namespace report_test {

// The PDF printer's page, 21 x 29.7 cm at 600 dpi, in px: a recording of
// this size lays the report out as the PDF prints it, its fonts hinted at
// the same pixel sizes.
constexpr int kPdfWidth = 4961;
constexpr int kPdfHeight = 7016;
// Its px per cm, across and down, as the report's units take them.
constexpr double kPdfPxPerCmX = kPdfWidth / 21.0;
constexpr double kPdfPxPerCmY = kPdfHeight / 29.7;

inline platform::PrinterChoice RecordingPrinter(int width, int height) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.recordingWidth = width;
  choice.recordingHeight = height;
  return choice;
}

inline platform::PrinterChoice PdfPrinter(const std::string& path) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.pdfPath = path;
  return choice;
}

// The short or the long report, as its option chooses it, printed on the
// printer chosen.
inline void PrintReportOn(int reportOption, const platform::PrinterChoice& printer) {
  platform::SetState(kMainWindow, kShortReportOption, reportOption == kShortReportOption);
  platform::SetState(kMainWindow, kLongReportOption, reportOption == kLongReportOption);
  test_support::ScriptedDialogs().Answer(printer);
  PrintReport();
}

// The first text of the page that reads `text`; null when there is none.
inline const platform::RecordedText* FindText(const platform::RecordedPage& page, const std::string& text) {
  for (const platform::RecordedText& shown : page.texts)
    if (shown.text == text) return &shown;
  return nullptr;
}

// A report begun on page 1 of the 2100 x 2970 px recording printer (100 px
// per cm), as the body begins it, the cursor at `cursorY` cm.
inline void BeginRecordedReport(float cursorY = 3.0f) {
  test_support::ScriptedDialogs().Answer(RecordingPrinter(2100, 2970));
  ReportState.OutputMode = kPrintMode;
  ASSERT_TRUE(platform::ChoosePrinter(ProjectState.FileTitle));
  SetPrinterUnits();
  MakeReportFonts();
  ASSERT_TRUE(BeginReportPrintJob());
  platform::SetTextBackground(true);
  ReportState.Page = 1;
  ReportState.LineStep = 0.4f;
  ReportState.BreakY = 22;
  ReportState.CursorY = cursorY;
}

}  // namespace report_test
