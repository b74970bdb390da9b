// The report and the diagram printed to PDF files, read back with poppler.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/app_state.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "platform/drawing.h"
#include "platform/printing.h"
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
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  std::string pdf_;
};

TEST_F(ReportPdf, OnePageReportOnA4WithReadableFontSizes) {
  test_support::ScriptedDialogs().Answer(PdfPrinter(pdf_));
  PrintReport();

  EXPECT_EQ(PdfInfo(pdf_, "Pages"), std::to_string(ReportState.Page));
  EXPECT_EQ(PdfInfo(pdf_, "Page size"), "595 x 842 pts (A4)");
  EXPECT_EQ(PdfInfo(pdf_, "Title"), "Decke.kvt");
  // At 600 dots per inch the printable height is near 29.7 cm of 236 px.
  EXPECT_NEAR(ReportState.UnitY, 7016 / 29.7, 10);
  const std::string text = PdfPageText(pdf_, 1);
  EXPECT_NE(text.find("Seite:"), std::string::npos) << text;
  EXPECT_NE(text.find("Datei: Decke.kvt"), std::string::npos) << text;
  // The page number in Normal: 0.25 * UnitY points of 1/96 inch make a
  // character cell of about 0.25 * 2.54 * 96 / 72 = 0.85 cm of the page
  // height... in page units: 0.25 cm * 96 / 72 = 3.3 mm minus rounding.
  bool found = false;
  for (const test_support::PdfWord& word : test_support::PdfPageWords(pdf_, 1)) {
    if (word.text != "1") continue;
    found = true;
    const double heightMm = (word.yMax - word.yMin) * 25.4 / 72;
    EXPECT_NEAR(heightMm, 3.2, 0.4);
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(test_support::ScriptedDialogs().Shown().size() == 1);
}

}  // namespace
