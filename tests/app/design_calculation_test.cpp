// The calculate button as a user presses it: when it calculates, what a
// calculation leaves on the main window (the button's face, the vibration
// row, the printing controls, the note on a large deflection), and how an
// input change discards it again.
#include <gtest/gtest.h>

#include <string>

#include "analysis/design_results.h"
#include "app/design_calculation.h"
#include "catalogue/current_element.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "results/result_panel_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "section/picture/cross_section_drawing.h"
#include "serviceability/serviceability_results.h"
#include "support/shown_pictures.h"
#include "support/user_actions.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kNo = 0;   // VibrationCombo "nein"
constexpr int kYes = 1;  // VibrationCombo "ja"

class DesignCalculation : public element_test::ElementTabFixture {
 protected:
  // The 150 mm block element on one span, the line-load tab in front with
  // its checks passed, so that calculate is enabled.
  void OneSpanReadyToCalculate(const std::string& length) {
    OneSpanOnTheLineLoadTab(length);
    ASSERT_TRUE(platform::IsEnabled(W, kCalculateButton));
    dialogs_->Clear();
  }

  static void ChooseVibrationCheck(int item) { UserChoose(kVibrationCombo, TextTables.Label[30 + item]); }

  static bool ButtonShows(int picture) {
    return test_support::ShowsPicture(W, kCalculateButton, platform::GetImageHandle(picture));
  }

  static bool ToolEnabled(int button) { return platform::ToolBarButtonEnabled(W, kMainToolBar, button); }

  static void ExpectPrintingDisabled() {
    EXPECT_FALSE(ToolEnabled(kPrintReportButton));
    EXPECT_FALSE(ToolEnabled(kPreviewReportButton));
    EXPECT_FALSE(platform::IsEnabled(W, kShortReportOption));
    EXPECT_FALSE(platform::IsEnabled(W, kLongReportOption));
  }

  // The list shows exactly these texts; the snapshot follows, as it does
  // whenever the program changes what a list shows.
  static void ShowHeight(const std::string& text) {
    platform::ClearItems(W, kElementHeightCombo);
    platform::AddItem(W, kElementHeightCombo, text);
    platform::SetState(W, kElementHeightCombo, 0);
    ElementSelection.HeightText = text;
  }

  static void ShowFireClass(int labelRow) {
    platform::ClearItems(W, kFireClassCombo);
    for (int row = 189; row <= 192; ++row) platform::AddItem(W, kFireClassCombo, TextTables.Label[row]);
    platform::SetState(W, kFireClassCombo, labelRow - 189);
    ElementSelection.FireClassText = TextTables.Label[labelRow];
  }
};

// Which clicks calculate: the chosen height against the loaded section's
// height in the cold design, and the sections that cannot be calculated.
struct RuleCase {
  const char* name;
  int sectionMode;
  int sectionLoaded;
  int fireClassRow;  // label row 189 "R-0", 190 "R-30"
  const char* height;
  int totalHeight;  // mm
  bool runs;
  int titleRow;  // the refusal's message rows, 0 without one
  int textRow;
  // Of the total height, the detail blocks in use (mm, 0 for none).
  float topBlock = 0;
  float bottomBlockLow = 0;
  float bottomBlockHigh = 0;
};

const RuleCase kRuleCases[] = {
    {"HeightWithinTwoPercent", 0, 1, 189, "200", 200, true, 0, 0},        // 196 < 200 < 204
    {"LowBoundIsNotBelowHeight", 0, 1, 189, "200", 204, false, 289, 1125},  // low 199.92 -> 200
    {"HighBoundIsNotAboveHeight", 0, 1, 189, "200", 196, false, 289, 1125}, // high 199.92 -> 200
    {"HeightReadAsWholeNumber", 0, 1, 189, "310bv", 310, true, 0, 0},
    {"FireClassIgnoresHeights", 0, 1, 190, "200", 150, true, 0, 0},
    {"AppliedOwnSectionIgnoresHeights", 2, 1, 189, "200", 150, true, 0, 0},
    {"OwnSectionNotApplied", 1, 1, 189, "150", 150, false, 896, 897},
    {"FailedLoad", 0, 0, 189, "150", 150, false, 896, 897},
    {"FailedLoadInFireClass", 0, 0, 190, "150", 150, false, 896, 897},
    // 162.5 mm of layers and a top block of 37.5 mm: 196 < 200 < 204.
    {"TopBlockCountsInTheHeight", 0, 1, 189, "200", 200, true, 0, 0, 37.5f},
    // 136 mm of layers and 20 + 44 mm below.
    {"BottomBlockCountsInTheHeight", 0, 1, 189, "200", 200, true, 0, 0, 0, 20, 44},
};

