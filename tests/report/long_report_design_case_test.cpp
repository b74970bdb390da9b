// The long report of whole calculations entered as a user enters them: the
// slots the beam has, one footer on every page, and the report's own
// resistances against those the beam design took from the section analysis.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "report/long_report_resistances.h"
#include "report/report_output.h"
#include "report/report_state.h"
#include "report_fixture.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/section_analysis.h"
#include "section/model/cross_section_model.h"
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
  static std::vector<std::string> SlotHeadings() {
    std::vector<std::string> slots;
    for (const std::string& heading : Headings())
      if (heading.find("Feld") != std::string::npos || heading.find("Kragarm") != std::string::npos)
        slots.push_back(heading);
    return slots;
  }
  static void PrintLong() {
    platform::SetState(kMainWindow, kLongReportOption, 1);
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    PrintReport();
  }
  static std::vector<std::string> Headings() {
    std::vector<std::string> headings;
    for (const platform::RecordedPage& page : platform::LastRecording().pages)
      for (const platform::RecordedText& shown : page.texts)
        if (shown.underline && shown.x == report_test::Px(2.0)) headings.push_back(shown.text);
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
    const ReportResistancesRecord& r = ReportResistances;
    EXPECT_NEAR(r.PosMomentByColumn[column] * 1.0e6, BeamModel.MomentResistancePos[column],
                BeamModel.MomentResistancePos[column] * 1e-4) << column;
    EXPECT_NEAR(r.NegMomentByColumn[column] * 1.0e6, BeamModel.MomentResistanceNeg[column],
                std::fabs(BeamModel.MomentResistanceNeg[column]) * 1e-4) << column;
    EXPECT_NEAR(r.ShearByColumn[column] * 1.0e3, BeamModel.ShearResistance[column],
                BeamModel.ShearResistance[column] * 1e-4) << column;
  }
  // The report's value of every part and joint against the analysis's own
  // utilisation of it, R = reference load / η, with the column analysed
  // again as the beam design analysed it; the records are put back after.
  // The report keeps a turned column's joints under their mirrored number.
  static void ExpectPartValuesOfTheAnalysis(int column) {
    const ReportResistancesRecord& resistances = ReportResistances;
    const CrossSectionPropertiesRecord report = CrossSectionProperties;
    const CrossSectionModelRecord model = CrossSectionModel;
    AnalyseSpanColumn(column, float(BeamModel.DesignLength[column] / 1000.0));
    const CrossSectionPropertiesRecord analysis = CrossSectionProperties;
    CrossSectionProperties = report;
    CrossSectionModel = model;
    const auto expectResistance = [](double printed, double load, float factor, const std::string& what) {
      if (factor == 0) return;
      EXPECT_NEAR(printed, load / factor, load / factor * 1e-4) << what;
    };
    const double moment = model.UnitMoment;
    const double shear = model.UnitShear;
    const std::string of = " of column " + std::to_string(column);
    for (int part = 1; part <= report.PartCount; ++part) {
      const std::string name = "part " + std::to_string(part) + of;
      expectResistance(resistances.PartPosMomentTop[column][part], moment, analysis.PartTopStressFactor[part],
                       "+M top " + name);
      expectResistance(resistances.PartPosMomentMiddle[column][part], moment, analysis.PartNormalStressFactor[part],
                       "+M centroid " + name);
      expectResistance(resistances.PartPosMomentBottom[column][part], moment, analysis.PartBottomStressFactor[part],
                       "+M bottom " + name);
      expectResistance(resistances.PartShearResistance[column][part], shear, analysis.PartShearStressFactor[part],
                       "V " + name);
    }
    // Of three parts, the cross layers and slip moduli printed with parts 1
    // and 3 are those the analysis of this column connected them with,
    // turned or not.
    for (int part : {1, 3}) {
      if (report.PartCount != 3) break;
      const int c = part == 1 ? 1 : 2;
      EXPECT_EQ(report.PartMinContactJoint[column][c], analysis.CurrentCrossLayerMinContact[c]) << c << of;
      EXPECT_EQ(report.PartCrossLayerThickness[column][c], analysis.CurrentCrossLayerThickness[c]) << c << of;
      EXPECT_EQ(SlipModulusOf(report.PartRollingShearModulus[column][c], report.PartMinContactJoint[column][c],
                              report.PartCrossLayerShare[column][c], report.PartCrossLayerThickness[column][c]),
                analysis.SlipModulus[part])
          << "K of part " << part << of;
    }
    const bool turned = report.FlippedByColumn[column] == 1;
    for (int joint = model.FirstBearingLayer; joint < model.LayerCount; ++joint) {
      const int stored = turned ? model.LayerCount - joint + model.BottomSkipLayers : joint;
      expectResistance(resistances.JointShearResistance[column][stored], shear, analysis.JointShearStressFactor[joint],
                       "V joint " + std::to_string(joint) + of);
    }
  }
};

TEST_F(LongReportOfADesign, OneSpanWithVibrationPrintsItsSpanTwice) {
  CalculateCase("vibration.case");
  PrintLong();
  EXPECT_EQ(SlotHeadings(), (std::vector<std::string>{"1. Feld", "1. Feld für Schwingungsnachweis"}));
  ExpectOneFooterOnEveryPage();
  ExpectResistancesOfTheAnalysis(1);
}

