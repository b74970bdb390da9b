// Whole calculations entered as a user enters them, read from the panel, the
// diagrams and the report: a single span without cantilevers has no hogging
// moment, so none of them shows one, and no number anywhere reads as a
// negative zero; a design with real hogging moments shows them; the right
// cantilever's free end is one deflection in all three.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/beam_model.h"
#include "analysis/design_results.h"
#include "catalogue/current_element.h"
#include "app/whole_design_fixture.h"
#include "common/analysis_window_controls.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/recording.h"
#include "platform/windows.h"
#include "report/report_output.h"
#include "report_fixture.h"
#include "results/result_number_text.h"
#include "serviceability/serviceability_results.h"
#include "support/design_case.h"
#include "support/drawn_text.h"
#include "support/user_actions.h"

namespace {

using Texts = std::vector<std::string>;

// A number "-0", "-0.0", "-0.00", ... on its own or within a text ("R-0"
// is a fire class).
bool HasNegativeZero(const std::string& text) {
  static const std::regex negativeZero("(^|[^0-9A-Za-z.])-0(\\.0+)?($|[^0-9.])");
  return std::regex_search(text, negativeZero);
}

class OneValueEverywhere : public whole_design_test::WholeDesignFixture {
 protected:
  static void CalculateCase(const std::string& name) {
    std::string error;
    const test_support::DesignCase c =
        test_support::ReadDesignCase(KVT_SOURCE_DIR "/tests/design_cases/" + name + ".case", error);
    ASSERT_EQ(error, "");
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }

  // The graphic output switched on and the design calculated again: the
  // analysis window opens with the moment diagram of combination 1.
  static void CalculateWithDiagrams() {
    UserClick(kGraphicsCheck);
    ASSERT_EQ(platform::GetState(kMainWindow, kGraphicsCheck), 1);
    UserClick(kCalculateButton);
    ASSERT_TRUE(platform::WindowExists(kAnalysisWindow));
  }

  static void ShowMomentDiagram(int k) {
    test_support::Click(kAnalysisWindow, kFirstCombinationOption - 1 + k);
    Pump();
  }

  static bool DiagramShowsSmallestMoment(const std::string& value) {
    return test_support::ImageShowsTexts(kDiagramCanvas, {{20, 370, "min M   = " + value + " kNm", UiFonts.Arial12},
                                                          {63, 375, "d", UiFonts.Arial12}});
  }

  // The short report on the recording printer: every text of every page.
  static std::vector<platform::RecordedText> PrintedTexts() {
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    PrintReport();
    std::vector<platform::RecordedText> texts;
    for (const platform::RecordedPage& page : platform::LastRecording().pages)
      texts.insert(texts.end(), page.texts.begin(), page.texts.end());
    return texts;
  }

  // The row of span 1 in the table of negative moments: the texts on the
  // line of the first "a, b" after its sub-heading.
  static Texts FirstSpanOfTheNegativeMoments(const std::vector<platform::RecordedText>& texts) {
    std::size_t i = 0;
    while (i < texts.size() && texts[i].text != TextTables.Message[729]) ++i;
    while (i < texts.size() && texts[i].text != "a, b") ++i;
    Texts row;
    if (i == texts.size()) return row;
    for (const platform::RecordedText& shown : texts)
      if (shown.y == texts[i].y) row.push_back(shown.text);
    return row;
  }

  // The texts of the line in the deflection table that starts with the
  // element label `label`, from left to right.
  static Texts DeflectionRow(const std::vector<platform::RecordedText>& texts, const std::string& label) {
    for (const platform::RecordedText& shown : texts) {
      if (shown.text != label) continue;
      std::vector<const platform::RecordedText*> line;
      for (const platform::RecordedText& other : texts)
        if (other.y == shown.y) line.push_back(&other);
      std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->x < b->x; });
      if (line.size() < 3 || !line[2]->text.starts_with(" (L/")) continue;
      Texts row;
      for (const platform::RecordedText* other : line) row.push_back(other->text);
      return row;
    }
    return {};
  }

  static void ExpectNoNegativeZero(const std::vector<platform::RecordedText>& texts) {
    for (const platform::RecordedText& shown : texts) EXPECT_FALSE(HasNegativeZero(shown.text)) << shown.text;
  }
};

