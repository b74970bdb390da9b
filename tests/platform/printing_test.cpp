#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/printing.h"
#include "platform/qt_bridge.h"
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

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[512];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// The value of one "Name:   value" line of pdfinfo's report.
std::string PdfInfo(const std::string& pdf, const std::string& field) {
  const std::string info = "\n" + CommandOutput("pdfinfo '" + pdf + "'");
  const size_t at = info.find("\n" + field + ":");
  if (at == std::string::npos) return "";
  const size_t value = info.find_first_not_of(' ', at + field.size() + 2);
  if (value == std::string::npos) return "";
  return info.substr(value, info.find('\n', value) - value);
}

class PrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTemporaryFolder("kvt-print");
    ASSERT_FALSE(folder_.empty());
    pdf_ = (folder_ / "report.pdf").string();
    AnswerPrintDialog(pdf_);
    ASSERT_TRUE(platform::ChoosePrinter());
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
  const std::string first = CommandOutput("pdftotext -f 1 -l 1 '" + pdf_ + "' -");
  const std::string second = CommandOutput("pdftotext -f 2 -l 2 '" + pdf_ + "' -");
  EXPECT_NE(first.find("Seite eins"), std::string::npos) << first;
  EXPECT_EQ(first.find("Seite zwei"), std::string::npos) << first;
  EXPECT_NE(second.find("Seite zwei"), std::string::npos) << second;
}

// A4 is 210 x 297 mm, at 96 pixels per inch 793.7 x 1122.5 pixels; the
// printable area lies inside it.
TEST_F(PrintingTest, PrintableAreaIsInsideA4At96PixelsPerInch) {
  for (bool running : {false, true}) {
    if (running) {
      ASSERT_TRUE(platform::StartPrintJob("Fläche"));
    }
    EXPECT_GT(platform::PrinterPageWidth(), 700);
    EXPECT_LE(platform::PrinterPageWidth(), 794);
    EXPECT_GT(platform::PrinterPageHeight(), 1000);
    EXPECT_LE(platform::PrinterPageHeight(), 1123);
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
  EXPECT_FALSE(platform::ChoosePrinter());
  ASSERT_TRUE(platform::StartPrintJob("nach Abbruch"));
  EXPECT_TRUE(platform::EndPrintJob());
  EXPECT_EQ(PdfInfo(pdf_, "Pages"), "1");
}

TEST_F(PrintingTest, UnwritablePdfFailsToStart) {
  AnswerPrintDialog((folder_ / "no/such/folder/x.pdf").string());
  ASSERT_TRUE(platform::ChoosePrinter());
  EXPECT_FALSE(platform::StartPrintJob("nirgends"));
  EXPECT_EQ(platform::CurrentPrinterDevice(), nullptr);
}

}  // namespace
