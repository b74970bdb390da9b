// Whole calculations entered as a user enters them: a single span without
// cantilevers has no hogging moment, so the panel, the moment diagram and
// the report show none, and no number anywhere reads as a negative zero; a
// design with real hogging moments shows them.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "app/screen_layout.h"
#include "common/analysis_window_controls.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/recording.h"
#include "platform/windows.h"
#include "report/report_output.h"
#include "report_fixture.h"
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

class HoggingMomentOfADesign : public element_test::ElementTabFixture {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    ReadDesktopSize();  // as start-up does: room for the analysis window
  }
  void TearDown() override {
    platform::CloseWindow(kAnalysisWindow);
    ElementTabFixture::TearDown();
  }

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
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(2100, 2970));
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

  static void ExpectNoNegativeZero(const std::vector<platform::RecordedText>& texts) {
    for (const platform::RecordedText& shown : texts) EXPECT_FALSE(HasNegativeZero(shown.text)) << shown.text;
  }
};

TEST_F(HoggingMomentOfADesign, OneSpanShowsNoneOnThePanelTheDiagramAndTheReport) {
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

TEST_F(HoggingMomentOfADesign, ThreeSpansShowTheirHoggingMoment) {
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

}  // namespace