TEST_F(OneValueEverywhere, OneSpanShowsNoHoggingMoment) {
  for (const char* name : {"one_span_cold", "fire_r30", "vibration", "failing"}) {
    SCOPED_TRACE(name);
    CalculateCase(name);
    EXPECT_EQ(UtilisationSummary.GoverningCombinationMomentNeg, 0);
    EXPECT_EQ(UtilisationSummary.BendingNegative, 0.0f);
    EXPECT_EQ(platform::GetText(kMainWindow, kNegativeMomentField), "0.00 kNm");
    EXPECT_EQ(platform::GetText(kMainWindow, kNegativeMomentUtilisationField), "0.00");

    const std::vector<platform::RecordedText> texts = PrintedTexts();
    // Label and supports only: no value, no combination, no kmod.
    EXPECT_EQ(FirstSpanOfTheNegativeMoments(texts), (Texts{"1", "a, b"}));
    ExpectNoNegativeZero(texts);

    // Fire design draws no diagrams.
    if (std::string(name) == "fire_r30") continue;
    CalculateWithDiagrams();
    for (int k = kFirstCombination; k <= kLastCombination; ++k) {
      ShowMomentDiagram(k);
      EXPECT_TRUE(DiagramShowsSmallestMoment("0.00")) << k;
    }
    platform::CloseWindow(kAnalysisWindow);
    Pump();
  }
}

TEST_F(OneValueEverywhere, ThreeSpansShowTheirHoggingMoment) {
  CalculateCase("three_spans");
  EXPECT_EQ(UtilisationSummary.GoverningCombinationMomentNeg, 3);
  const std::string panel = platform::GetText(kMainWindow, kNegativeMomentField);
  EXPECT_TRUE(panel.starts_with("-") && !HasNegativeZero(panel)) << panel;
  const std::vector<platform::RecordedText> texts = PrintedTexts();
  const Texts row = FirstSpanOfTheNegativeMoments(texts);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_TRUE(row[2].starts_with("-")) << row[2];
  ExpectNoNegativeZero(texts);
}

// One span of 3000 mm and a right cantilever of 1500 mm carrying 2.0 kN/m²
// besides the self weight g of the whole element. By hand, the arm bends
// under q = g + 2.0 × 0.625 by q·c⁴/(8·EI_c) and turns with the span, whose
// end moment q·c²/2 less its own load rotates it by
// (q·c²/2)·L/(3·EI_s) − g·L³/(24·EI_s): the free end deflects most, and
// the panel, the diagram of variant 1 and the report show that value.
TEST_F(OneValueEverywhere, RightCantileverTipIsOneDeflection) {
  test_support::DesignCase c = test_support::RippeK5NsiCase("150");
  c.serviceClass = "1";
  c.vibration = "nein";
  c.spanCount = "1";
  c.lengths[1] = "3000";
  c.lengths[6] = "1500";
  c.deadLoads = {{6, "2.0"}};
  test_support::EnterAndCalculate(c);
  ASSERT_EQ(CalculationState.AnalysisDone, 1);

  const double L = 3000, a = 1500;
  const double g = CurrentElement.SelfWeightLine;
  const double q = g + 2.0 * CurrentElement.WidthCm / 100;
  const double EIs = BeamModel.BendingStiffness[1], EIc = BeamModel.BendingStiffness[6];
  const double tip = q * a * a * a * a / (8 * EIc) + a * (q * a * a / 2 * L / (3 * EIs) - g * L * L * L / (24 * EIs));
  const auto& r = ServiceabilityResults;
  EXPECT_NEAR(r.GoverningW[1], tip, 1e-4 * tip);
  EXPECT_EQ(r.GoverningLength[1], 1500.0f);
  const std::string shown = ShownNumber(tip, 1);
  EXPECT_EQ(platform::GetText(kMainWindow, kInstantDeflectionField), shown + " mm");

  // The EC deflection table, its right-cantilever row.
  const Texts row = DeflectionRow(PrintedTexts(), TextTables.Message[776]);
  ASSERT_GE(row.size(), 2u);
  EXPECT_EQ(row[1], shown);

  CalculateWithDiagrams();
  test_support::Click(kAnalysisWindow, kDeflectionDiagramButton);
  Pump();
  ASSERT_EQ(platform::GetState(kAnalysisWindow, kFirstDeflectionVariantOption), 1);
  // The diagram's extremes are the checks' value, to the last bit.
  EXPECT_EQ(r.VariantExtremes[1].Max, r.GoverningW[1]);
  EXPECT_TRUE(test_support::ImageShowsTexts(
      kDiagramCanvas, {{400, 370, "max w         = " + shown + " mm", UiFonts.Arial12}, {446, 375, "inst", UiFonts.Arial8}}));
}

}  // namespace
