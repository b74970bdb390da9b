// The geometry and load inputs of the main window as a user drives them:
// each control's chain of steps, the norm that the editor hands over, and
// the checks on the way to a load tab.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "analysis/design_results.h"
#include "app/norm_input_replay.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_loading.h"
#include "input/element_tab_fixture.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "results/result_panel_state.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "support/shown_pictures.h"
#include "support/user_actions.h"

namespace {

constexpr int W = kMainWindow;

class LoadInputEvents : public element_test::ElementTabFixture {
 protected:
  void TearDown() override {
    platform::RemoveShortcuts(kCrossSectionWindow);
    platform::CloseWindow(kCrossSectionWindow);
    ElementTabFixture::TearDown();
  }

  // A user's action and the events it raises.
  static void PumpAfter(const std::function<void()>& act) {
    act();
    Pump();
  }

  // DIN is chosen in the editor, which internal users reach through the
  // access box; "Beenden" hands the norm to the main window, and so does a
  // close box that the window manager adds to the editor's title bar.
  enum class Leave { ByCloseButton, ByCloseBox };
  void ChooseDinThroughTheEditor(Leave leave = Leave::ByCloseButton) {
    dialogs_->Answer(std::string("Q-Morva"));
    UserClick(kOwnSectionCheck);
    UserClick(kOpenEditorButton);
    ASSERT_TRUE(platform::WindowExists(kCrossSectionWindow));
    test_support::Click(kCrossSectionWindow, kDinOption);
    Pump();
    if (leave == Leave::ByCloseBox) {
      test_support::RequestClose(kCrossSectionWindow);
    } else {
      test_support::Click(kCrossSectionWindow, kCloseEditorButton);
    }
    Pump();
    ASSERT_FALSE(platform::WindowExists(kCrossSectionWindow));
    ASSERT_EQ(platform::GetState(W, kNormDinOption), 1);
  }

  // Results on show, as a calculation leaves them.
  static void ShowCalculatedResults() {
    CalculationState.AnalysisDone = 1;
    ResultPanelState.Valid = 1;
    platform::SetControlImage(W, kCalculateButton, platform::GetImageHandle(kCalculateDoneIcon));
    platform::EnableToolBarButton(W, kMainToolBar, kPrintReportButton, true);
    platform::Enable(W, kShortReportOption, true);
    ProjectState.Saved = 1;
  }

  static void ExpectResultsDiscardedAndProjectChanged() {
    EXPECT_EQ(CalculationState.AnalysisDone, 0);
    EXPECT_EQ(ResultPanelState.Valid, 0);
    EXPECT_TRUE(test_support::ShowsPicture(W, kCalculateButton, platform::GetImageHandle(kCalculateIcon)));
    EXPECT_FALSE(platform::ToolBarButtonEnabled(W, kMainToolBar, kPrintReportButton));
    EXPECT_FALSE(platform::IsEnabled(W, kShortReportOption));
    EXPECT_EQ(ProjectState.Saved, 0);
  }
};

// The editor and the access box replay the snow inputs: the EN snow class
// and factors the user chose come back, not the first items.
TEST_F(LoadInputEvents, TheEditorsReplayKeepsTheChosenSnowItems) {
  OneSpanOnTheLineLoadTab("5000");
  UserClick(kSnowCheck);
  test_support::Choose(W, kSnowDurationClassCombo, 1);  // medium
  Pump();
  test_support::Choose(W, kSnowPsiCombo, 1);  // 0,7 / 0,2
  Pump();
  ASSERT_EQ(LoadInput.SnowDurationClass, 3);

  ReplayNormDependentInputs(SnowComputeReplay::WhenChecked);  // as the editor's opening and closing run it
  EXPECT_EQ(platform::GetState(W, kSnowDurationClassCombo), 1);
  EXPECT_EQ(platform::GetState(W, kSnowPsiCombo), 1);
  EXPECT_EQ(LoadInput.SnowDurationClass, 3);
  EXPECT_EQ(LoadInput.SnowPsi0, 0.7f);
  EXPECT_EQ(LoadInput.SnowPsi2, 0.2f);
}

TEST_F(LoadInputEvents, DinFromTheEditorBringsItsSnowInputsAndCategories) {
  ChooseDinThroughTheEditor();
  platform::SetState(W, kInputTabPanel, 2);
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 20);
  EXPECT_EQ(platform::GetText(W, kUseCategoryCombo), TextTables.Message[859]);
  for (int shown : {kAltitudeField, kComputeSnowCheck, kSnowZoneCombo, kShapeCoefficientField})
    EXPECT_TRUE(platform::IsShown(W, shown)) << shown;
  for (int hidden : {kSnowDurationClassCombo, kSnowPsiCombo}) EXPECT_FALSE(platform::IsShown(W, hidden)) << hidden;

