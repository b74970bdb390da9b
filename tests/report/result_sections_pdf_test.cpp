// The short report of whole calculations, entered as a user enters them,
// printed to PDF files and read back: the result sections in report order,
// their verdicts and the Greek letters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/project_fixture.h"
#include "analysis/design_results.h"
#include "app/project_file_record.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "report/report_output.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"

namespace {

class ResultSectionsPdf : public project_test::ProjectFixture {
 protected:
  static test_support::DesignCase Case(const std::string& name) {
    for (const std::string& path : test_support::DesignCaseFiles()) {
      if (path.size() < name.size() || path.compare(path.size() - name.size(), name.size(), name) != 0) continue;
      std::string error;
      test_support::DesignCase c = test_support::ReadDesignCase(path, error);
      EXPECT_EQ(error, "");
      return c;
    }
    ADD_FAILURE() << name << " not found";
    return {};
  }
  // The report printed to Decke.pdf, which has `pages` pages; the text of
  // all its pages.
  std::string PrintedText(int pages) {
    const std::string pdf = PathOf("Decke.pdf");
    dialogs_->Answer(report_test::PdfPrinter(pdf));
    PrintReport();
    EXPECT_EQ(test_support::PdfInfo(pdf, "Pages"), std::to_string(pages));
    std::string text;
    for (int page = 1; page <= pages; ++page) text += test_support::PdfPageText(pdf, page);
    return text;
  }
};

// Each text is found, each after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts) {
  std::size_t from = 0;
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    ASSERT_NE(at, std::string::npos) << '"' << part << "\" missing or out of order in\n" << text;
    from = at + part.size();
  }
}

TEST_F(ResultSectionsPdf, EcColdDesignWithTheVibrationCheck) {
  test_support::EnterAndCalculate(Case("vibration.case"));
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  const std::string text = PrintedText(3);
  ExpectInOrder(text, {"Maßgebende Schnittgrößen (Bemessungswerte):", "Momente mit positivem Vorzeichen", "g+q",
                       "Querkräfte", "Nachweis der Tragfähigkeit:", "Der Nachweis der Tragfähigkeit ist erfüllt.",
                       "Verformungen mit", "EN 1995-1-1/NA:2010-12", "sind eingehalten.",
                       "Auflagerkräfte: (charakteristische Werte)", "Schwingungsnachweis:",
                       "Der Träger ist nicht schwingungsanfällig", "Hinweise zur Schwingungsuntersuchung:", "Datei: "});
  EXPECT_NE(text.find("ζ"), std::string::npos);
  EXPECT_EQ(text.find("HINWEIS ZUR BERECHNUNG:"), std::string::npos);
}

// DIN reaches the program through a project file saved with it; the case
// is then calculated again with the vibration check on.
TEST_F(ResultSectionsPdf, DinColdDesignWithAFailingDeflectionCheck) {
  test_support::DesignCase c = Case("failing.case");
  c.vibration = "ja";
  test_support::EnterAndCalculate(c);
  UserSave(PathOf("decke"));
  ProjectFileRecord record = *DecodeProjectFile(FileBytes(PathOf("decke.kvt")));
  record.NormDinState = 1;
  record.NormEnState = 0;
  WriteFileBytes(PathOf("decke.kvt"), EncodeProjectFile(record));
  UserOpen(PathOf("decke.kvt"));
  UserTab(1);  // the span check on the way to the loads enables calculate
  UserTab(2);
  UserClick(kCalculateButton);
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  ASSERT_GT(UtilisationSummary.Deflection[1], 1.0f);

  const std::string text = PrintedText(3);
  ExpectInOrder(text, {"Maßgebende Schnittgrößen (Bemessungswerte):", "Nachweis der Tragfähigkeit:",
                       "ACHTUNG: Der Nachweis der Tragfähigkeit ist nicht erfüllt.", "Verformungen mit",
                       "ACHTUNG: Die in DIN 1052:2008-12, Abschnitt 9.2 empfohlenen Grenzwerte",
                       "der Durchbiegung sind nicht eingehalten.", "Auflagerkräfte: (charakteristische Werte)",
                       "Schwingungsnachweis:", "Hinweise zur Schwingungsuntersuchung:"});
  EXPECT_NE(text.find("ψ"), std::string::npos);
  EXPECT_EQ(text.find("HINWEIS\n"), std::string::npos);  // a check exceeded: no note on large deflections
}

TEST_F(ResultSectionsPdf, FireDesignEndsWithTheNoteOnTheResidualSection) {
  test_support::EnterAndCalculate(Case("fire_r30.case"));
  ASSERT_EQ(CalculationState.AnalysisDone, 1);
  const std::string text = PrintedText(2);
  ExpectInOrder(text, {"Maßgebende Schnittgrößen (Bemessungswerte):", "Nachweis der Tragfähigkeit:",
                       "Auflagerkräfte: (charakteristische Werte)", "HINWEIS ZUR BERECHNUNG:",
                       "Die Berechnung beinhaltet nur die Tragfähigkeitsnachweise für R-30 mit dem Restquerschnitt.",
                       "Die Nachweise für R-0 (Kaltbemessung) mit dem Vollquerschnitt sind getrennt zu führen."});
  EXPECT_NE(text.find("1.15·1.00"), std::string::npos);
  EXPECT_EQ(text.find("Verformungen mit"), std::string::npos);
  EXPECT_EQ(text.find("Schwingungsnachweis"), std::string::npos);
}

}  // namespace
