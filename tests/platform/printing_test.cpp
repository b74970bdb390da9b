#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/qt_bridge.h"
#include "support/pdf_tools.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"

namespace {

// The print dialog's answer: this PDF file, or cancelled when empty.
void AnswerPrintDialog(const std::string& pdfPath) {
  platform::PrinterChoice choice;
  choice.chosen = !pdfPath.empty();
  choice.pdfPath = pdfPath;
  test_support::InstallScriptedDialogs().Answer(choice);
}

using test_support::PdfInfo;
using test_support::PdfPageText;

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTemporaryFolder("kvt-print");
    ASSERT_FALSE(folder_.empty());
    pdf_ = (folder_ / "report.pdf").string();
    AnswerPrintDialog(pdf_);
    ASSERT_TRUE(platform::ChoosePrinter("report"));
  }
  void TearDown() override {
    platform::StopDrawing();
    platform::EndPrintJob();
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_;
  std::string pdf_;
};

TEST_F(PrintingTest, TwoPagesOfTextGoToAnA4Pdf) {
  ASSERT_TRUE(platform::StartPrintJob("Probe Decke"));
  EXPECT_NE(platform::CurrentPrinterDevice(), nullptr);
  ASSERT_TRUE(platform::StartDrawingPrinter());
  platform::DrawText(50, 50, "Seite eins");
  ASSERT_TRUE(platform::NewPrintPage());  // drawing goes on on the new page
  platform::DrawText(50, 50, "Seite zwei");
  platform::StopDrawing();  // the page and the job stay open
  ASSERT_TRUE(platform::StartDrawingPrinter());
  platform::FillBox(50, 100, 200, 20);
  EXPECT_TRUE(platform::EndPrintJob());  // also ends the drawing session
  EXPECT_FALSE(platform::DrawingActive());
  EXPECT_EQ(platform::CurrentPrinterDevice(), nullptr);

  EXPECT_EQ(PdfInfo(pdf_, "Pages"), "2");
  EXPECT_EQ(PdfInfo(pdf_, "Page size"), "595 x 842 pts (A4)");
  EXPECT_EQ(PdfInfo(pdf_, "Title"), "Probe Decke");
  const std::string first = PdfPageText(pdf_, 1);
  const std::string second = PdfPageText(pdf_, 2);
  EXPECT_NE(first.find("Seite eins"), std::string::npos) << first;
  EXPECT_EQ(first.find("Seite zwei"), std::string::npos) << first;
  EXPECT_NE(second.find("Seite zwei"), std::string::npos) << second;
}

// A4 is 210 x 297 mm, at 600 pixels per inch 4960.6 x 7015.7 pixels; the
// printable area lies inside it.
TEST_F(PrintingTest, PrintableAreaIsInsideA4At600PixelsPerInch) {
  for (bool running : {false, true}) {
    if (running) {
      ASSERT_TRUE(platform::StartPrintJob("Fläche"));
    }
    EXPECT_GT(platform::PrinterPageWidth(), 4500);
    EXPECT_LE(platform::PrinterPageWidth(), 4961);
    EXPECT_GT(platform::PrinterPageHeight(), 6500);
    EXPECT_LE(platform::PrinterPageHeight(), 7016);
  }
}

TEST_F(PrintingTest, OneJobAtATimeAndNothingWithoutAJob) {
  EXPECT_FALSE(platform::NewPrintPage());
  EXPECT_FALSE(platform::StartDrawingPrinter());
  EXPECT_FALSE(platform::EndPrintJob());
  ASSERT_TRUE(platform::StartPrintJob("eins"));
  EXPECT_FALSE(platform::StartPrintJob("zwei"));
  EXPECT_TRUE(platform::EndPrintJob());
}

TEST_F(PrintingTest, CancelledDialogKeepsTheEarlierChoice) {
  AnswerPrintDialog("");
  EXPECT_FALSE(platform::ChoosePrinter("report"));
  ASSERT_TRUE(platform::StartPrintJob("nach Abbruch"));
  EXPECT_TRUE(platform::EndPrintJob());
  EXPECT_EQ(PdfInfo(pdf_, "Pages"), "1");
}

TEST_F(PrintingTest, UnwritablePdfFailsToStart) {
  AnswerPrintDialog((folder_ / "no/such/folder/x.pdf").string());
  ASSERT_TRUE(platform::ChoosePrinter("report"));
  EXPECT_FALSE(platform::StartPrintJob("nirgends"));
  EXPECT_EQ(platform::CurrentPrinterDevice(), nullptr);
}

}  // namespace
