// The report and the diagram printed to PDF files, read back with poppler.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "common/window_numbers.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/windows.h"
#include "report/diagram_print.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_fonts.h"
#include "report/report_output.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using report_test::PdfPrinter;
using test_support::PdfInfo;
using test_support::PdfPageText;

class ReportPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTemporaryFolder("kvt-report");
    ASSERT_FALSE(folder_.empty());
    pdf_ = (folder_ / "Decke.pdf").string();
    ProjectState.FileTitle = "Decke.kvt";
    test_support::InstallScriptedDialogs();
    // The report reads the main window's choices: one left open by an
    // earlier test in the same process would lengthen it.
    platform::CloseWindow(kMainWindow);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::string pdf_;
};

TEST_F(ReportPdf, StartStateReportOnA4WithReadableFontSizes) {
  test_support::ScriptedDialogs().Answer(PdfPrinter(pdf_));
  PrintReport();

  // The start state's report: element, system, section values and area
  // loads on page 1; design values, the resistance check and the support
  // forces on page 2.
  EXPECT_EQ(PdfInfo(pdf_, "Pages"), "2");
  EXPECT_EQ(PdfInfo(pdf_, "Page size"), "595 x 842 pts (A4)");
  EXPECT_EQ(PdfInfo(pdf_, "Title"), "Decke.kvt");
  // At 600 dots per inch the printable height is near 29.7 cm of 236 px.
  EXPECT_NEAR(ReportState.UnitY, 7016 / 29.7, 10);
  const std::string text = PdfPageText(pdf_, 1);
  EXPECT_NE(text.find("Seite:"), std::string::npos) << text;
  EXPECT_NE(text.find("Datei: Decke.kvt"), std::string::npos) << text;
  // Normal is 0.25 x UnitY points of 1/96 inch each: about 0.25 cm x 96 / 72
  // = 3.3 mm on paper, less the whole-point truncation; point-sized at 600
  // dpi it would be 20 mm.
  bool found = false;
  for (const test_support::PdfWord& word : test_support::PdfPageWords(pdf_, 1)) {
    if (word.text != "1") continue;
    found = true;
    const double heightMm = (word.yMax - word.yMin) * 25.4 / 72;
    EXPECT_NEAR(heightMm, 3.2, 0.4);
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(test_support::ScriptedDialogs().Shown().size(), 1u);
}

// Two pages as a section ending below the break line leaves them, with a
// Greek letter on the second.
TEST_F(ReportPdf, EveryPageHasItsNumberAndFooterAndSymbolDrawsGreek) {
  test_support::ScriptedDialogs().Answer(PdfPrinter(pdf_));
  ReportState.OutputMode = kPrintMode;
  ASSERT_TRUE(platform::ChoosePrinter(ProjectState.FileTitle));
  SetPrinterUnits();
  MakeReportFonts();
  ASSERT_TRUE(BeginReportPrintJob());
  ReportState.Page = 1;
  ReportState.BreakY = 22;
  DrawPageHeader();
  ReportState.CursorY = 22.5f;
  CheckPageBreak(0, 794, 795);
  const ReportFontsRecord& fonts = ReportState.Fonts;
  DrawIndexedText(fonts.Symbol, 2.0, ReportState.CursorY, "y", {{fonts.Index, "2", 1}});
  DrawPageFooter(794, 795);
  FinishReportPrintJob();

  ASSERT_EQ(PdfInfo(pdf_, "Pages"), "2");
  ASSERT_EQ(ReportState.Page, 2);
  for (int page = 1; page <= 2; ++page) {
    const std::string text = PdfPageText(pdf_, page);
    EXPECT_NE(text.find("Seite:"), std::string::npos) << text;
    EXPECT_NE(text.find("Datei: Decke.kvt"), std::string::npos) << text;
    bool numbered = false;
    for (const test_support::PdfWord& word : test_support::PdfPageWords(pdf_, page))
      numbered = numbered || word.text == std::to_string(page);
    EXPECT_TRUE(numbered) << "page " << page;
  }
  EXPECT_NE(PdfPageText(pdf_, 2).find("ψ"), std::string::npos);
  EXPECT_EQ(PdfPageText(pdf_, 1).find("ψ"), std::string::npos);
}

struct UnwritableCase {
  const char* name;
  void (*print)();
};

class UnwritablePdf : public ReportPdf, public ::testing::WithParamInterface<UnwritableCase> {};

// The user has to learn that the file was not made.
TEST_P(UnwritablePdf, SaysTheFileCouldNotBeCreated) {
  auto& dialogs = test_support::ScriptedDialogs();
  dialogs.Answer(PdfPrinter((folder_ / "no/such/folder/Decke.pdf").string()));
  GetParam().print();
  ASSERT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_EQ(dialogs.Last().kind, test_support::BoxKind::Message);
  EXPECT_EQ(dialogs.Last().title, "Information");
  EXPECT_EQ(dialogs.Last().text, "Datei konnte nicht erstellt werden!");
  EXPECT_FALSE(platform::DrawingActive());
}

const UnwritableCase kUnwritableCases[] = {{"Report", PrintReport}, {"Diagram", PrintDiagram}};
INSTANTIATE_TEST_SUITE_P(Prints, UnwritablePdf, ::testing::ValuesIn(kUnwritableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReportPdf, RecordingAndWritablePrintsShowNoBox) {
  auto& dialogs = test_support::ScriptedDialogs();
  dialogs.Answer(PdfPrinter(pdf_));
  PrintDiagram();
  dialogs.Answer(report_test::RecordingPrinter(2100, 0));  // no printable area: a printer stays silent
  PrintDiagram();
  EXPECT_EQ(dialogs.Shown().size(), 2u);
}

TEST_F(ReportPdf, DiagramPageShowsTheCanvasInsideThePictureBox) {
  ASSERT_TRUE(platform::StartDrawingImage(kDiagramCanvas));
  platform::SetDrawColor(128, 128, 128);
  platform::FillBox(0, 0, 976, 396);
  platform::StopDrawing();
  test_support::ScriptedDialogs().Answer(PdfPrinter(pdf_));
  PrintDiagram();

  ASSERT_EQ(PdfInfo(pdf_, "Pages"), "1");
  const std::string text = PdfPageText(pdf_, 1);
  EXPECT_NE(text.find("Decke.kvt"), std::string::npos) << text;
  // At 50 dpi 1 cm is 19.7 px. The printable area lies within a few mm of
  // the sheet's edges, so the box's middle (10.55, 8.07) cm is well inside it
  // and 3 cm below it well outside.
  const test_support::GreyPage grey = test_support::RasterisePdfPage(pdf_, 1, 50);
  ASSERT_FALSE(grey.pixels.empty());
  const double pxPerCm = 50 / 2.54;
  EXPECT_NEAR(grey.At(int(10.55 * pxPerCm), int(8.07 * pxPerCm)), 128, 20);
  EXPECT_NEAR(grey.At(int(4.0 * pxPerCm), int(6.0 * pxPerCm)), 128, 20);
  EXPECT_EQ(grey.At(int(10.55 * pxPerCm), int(14.5 * pxPerCm)), 255);
}

// A picture keeps its pixels on paper: stored lossily, the edges of its
// lines and letters would print with grey specks about them.
TEST_F(ReportPdf, PicturesAreStoredWithoutLoss) {
  ASSERT_TRUE(platform::StartDrawingImage(kDiagramCanvas));
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, 976, 396);
  platform::SetDrawColor(0, 0, 0);
  for (int x = 10; x < 960; x += 7) platform::DrawLine(x, 10, 3, 370);
  platform::DrawText(100, 100, "M = 12.34 kNm");
  platform::StopDrawing();
  test_support::ScriptedDialogs().Answer(PdfPrinter(pdf_));
  PrintDiagram();

  // pdfimages lists each image with its encoding in the ninth column.
  const std::string list = test_support::CommandOutput("pdfimages -list '" + pdf_ + "'");
  ASSERT_NE(list.find("image"), std::string::npos) << list;
  EXPECT_EQ(list.find("jpeg"), std::string::npos) << list;
}

}  // namespace
