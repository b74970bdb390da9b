// The long report of whole calculations entered as a user enters them: the
// slots the beam has, one footer on every page, and the report's own
// resistances against those the beam design took from the section analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/design_results.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/recording.h"
#include "report/report_output.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/material_table.h"
#include "support/design_case.h"

namespace {

class LongReportOfADesign : public element_test::ElementTabFixture {
 protected:
  static void CalculateCase(const std::string& name) {
    std::string error;
    const test_support::DesignCase c =
        test_support::ReadDesignCase(KVT_SOURCE_DIR "/tests/design_cases/" + name, error);
    ASSERT_EQ(error, "");
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }
  // A catalogue element on two spans of 4.0 and 3.5 m with vibration "ja",
  // under a dead load of 1.5 kN/m² and category A.
  static void CalculateTwoSpans(const std::string& model, const std::string& surface, const std::string& variant, const std::string& profile,
                                const std::string& height) {
    test_support::DesignCase c;
    c.model = model;
    c.surface = surface;
    c.variant = variant;
    c.profile = profile;
    c.height = height;
    c.fireClass = "R-0";
    c.serviceClass = "1";
    c.vibration = "ja";
    c.spanCount = "2";
    c.lengths[1] = "4000";
    c.lengths[2] = "3500";
    c.deadLoads = {{1, "1.5"}, {2, "1.5"}};
    c.useCategory = "A   - Wohnflächen (Decken)                    (2,0 kN/m²)";
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }
  static std::vector<std::string> SlotHeadings() {
    std::vector<std::string> slots;
    for (const std::string& heading : Headings())
      if (heading.find("Feld") != std::string::npos || heading.find("Kragarm") != std::string::npos)
        slots.push_back(heading);
    return slots;
  }
  static void PrintLong() {
    platform::SetState(kMainWindow, kLongReportOption, 1);
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(2100, 2970));
    PrintReport();
  }
  static std::vector<std::string> Headings() {
    std::vector<std::string> headings;
    for (const platform::RecordedPage& page : platform::LastRecording().pages)
      for (const platform::RecordedText& shown : page.texts)
        if (shown.underline && shown.x == 200) headings.push_back(shown.text);
    return headings;
  }
  static void ExpectOneFooterOnEveryPage() {
    const auto& pages = platform::LastRecording().pages;
    EXPECT_EQ(int(pages.size()), ReportState.Page);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      int footers = 0;
      for (const platform::RecordedText& shown : pages[i].texts) footers += shown.text.rfind("Datei: ", 0) == 0;
      EXPECT_EQ(footers, 1) << "page " << i + 1;
    }
  }
  // The report derives its governing values itself; for these elements
  // they are the section analysis's resistances that the beam design used.
  static void ExpectResistancesOfTheAnalysis(int column) {
    const CrossSectionPropertiesRecord& p = CrossSectionProperties;
    EXPECT_NEAR(p.PosMomentByColumn[column] * 1.0e6, BeamModel.MomentResistancePos[column],
                BeamModel.MomentResistancePos[column] * 1e-4) << column;
    EXPECT_NEAR(p.NegMomentByColumn[column] * 1.0e6, BeamModel.MomentResistanceNeg[column],
                std::fabs(BeamModel.MomentResistanceNeg[column]) * 1e-4) << column;
    EXPECT_NEAR(p.ShearByColumn[column] * 1.0e3, BeamModel.ShearResistance[column],
                BeamModel.ShearResistance[column] * 1e-4) << column;
  }
};

TEST_F(LongReportOfADesign, OneSpanWithVibrationPrintsItsSpanTwice) {
  CalculateCase("vibration.case");
  PrintLong();
  const std::vector<std::string> headings = Headings();
  std::vector<std::string> slots;
  for (const std::string& heading : headings)
    if (heading.find("Feld") != std::string::npos || heading.find("Kragarm") != std::string::npos)
      slots.push_back(heading);
  EXPECT_EQ(slots, (std::vector<std::string>{"1. Feld", "1. Feld für Schwingungsnachweis"}));
  ExpectOneFooterOnEveryPage();
  ExpectResistancesOfTheAnalysis(1);
}

TEST_F(LongReportOfADesign, ThreeSpansAndACantileverEachGetTheirSlot) {
  CalculateCase("three_spans.case");
  PrintLong();
  std::vector<std::string> slots;
  for (const std::string& heading : Headings())
    if (heading.find("Feld") != std::string::npos || heading.find("Kragarm") != std::string::npos)
      slots.push_back(heading);
  EXPECT_EQ(slots, (std::vector<std::string>{"1. Feld", "2. Feld", "3. Feld", "Rechter Kragarm"}));
  ExpectOneFooterOnEveryPage();
  EXPECT_EQ(CrossSectionProperties.PartCount, 2);
  for (int column : {1, 2, 3, 6}) ExpectResistancesOfTheAnalysis(column);
}

TEST_F(LongReportOfADesign, AcousticElementEndsWithTheStiffnessDerivation) {
  CalculateTwoSpans("SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "Akustik", "190");
  ASSERT_EQ(CrossSectionProperties.Layer1Material, kAcousticBoardItem);
  PrintLong();
  EXPECT_EQ(SlotHeadings(),
            (std::vector<std::string>{"1. Feld", "2. Feld", "1. Feld für Gebrauchstauglichkeitsnachweis",
                                      "2. Feld für Gebrauchstauglichkeitsnachweis", "1. Feld für Schwingungsnachweis",
                                      "2. Feld für Schwingungsnachweis"}));
  ExpectOneFooterOnEveryPage();
  for (int column : {1, 2}) ExpectResistancesOfTheAnalysis(column);
}

TEST_F(LongReportOfADesign, ThreePartBlockElement) {
  CalculateTwoSpans("SARVO Block K5", "NSI (38,5mm)", "_z0_p0", "geschlossen", "190");
  PrintLong();
  EXPECT_EQ(CrossSectionProperties.PartCount, 3);
  EXPECT_EQ(SlotHeadings(), (std::vector<std::string>{"1. Feld", "2. Feld", "1. Feld für Schwingungsnachweis",
                                                      "2. Feld für Schwingungsnachweis"}));
  ExpectOneFooterOnEveryPage();
  for (int column : {1, 2}) ExpectResistancesOfTheAnalysis(column);
}

}  // namespace