class CalculateRule : public DesignCalculation, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(CalculateRule, RunsOrRefuses) {
  const RuleCase& c = GetParam();
  OneSpanReadyToCalculate("4000");
  AppState.SectionMode = c.sectionMode;
  CurrentElement.SectionLoaded = c.sectionLoaded;
  // The loaded section made c.totalHeight high; the last picture drawn, of
  // another section, is not read.
  CrossSectionModel.TotalThickness = float(c.totalHeight) - c.topBlock - c.bottomBlockLow - c.bottomBlockHigh;
  CrossSectionProperties.TopBlock.Check = c.topBlock > 0 ? 1 : 0;
  CrossSectionProperties.TopBlock.Thickness = c.topBlock;
  CrossSectionProperties.BottomBlock.Check = c.bottomBlockLow > 0 ? 1 : 0;
  CrossSectionProperties.BottomBlock.LowerThickness = c.bottomBlockLow;
  CrossSectionProperties.BottomBlock.UpperThickness = c.bottomBlockHigh;
  CrossSectionDrawing.TotalHeight = c.totalHeight + 100;
  ShowHeight(c.height);
  ShowFireClass(c.fireClassRow);

  UserClick(kCalculateButton);

  EXPECT_EQ(CalculationState.AnalysisDone, c.runs ? 1 : 0);
  EXPECT_EQ(ButtonShows(kCalculateIcon), !c.runs);
  if (c.titleRow == 0) {
    EXPECT_TRUE(dialogs_->Shown().empty());
    return;
  }
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, TextTables.Message[c.titleRow]);
  EXPECT_EQ(dialogs_->Last().text, TextTables.Message[c.textRow]);
  // Incomplete input sends the user to the element tab; a height that does
  // not fit leaves the tab alone.
  EXPECT_EQ(platform::GetState(W, kInputTabPanel), c.textRow == 897 ? 0 : 2);
  ExpectPrintingDisabled();
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculateRule, ::testing::ValuesIn(kRuleCases),
                         [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(DesignCalculation, ClickAfterACalculationDoesNothing) {
  OneSpanReadyToCalculate("4000");
  // Either refusal would show a box if the click were acted on.
  AppState.SectionMode = 1;
  CalculationState.AnalysisDone = 1;
  UserClick(kCalculateButton);
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_TRUE(ButtonShows(kCalculateIcon));
  EXPECT_EQ(platform::GetState(W, kInputTabPanel), 2);
}

// The calculation reads its point loads within their spans: a length the
// program wrote, without the field being left, is held to its loads first.
TEST_F(DesignCalculation, CalculationHoldsPointLoadsToTheirSpans) {
  OneSpanReadyToCalculate("4500");
  UserTab(3);
  UserEnter(kPointDeadPosField + 1, "3000");
  UserEnter(kPointDeadLoadField + 1, "10");
  ASSERT_TRUE(platform::IsEnabled(W, kCalculateButton));
  platform::SetText(W, kSpanLengthField + 1, "2500");
  Pump();
  EXPECT_EQ(platform::GetText(W, kPointDeadPosField + 1), "3000");
  UserClick(kCalculateButton);
  EXPECT_EQ(platform::GetText(W, kPointDeadPosField + 1), "0");
  EXPECT_EQ(StaticSystem.Length[1], 2500.0f);
  EXPECT_EQ(LoadInput.PointDeadPos[1], 0.0f);
}

// The face: all utilisations (at most 1.0) and the vibration verdict.
struct FaceCase {
  const char* name;
  const char* span;  // mm
  int vibration;
  bool vibrationFails;
  int face;
};

const FaceCase kFaceCases[] = {
    {"AllPass", "4000", kYes, false, kCalculateDoneIcon},
    // 7.91 Hz is below 8 Hz: the check after EN 1995-1-1 fails it.
    {"VibrationFails", "5000", kYes, true, kCalculateFailedIcon},
    {"VibrationNotChosen", "5000", kNo, false, kCalculateDoneIcon},
    {"FinalDeflectionFails", "7000", kNo, false, kCalculateFailedIcon},
};

class CalculateButtonFace : public DesignCalculation, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(CalculateButtonFace, FollowsTheChecks) {
  const FaceCase& c = GetParam();
  OneSpanReadyToCalculate(c.span);
  ChooseVibrationCheck(c.vibration);
  UserClick(kCalculateButton);
  EXPECT_TRUE(ButtonShows(c.face));
  EXPECT_EQ(VibrationResults.Verdict == 2, c.vibrationFails);
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculateButtonFace, ::testing::ValuesIn(kFaceCases),
                         [](const ::testing::TestParamInfo<FaceCase>& info) { return info.param.name; });

TEST_F(DesignCalculation, VibrationCheckOffClearsTheFailedVerdict) {
  OneSpanReadyToCalculate("5000");
  ChooseVibrationCheck(kYes);
  UserClick(kCalculateButton);
  ASSERT_EQ(VibrationResults.Verdict, 2);
  ASSERT_FALSE(platform::GetText(W, kVibrationStatusLabel).empty());
  ASSERT_TRUE(platform::IsShown(W, kVibrationInfoImage));

  ChooseVibrationCheck(kNo);
  UserClick(kCalculateButton);

  EXPECT_EQ(VibrationResults.Verdict, 0);
  EXPECT_EQ(platform::GetText(W, kVibrationStatusLabel), "");
  EXPECT_FALSE(platform::IsShown(W, kVibrationInfoImage));
  EXPECT_TRUE(ButtonShows(kCalculateDoneIcon));
}

TEST_F(DesignCalculation, ShortReportEnablesPrintAndPreview) {
  OneSpanReadyToCalculate("4000");
  ExpectPrintingDisabled();
  UserClick(kCalculateButton);
  EXPECT_TRUE(ToolEnabled(kPrintReportButton));
  EXPECT_TRUE(ToolEnabled(kPreviewReportButton));
  EXPECT_TRUE(platform::IsEnabled(W, kShortReportOption));
  EXPECT_TRUE(platform::IsEnabled(W, kLongReportOption));

  // Any result option discards the results.
  ChooseVibrationCheck(kYes);
  ExpectPrintingDisabled();
  EXPECT_TRUE(ButtonShows(kCalculateIcon));
  EXPECT_EQ(CalculationState.AnalysisDone, 0);
}

TEST_F(DesignCalculation, LongReportHasNoPreview) {
  OneSpanReadyToCalculate("4000");
  platform::SetState(W, kShortReportOption, 0);
  platform::SetState(W, kLongReportOption, 1);
  UserClick(kCalculateButton);
  EXPECT_TRUE(ToolEnabled(kPrintReportButton));
  EXPECT_FALSE(ToolEnabled(kPreviewReportButton));
  EXPECT_TRUE(platform::IsEnabled(W, kShortReportOption));
  EXPECT_TRUE(platform::IsEnabled(W, kLongReportOption));
}

// The note on a large final deflection: the rows 1042 to 1044 on three lines.
std::string HintText() {
  return TextTables.Message[1042] + "\r" + TextTables.Message[1043] + "\r" + TextTables.Message[1044];
}

TEST_F(DesignCalculation, LargeFinalDeflectionGivesTheNote) {
  // 16.5 mm on 6000 mm: more than 10 mm, within the limits of the checks.
  OneSpanReadyToCalculate("6000");
  UserClick(kCalculateButton);
  ASSERT_GT(ServiceabilityResults.MaxCheckW[3], 10.0f);
  ASSERT_EQ(ResultPanelState.ExceededDeflectionChecks, 0);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, TextTables.Message[1041]);
  EXPECT_EQ(dialogs_->Last().text, HintText());
  EXPECT_EQ(dialogs_->Last().buttons, platform::Buttons::Ok);
}