  // Snow on computes the zone-1 load at altitude 0: 0.80 x 0.65 (the
  // zone's minimum, the formula giving 0.19 + 0.91 x (140/760)^2 = 0.221).
  UserClick(kSnowCheck);
  EXPECT_EQ(platform::GetText(W, kAltitudeField), "0");
  EXPECT_EQ(platform::GetState(W, kComputeSnowCheck), 1);
  EXPECT_EQ(platform::GetText(W, kShapeCoefficientField), "0.80");
  EXPECT_EQ(platform::GetText(W, kSnowLoadField), "0.52");
  EXPECT_FALSE(platform::IsEnabled(W, kSnowLoadField));

  // Zone "3": 0.80 x 1.10.
  ShowCalculatedResults();
  UserChoose(kSnowZoneCombo, "3");
  EXPECT_EQ(platform::GetText(W, kSnowLoadField), "0.88");
  ExpectResultsDiscardedAndProjectChanged();
}

TEST_F(LoadInputEvents, TheEditorsCloseBoxHandsOverTheNormAsBeendenDoes) {
  ChooseDinThroughTheEditor(Leave::ByCloseBox);
  EXPECT_EQ(platform::GetState(W, kNormEnOption), 0);
  EXPECT_TRUE(platform::WindowEnabled(W));
}

TEST_F(LoadInputEvents, DinCategoryGivesItsLoadClassAndFactors) {
  ChooseDinThroughTheEditor();
  CurrentElement.WidthCm = 62.5f;
  test_support::Choose(W, kUseCategoryCombo, 7);
  Pump();
  // 3.0 kN/m² on a 62.5 cm strip.
  EXPECT_FLOAT_EQ(LoadInput.CategoryLoad, 1.875f);
  EXPECT_EQ(LoadInput.ImposedDurationClass, 2);
  EXPECT_EQ(platform::GetText(W, kDurationClassLabel), "kurz");
  EXPECT_EQ(platform::GetText(W, kPsiLabel), "0,7 / 0,6");
}

TEST_F(LoadInputEvents, UntickingTheAccessBoxBringsEnBack) {
  ChooseDinThroughTheEditor();
  UserClick(kOwnSectionCheck);
  EXPECT_EQ(platform::GetState(W, kNormEnOption), 1);
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 14);
  EXPECT_TRUE(platform::IsShown(W, kSnowDurationClassCombo));
  EXPECT_FALSE(platform::IsShown(W, kAltitudeField));
}

struct LoadAction {
  const char* name;
  std::function<void()> act;
};

class ResultsDiscardedBy : public LoadInputEvents, public ::testing::WithParamInterface<LoadAction> {};

// Every load input, and the service class on which kmod and kdef depend,
// discards shown results and marks the project as changed.
TEST_P(ResultsDiscardedBy, TheInput) {
  platform::SetState(W, kInputTabPanel, 2);
  ShowCalculatedResults();
  PumpAfter(GetParam().act);
  ExpectResultsDiscardedAndProjectChanged();
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ResultsDiscardedBy,
    ::testing::Values(
        LoadAction{"ServiceClass", [] { test_support::Choose(W, kServiceClassCombo, 1); }},
        LoadAction{"UseCategory", [] { test_support::Choose(W, kUseCategoryCombo, 1); }},
        LoadAction{"UseCategoryCheck", [] { test_support::Click(W, kUseCategoryCheck); }},
        LoadAction{"Partition", [] { test_support::Click(W, kPartitionLightOption); }},
        LoadAction{"SnowCheck", [] { test_support::Click(W, kSnowCheck); }}),
    [](const ::testing::TestParamInfo<LoadAction>& info) { return std::string(info.param.name); });

