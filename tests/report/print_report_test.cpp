// PrintReport and DrawReport on the recording printer: the dialog, the job,
// the units and the frame of the report body.
#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/printing.h"
#include "platform/recording.h"
#include "report/report_body.h"
#include "report/report_fonts.h"
#include "report/report_output.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/main_window_test.h"
#include "support/user_actions.h"

namespace {

using platform::LastRecording;
using report_test::FindText;
using test_support::BoxKind;

class PrintReportTest : public test_support::MainWindowTest {};

TEST_F(PrintReportTest, CancelledDialogStartsNothingAndKeepsUnitsAndFonts) {
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = 29.5f;
  ReportState.UnitY = 29.5f;
  MakeReportFonts();
  const ReportFontsRecord fonts = ReportState.Fonts;
  platform::StartDrawingRecording(10, 10);  // a recording that a job would replace
  platform::StopDrawing();

  PrintReport();  // the empty script cancels the dialog

  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Shown()[0].kind, BoxKind::Print);
  EXPECT_EQ(ReportState.OutputMode, kPrintMode);
  EXPECT_EQ(ReportState.UnitX, 29.5f);
  EXPECT_EQ(ReportState.UnitY, 29.5f);
  EXPECT_EQ(ReportState.Fonts.Normal, fonts.Normal);
  EXPECT_EQ(ReportState.Fonts.Heading, fonts.Heading);
  EXPECT_TRUE(platform::FontHandleValid(fonts.Normal));
  EXPECT_EQ(LastRecording().width, 10);
  EXPECT_FALSE(platform::DrawingActive());
}

TEST_F(PrintReportTest, PrintsOnePageWithUnitsOfItsOwnPerDirection) {
  ProjectState.FileTitle = "Decke.kvt";
  platform::SetText(kMainWindow, kProjectNameField, "Haus Berger");
  dialogs_->Answer(report_test::RecordingPrinter(2100, 3000));
  PrintReport();

  EXPECT_EQ(dialogs_->Last().kind, BoxKind::Print);
  EXPECT_EQ(dialogs_->Last().preset, "Decke.kvt");  // the job's name, proposed for print to file
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(ReportState.UnitX, 100.0f);
  EXPECT_FLOAT_EQ(ReportState.UnitY, 3000 / 29.7f);  // 101.01
  EXPECT_EQ(ReportState.LineStep, 0.4f);
  EXPECT_EQ(ReportState.BreakY, 22);
  EXPECT_FALSE(platform::DrawingActive());  // the job has ended

  ASSERT_EQ(LastRecording().pages.size(), size_t(ReportState.Page));
  const platform::RecordedPage& page = LastRecording().pages[0];
  const platform::RecordedText* first = FindText(page, "Element:");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->y, 303);  // the body begins at 3.0 cm x 101.01
  const platform::RecordedText* project = FindText(page, "Haus Berger");
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->x, 350);  // 3.5 cm x 100
  EXPECT_EQ(project->y, 96);   // 0.95 cm x 101.01 = 95.96
  const platform::RecordedText* footer = FindText(page, "Datei: Decke.kvt");
  ASSERT_NE(footer, nullptr);
  EXPECT_EQ(footer->x, 200);
  EXPECT_EQ(footer->y, 2929);  // 29 cm x 101.01 = 2929.3
}

TEST_F(PrintReportTest, TheToolBarsPrintButtonAsksForThePrinter) {
  platform::EnableToolBarButton(kMainWindow, kMainToolBar, kPrintReportButton, true);
  test_support::ClickToolBarButton(kMainWindow, kMainToolBar, kPrintReportButton);
  test_support::PumpEvents(RunEventPass);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().kind, BoxKind::Print);
}

TEST_F(PrintReportTest, FireClassIsRecordedFromTheCombo) {
  platform::AddItem(kMainWindow, kFireClassCombo, "R-30");
  platform::SetState(kMainWindow, kFireClassCombo, 1);
  dialogs_->Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
  PrintReport();
  EXPECT_EQ(ReportState.FireClassIndex, 1);
}

TEST_F(PrintReportTest, ASecondPrintAsksAgainAndGoesWhereThatDialogSays) {
  dialogs_->Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
  PrintReport();
  dialogs_->Answer(report_test::RecordingPrinter(1050, 1485));
  PrintReport();
  EXPECT_EQ(dialogs_->Shown().size(), 2u);
  EXPECT_EQ(LastRecording().width, 1050);
  EXPECT_EQ(ReportState.UnitX, 50.0f);
}

TEST_F(PrintReportTest, PreviewModeMakesTheFontsOnlyWithoutDialogOrJob) {
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = 59.0476189f;
  ReportState.UnitY = 59.0572395f;
  ASSERT_TRUE(platform::StartDrawingRecording(1240, 1754));
  DrawReport();
  platform::StopDrawing();
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_TRUE(LastRecording().pages.at(0).texts.empty());
  EXPECT_EQ(platform::FontPixelHeightOf(ReportState.Fonts.Normal), platform::FontPixelHeight(14));
}

TEST_F(PrintReportTest, PreviewBodyDrawsThePreviewFormAndKeepsDrawing) {
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = 100;
  ReportState.UnitY = 100;
  DrawReport();
  ASSERT_TRUE(platform::StartDrawingRecording(2100, 5 * 2970));
  DrawReportBody();
  EXPECT_TRUE(platform::DrawingActive());  // the caller ends drawing
  platform::StopDrawing();
  const platform::RecordedPage& sheet = LastRecording().pages.at(0);
  ASSERT_NE(FindText(sheet, "Projekt:"), nullptr);
  EXPECT_NE(FindText(sheet, "Datei: neu"), nullptr);
  EXPECT_EQ(FindText(sheet, "Datei: neu")->y, 2900);
  // The last footer stands on the page the body ended on.
  EXPECT_EQ(sheet.texts.back().text, "Datei: neu");
  EXPECT_EQ(sheet.texts.back().y, (ReportState.Page - 1) * 2970 + 2900);
}

TEST_F(PrintReportTest, EndShortReportTellsWhetherTheLongReportFollows) {
  ReportState.OutputMode = kPreviewMode;
  ReportState.UnitX = ReportState.UnitY = 100;
  MakeReportFonts();
  ReportState.Page = 1;
  for (int longReport : {0, 1}) {
    platform::SetState(kMainWindow, kLongReportOption, longReport);
    ASSERT_TRUE(platform::StartDrawingRecording(2100, 2970));
    EXPECT_EQ(EndShortReport(), longReport == 1);
    platform::StopDrawing();
    ASSERT_EQ(LastRecording().pages.at(0).texts.size(), 1u);  // the footer, no new page
    EXPECT_EQ(LastRecording().pages[0].texts[0].text, "Datei: neu");
  }
}

}  // namespace
