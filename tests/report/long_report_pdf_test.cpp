// The whole report of a three-part section printed to a PDF file and read
// back with poppler: the long part's slots in order, the Greek letters, the
// page count.
#include <filesystem>
#include <string>

#include "long_report_fixture.h"
#include "long_report_sections.h"
#include "report/report_output.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace long_report_test {
namespace {

TEST_F(LongReportTest, ThreePartReportAsPdf) {
  const std::filesystem::path folder = test_support::MakeTemporaryFolder("kvt-long-report");
  ASSERT_FALSE(folder.empty());
  const std::string pdf = (folder / "Decke.pdf").string();
  SetThreePartValues();
  StaticSystem.SpanCount = 2.0f;
  platform::SetState(kMainWindow, kSpanCountCombo, 1);
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  SetSlotLengths({{1, 4000}, {2, 4500}, {7, 4000}, {8, 4500}});
  test_support::ScriptedDialogs().Answer(report_test::PdfPrinter(pdf));
  PrintReport();

  // The short report's four pages, then the long part's eleven: a page
  // lost or added to the file, or a part printed twice, changes the count.
  constexpr int kPages = 15;
  ASSERT_EQ(test_support::PdfInfo(pdf, "Pages"), std::to_string(kPages));
  std::string text;
  for (int page = 1; page <= kPages; ++page) text += test_support::PdfPageText(pdf, page);
  std::size_t at = 0;
  for (const char* heading :
       {"1. Feld", "2. Feld", "1. Feld für Schwingungsnachweis", "2. Feld für Schwingungsnachweis"}) {
    const std::size_t found = text.find(heading, at);
    ASSERT_NE(found, std::string::npos) << heading;
    at = found + 1;
  }
  for (const char* greek : {"σ", "τ", "γ"}) EXPECT_NE(text.find(greek), std::string::npos) << greek;
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace long_report_test