TEST_F(DesignCalculation, SmallFinalDeflectionGivesNoNote) {
  // 8.2 mm on 5000 mm: l/w about 608.
  OneSpanReadyToCalculate("5000");
  UserClick(kCalculateButton);
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_TRUE(dialogs_->Shown().empty());
}

struct HintCase {
  const char* name;
  int fireClassRow;
  float maxW;    // mm, the largest final deflection
  float w;       // mm, the governing final deflection
  float length;  // mm, its span
  bool note;
};

const HintCase kHintCases[] = {
    {"MoreThanTenMillimetres", 189, 12.0f, 12.0f, 7000.0f, true},
    {"BelowOneFiveHundredth", 189, 8.0f, 8.0f, 3000.0f, true},  // l/w 375
    {"SmallAndStiff", 189, 8.0f, 8.0f, 4500.0f, false},         // l/w 562.5
    {"FireDesign", 190, 12.0f, 12.0f, 7000.0f, false},
    {"FireDesignStiffness", 191, 8.0f, 8.0f, 3000.0f, false},
};

class DeflectionHint : public DesignCalculation, public ::testing::WithParamInterface<HintCase> {};

TEST_P(DeflectionHint, OnlyInTheColdDesign) {
  const HintCase& c = GetParam();
  ShowFireClass(c.fireClassRow);
  ResultPanelState.ExceededDeflectionChecks = 0;
  ServiceabilityResults.MaxCheckW[3] = c.maxW;
  ServiceabilityResults.GoverningW[3] = c.w;
  ServiceabilityResults.GoverningLength[3] = c.length;
  ShowDeflectionHint();
  if (!c.note) {
    EXPECT_TRUE(dialogs_->Shown().empty());
    return;
  }
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, TextTables.Message[1041]);
  EXPECT_EQ(dialogs_->Last().text, HintText());
}