TEST_F(LongReportOfADesign, ThreeSpansAndACantileverEachGetTheirSlot) {
  CalculateCase("three_spans.case");
  PrintLong();
  EXPECT_EQ(SlotHeadings(), (std::vector<std::string>{"1. Feld", "2. Feld", "3. Feld", "Rechter Kragarm"}));
  ExpectOneFooterOnEveryPage();
  EXPECT_EQ(CrossSectionProperties.PartCount, 2);
  for (int column : {1, 2, 3, 6}) {
    ExpectResistancesOfTheAnalysis(column);
    ExpectPartValuesOfTheAnalysis(column);
  }
}

TEST_F(LongReportOfADesign, AcousticElementEndsWithTheStiffnessDerivation) {
  CalculateCase("acoustic_two_spans.case");
  ASSERT_EQ(CrossSectionProperties.Layer1Material, kAcousticBoardItem);
  PrintLong();
  EXPECT_EQ(SlotHeadings(),
            (std::vector<std::string>{"1. Feld", "2. Feld", "1. Feld für Gebrauchstauglichkeitsnachweis",
                                      "2. Feld für Gebrauchstauglichkeitsnachweis", "1. Feld für Schwingungsnachweis",
                                      "2. Feld für Schwingungsnachweis"}));
  ExpectOneFooterOnEveryPage();
  for (int column : {1, 2}) {
    ExpectResistancesOfTheAnalysis(column);
    ExpectPartValuesOfTheAnalysis(column);
  }
}

TEST_F(LongReportOfADesign, ThreePartBlockElement) {
  CalculateCase("three_part_block.case");
  PrintLong();
  EXPECT_EQ(CrossSectionProperties.PartCount, 3);
  EXPECT_EQ(SlotHeadings(), (std::vector<std::string>{"1. Feld", "2. Feld", "1. Feld für Schwingungsnachweis",
                                                      "2. Feld für Schwingungsnachweis"}));
  ExpectOneFooterOnEveryPage();
  for (int column : {1, 2}) {
    ExpectResistancesOfTheAnalysis(column);
    ExpectPartValuesOfTheAnalysis(column);
  }
}

// Turned over in every column: the report numbers the parts from the top and
// reads each one's values mirrored. The glulam layer gives the top part
// other strengths than the two below it.
TEST_F(LongReportOfADesign, ThreePartGlulamElementTurnedInEveryColumn) {
  CalculateCase("turned_glulam_three_parts.case");
  EXPECT_EQ(CrossSectionModel.GlulamOption[6], 1);
  PrintLong();
  ASSERT_EQ(CrossSectionProperties.PartCount, 3);
  EXPECT_EQ(SlotHeadings(), (std::vector<std::string>{"1. Feld", "2. Feld", "Rechter Kragarm"}));
  ExpectOneFooterOnEveryPage();
  for (int column : {1, 2, 6}) {
    EXPECT_EQ(CrossSectionProperties.FlippedByColumn[column], 1) << column;
    ExpectResistancesOfTheAnalysis(column);
    ExpectPartValuesOfTheAnalysis(column);
  }
}

// The short cantilever is analysed upright, the span turned over and last:
// the strengths the analysis leaves run from the top, and the cantilever's
// slot must read them mirrored.
TEST_F(LongReportOfADesign, ThreePartElementTurnedInItsSpanOnly) {
  CalculateCase("turned_in_span_only.case");
  PrintLong();
  ASSERT_EQ(CrossSectionProperties.PartCount, 3);
  EXPECT_EQ(SlotHeadings(), (std::vector<std::string>{"Linker Kragarm", "1. Feld"}));
  ExpectOneFooterOnEveryPage();
  EXPECT_EQ(CrossSectionProperties.FlippedByColumn[0], 0);
  EXPECT_EQ(CrossSectionProperties.FlippedByColumn[1], 1);
  // The cantilever's part 1 is the 12 mm bottom part on the 617 mm cross
  // layer (K = 50 x 617 / 20); the turned span's part 1 is the 53 mm top part
  // on the 215 mm one (K = 50 x 215 / 20 = 537.5).
  std::vector<std::string> texts;
  for (const platform::RecordedPage& page : platform::LastRecording().pages)
    for (const platform::RecordedText& shown : page.texts) texts.push_back(shown.text);
  const auto after = [&texts](const std::string& slot, const std::string& label, int skip) {
    auto at = std::find(texts.begin(), texts.end(), slot);
    at = std::find(at, texts.end(), label);
    return std::distance(at, texts.end()) > skip ? *(at + skip) : std::string();
  };
  const std::string contact = "Breite der kleinsten Kontaktfuge der Querlage 1:";
  EXPECT_EQ(after("Linker Kragarm", contact, 1), "b      = 617 mm");
  EXPECT_EQ(after("1. Feld", contact, 1), "b      = 215 mm");
  // The K line's text, in the pieces its wide indices break it into.
  std::string slip;
  for (int piece = 1; piece < 8 && slip.find("N/mm") == std::string::npos; ++piece) slip += after("1. Feld", "K", piece);
  EXPECT_EQ(slip, "  = G         * b     * f     / d      = 538 N/mm");
  for (int column : {0, 1}) {
    ExpectResistancesOfTheAnalysis(column);
    ExpectPartValuesOfTheAnalysis(column);
  }
}

}  // namespace