TEST_F(LoadInputEvents, EnSnowChoicesStayIndependentAndSurviveSnowOffAndOn) {
  platform::SetState(W, kInputTabPanel, 2);
  UserClick(kSnowCheck);
  ASSERT_TRUE(platform::IsEnabled(W, kSnowDurationClassCombo));
  PumpAfter([] { test_support::Choose(W, kSnowDurationClassCombo, 1); });
  EXPECT_EQ(LoadInput.SnowDurationClass, 3);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi0, 0.5f);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi2, 0.0f);
  PumpAfter([] { test_support::Choose(W, kSnowPsiCombo, 1); });
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi0, 0.7f);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi2, 0.2f);

  // Off and on again: the combos start at their first items, and the values
  // in force are those items', not the earlier choices.
  UserClick(kSnowCheck);
  UserClick(kSnowCheck);
  EXPECT_EQ(platform::GetState(W, kSnowDurationClassCombo), 0);
  EXPECT_EQ(platform::GetState(W, kSnowPsiCombo), 0);
  EXPECT_EQ(LoadInput.SnowDurationClass, 2);
  EXPECT_EQ(LoadInput.SnowDurationText, TextTables.Message[10]);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi0, 0.5f);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi2, 0.0f);
}

TEST_F(LoadInputEvents, SpanCountAndCantileverRedrawTheSystemFromTheTypedLengths) {
  UserTab(1);
  UserChoose(kSpanCountCombo, "2");
  EXPECT_FLOAT_EQ(StaticSystem.SpanCount, 2.0f);
  EXPECT_FALSE(platform::IsEnabled(W, kSpanLengthField + 3));
  UserEnter(kSpanLengthField + 1, "5000");
  UserEnter(kSpanLengthField + 2, "5000");
  EXPECT_FLOAT_EQ(StaticSystem.TotalLength, 10000.0f);

  UserClick(kLeftCantileverCheck);
  ASSERT_TRUE(platform::IsEnabled(W, kSpanLengthField + 0));
  UserEnter(kSpanLengthField + 0, "1000");
  // By hand: 900 px over 11000 mm; widths 1000, 5000, 5000 x 900/11000
  // truncated, nodes from 40 each truncated from the one before.
  EXPECT_FLOAT_EQ(StaticSystem.TotalLength, 11000.0f);
  EXPECT_EQ(SystemDrawing.ElementWidth[0], 81);
  EXPECT_EQ(SystemDrawing.ElementWidth[1], 409);
  EXPECT_EQ(SystemDrawing.NodeX[0], 121);
  EXPECT_EQ(SystemDrawing.NodeX[2], 939);

  // Switched off, the cantilever's field is emptied and the picture
  // redrawn without it at once.
  UserClick(kLeftCantileverCheck);
  EXPECT_EQ(platform::GetText(W, kSpanLengthField + 0), "");
  EXPECT_FLOAT_EQ(StaticSystem.TotalLength, 10000.0f);
  EXPECT_EQ(SystemDrawing.NodeX[0], 40);
}

TEST_F(LoadInputEvents, ALoadTabRefusesAnUnchosenElement) {
  UserTab(2);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, TextTables.Message[896]);
  EXPECT_EQ(dialogs_->Last().text, TextTables.Message[897]);
  EXPECT_EQ(platform::GetState(W, kInputTabPanel), 0);
  EXPECT_EQ(InputStatus.Complete, 0);
  EXPECT_FALSE(platform::IsEnabled(W, kCalculateButton));
}

TEST_F(LoadInputEvents, OnlyPassedChecksEnableCalculateAndTheGeometryTabDisablesIt) {
  OneSpanOnTheLineLoadTab("5000");
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  EXPECT_EQ(InputStatus.Complete, 1);
  EXPECT_TRUE(platform::IsEnabled(W, kCalculateButton));
  UserTab(1);
  EXPECT_FALSE(platform::IsEnabled(W, kCalculateButton));
  UserTab(3);
  EXPECT_TRUE(platform::IsEnabled(W, kCalculateButton));
}

TEST_F(LoadInputEvents, AFillDensityIsKeptForTheSameKindOfFill) {
  OneSpanOnTheLineLoadTab("5000");
  CrossSectionModel.FillKind = 1;  // loose fill
  ApplyFillKind();
  ASSERT_TRUE(platform::IsEnabled(W, kFillCheck));
  UserClick(kFillCheck);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "1400");

  UserEnter(kFillDensityCombo, "1100");
  EXPECT_FLOAT_EQ(LoadInput.FillDensity, 1100.0f);
  UserTab(3);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "1100");

  CrossSectionModel.FillKind = 2;  // insulation
  UserTab(2);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "60");
  CrossSectionModel.FillKind = 1;
  UserTab(3);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "1400");
}

}  // namespace
