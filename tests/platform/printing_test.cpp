#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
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

// An opaque text hides what lies under it on paper, also what an earlier
// session drew on the page; on a new page it covers nothing.
TEST_F(PrintingTest, OpaqueTextHidesWhatThePageHoldsUnderIt) {
  ASSERT_TRUE(platform::StartPrintJob("Hintergrund"));
  ASSERT_TRUE(platform::StartDrawingPrinter());
  platform::FillBox(1000, 1000, 1600, 400);
  platform::StopDrawing();
  ASSERT_TRUE(platform::StartDrawingPrinter());
  platform::SetDrawFont(platform::LoadFont(947, "Tahoma", 200));
  platform::SetTextBackground(true);
  platform::DrawText(1100, 1100, "Wand");
  ASSERT_TRUE(platform::NewPrintPage());
  platform::DrawText(1100, 1100, "Wand");
  ASSERT_TRUE(platform::EndPrintJob());

  // At 150 pixels per inch a page pixel is 4 of the printer's, counted from
  // the printable area's corner: found as the fill's.
  const test_support::GreyPage first = test_support::RasterisePdfPage(pdf_, 1, 150);
  ASSERT_FALSE(first.pixels.empty());
  int fillLeft = -1, fillTop = -1;
  for (int y = 0; y < first.height && fillTop < 0; ++y)
    for (int x = 0; x < first.width && fillTop < 0; ++x)
      if (first.At(x, y) < 128) fillLeft = x, fillTop = y;
  ASSERT_GE(fillTop, 0);
  EXPECT_LT(first.At(fillLeft + 3, fillTop + 3), 40);           // the fill
  EXPECT_LT(first.At(fillLeft + 1500 / 4, fillTop + 200 / 4), 40);  // beside the text
  EXPECT_EQ(first.At(fillLeft + 104 / 4, fillTop + 104 / 4), 255);  // the text's cell, above its letters
  const test_support::GreyPage second = test_support::RasterisePdfPage(pdf_, 2, 150);
  EXPECT_EQ(second.At(fillLeft + 3, fillTop + 3), 255);
  EXPECT_NE(PdfPageText(pdf_, 2).find("Wand"), std::string::npos);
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
