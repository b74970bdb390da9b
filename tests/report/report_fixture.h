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
#include "platform/text.h"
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
// Its px per cm, across and down, held in float as the report's units hold
// them: 10.5 cm across is 2480.50003 px there, which rounds to 2481.
constexpr double kPdfPxPerCmX = float(kPdfWidth / 21.0);
constexpr double kPdfPxPerCmY = float(kPdfHeight / double(29.7f));
// Pixel heights of the report's fonts there: whole points of the px per cm
// down times 0.25, 0.2 and 0.25 x 0.65 (59, 47 and 38 points), at 96 px per
// 72 points.
constexpr int kNormalPx = 79;
constexpr int kSmallPx = 63;
constexpr int kIndexPx = 51;

// The pixel column and row of a position x, y cm on that page.
inline int Px(double cm) { return platform::NearestInt(cm * kPdfPxPerCmX); }
inline int PxDown(double cm) { return platform::NearestInt(cm * kPdfPxPerCmY); }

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

// A report begun on page 1 of the recording printer at the PDF printer's
// size (or at `width` x `height` px), as the body begins it, the cursor at
// `cursorY` cm.
inline void BeginRecordedReport(float cursorY = 3.0f, int width = kPdfWidth, int height = kPdfHeight) {
  test_support::ScriptedDialogs().Answer(RecordingPrinter(width, height));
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