INSTANTIATE_TEST_SUITE_P(Cases, DeflectionHint, ::testing::ValuesIn(kHintCases),
                         [](const ::testing::TestParamInfo<HintCase>& info) { return info.param.name; });

TEST_F(DesignCalculation, UserCalculatesChangesAnOptionAndCalculatesAgain) {
  OneSpanReadyToCalculate("5000");
  UserClick(kCalculateButton);
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_EQ(ResultPanelState.Valid, 1);
  EXPECT_TRUE(ButtonShows(kCalculateDoneIcon));
  EXPECT_TRUE(ToolEnabled(kPrintReportButton));
  EXPECT_TRUE(dialogs_->Shown().empty());
  // Graphic output is off: no analysis window opens.
  EXPECT_EQ(platform::GetState(W, kGraphicsCheck), 0);

  // A second click does not calculate again: what it would recompute stays.
  UtilisationSummary.BendingPositive = 7.0f;
  UserClick(kCalculateButton);
  EXPECT_EQ(UtilisationSummary.BendingPositive, 7.0f);
  EXPECT_TRUE(ButtonShows(kCalculateDoneIcon));

  ChooseVibrationCheck(kYes);
  EXPECT_EQ(ResultPanelState.Valid, 0);
  EXPECT_TRUE(ButtonShows(kCalculateIcon));
  ExpectPrintingDisabled();
  EXPECT_EQ(ProjectState.Saved, 0);

  UserClick(kCalculateButton);
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_EQ(ResultPanelState.Valid, 1);
  EXPECT_LT(UtilisationSummary.BendingPositive, 1.0f);
  EXPECT_EQ(platform::GetText(W, kVibrationStatusLabel), VibrationResults.VerdictText);
  EXPECT_FALSE(VibrationResults.VerdictText.empty());
  EXPECT_TRUE(ButtonShows(kCalculateFailedIcon));  // 7.91 Hz: the vibration check fails
  EXPECT_TRUE(ToolEnabled(kPrintReportButton));
}

}  // namespace
