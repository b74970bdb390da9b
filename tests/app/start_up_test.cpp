#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "app/run_application.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "report/preview_state.h"
#include "results/result_panel_state.h"
#include "section/model/cross_section_model.h"
#include "support/fake_instance_guard.h"
#include "support/scripted_dialogs.h"
#include "support/user_actions.h"

namespace {

using platform::GuardResult;

struct ProgramExited {};

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetExitHandler([] { throw ProgramExited{}; });
    platform::SetCommandLineArguments({});
    dialogs_ = &test_support::InstallScriptedDialogs();
  }
  void TearDown() override {
    platform::CloseWindow(kMainWindow);
    platform::SetExitHandler(nullptr);
    platform::SetCommandLineArguments({});
    platform::SetDesktopSizeOverride(1280, 1024);
  }
  // Runs the start-up; true when it ended the program.
  bool Start(GuardResult guard) {
    test_support::InstallFakeInstanceGuard(guard);
    try {
      StartProgram();
    } catch (const ProgramExited&) {
      return true;
    }
    return false;
  }
  test_support::ScriptedDialogHost* dialogs_ = nullptr;
};

constexpr int W = kMainWindow;

TEST_F(StartUpTest, FirstCopyStartsInGermanWithTheStartStates) {
  ASSERT_FALSE(Start(GuardResult::Created));
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  neu");
  EXPECT_EQ(ProjectState.FilePath, "");
  EXPECT_EQ(ProjectState.FileTitle, "neu");
  EXPECT_EQ(ProjectState.Saved, 1);
  EXPECT_EQ(TextTables.Language, 1);

  EXPECT_EQ(platform::GetState(W, kInputTabPanel), 0);
  EXPECT_EQ(platform::GetState(W, kNormEnOption), 1);
  EXPECT_EQ(platform::GetState(W, kNormDinOption), 0);
  EXPECT_FALSE(platform::IsEnabled(W, kNormDinOption));
  EXPECT_FALSE(platform::IsEnabled(W, kNormEnOption));
  EXPECT_EQ(platform::GetState(W, kShortReportOption), 1);
  EXPECT_EQ(platform::GetState(W, kLongReportOption), 0);
  EXPECT_FALSE(platform::IsEnabled(W, kShortReportOption));
  EXPECT_FALSE(platform::IsEnabled(W, kLongReportOption));
  EXPECT_FALSE(platform::IsEnabled(W, kCalculateButton));
  EXPECT_FALSE(platform::ToolBarButtonEnabled(W, kMainToolBar, kPrintReportButton));
  EXPECT_FALSE(platform::ToolBarButtonEnabled(W, kMainToolBar, kPreviewReportButton));
  EXPECT_TRUE(platform::ToolBarButtonEnabled(W, kMainToolBar, kOpenProjectButton));

  // Three spans without cantilevers: the span fields 1 to 3 open, the rest closed.
  EXPECT_EQ(platform::GetText(W, kSpanCountCombo), "3");
  EXPECT_FLOAT_EQ(StaticSystem.SpanCount, 3.0f);
  EXPECT_EQ(platform::GetState(W, kLeftCantileverCheck), 0);
  EXPECT_EQ(platform::GetState(W, kRightCantileverCheck), 0);
  for (int column = 0; column <= 6; ++column) {
    const bool open = column >= 1 && column <= 3;
    EXPECT_EQ(platform::IsEnabled(W, kSpanLengthField + column), open) << "span field " << column;
    EXPECT_EQ(platform::IsEnabled(W, kDeadLoadField + column), open) << "dead load field " << column;
    EXPECT_EQ(platform::IsEnabled(W, kPointDeadLoadField + column), open) << "point load field " << column;
    EXPECT_FALSE(platform::IsEnabled(W, kImposedLoadField + column)) << "imposed load field " << column;
  }

  // Imposed load by use category, on "keine".
  EXPECT_EQ(platform::GetState(W, kUseCategoryCheck), 1);
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 0);
  EXPECT_EQ(platform::GetText(W, kUseCategoryCombo), TextTables.Message[879]);
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 14);
  EXPECT_EQ(LoadInput.ImposedLoadMode, 0);
  EXPECT_EQ(LoadInput.ImposedDurationClass, 2);
  EXPECT_FLOAT_EQ(LoadInput.ImposedPsi0, 0.7f);
  EXPECT_FLOAT_EQ(LoadInput.ImposedPsi2, 0.3f);
  EXPECT_EQ(platform::GetState(W, kPartitionNoneOption), 1);
  EXPECT_EQ(platform::GetText(W, kPsiLabel), "0,7 / 0,3");
  EXPECT_EQ(LoadInput.SnowDurationClass, 2);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi0, 0.5f);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi2, 0.0f);

  // EN snow inputs shown, DIN snow computation hidden.
  for (int c : {318, 319, 320, 321, 322}) EXPECT_TRUE(platform::IsShown(W, c)) << c;
  for (int c : {111, 20, 16, 112}) EXPECT_FALSE(platform::IsShown(W, c)) << c;

  // The result rows hidden, the banner shown.
  EXPECT_EQ(ResultPanelState.Valid, 0);
  EXPECT_TRUE(platform::IsShown(W, kElementPictureImage));
  for (int c : {kPositiveMomentPanel, kPositiveMomentUtilisationField, kPositiveMomentField, kFirstResultCaptionLabel,
                kVibrationStatusLabel, kFirstResultMarkerImage, kFirstResultMarkerImage + 1, kVibrationFailMark,
                kDeflectionInfoImage[0], kVibrationInfoImage})
    EXPECT_FALSE(platform::IsShown(W, c)) << c;

  EXPECT_EQ(ElementSelection.ModelText, "Bitte auswählen");
  EXPECT_EQ(ElementSelection.LayerText, "keine Zusatzlage");
  EXPECT_EQ(ElementSelection.FireClassText, "R-0");
  EXPECT_EQ(ElementSelection.PictureHandle, platform::GetImageHandle(kBlankPicture));
  EXPECT_EQ(PreviewState.CurrentPageImage, 901);
  EXPECT_EQ(PreviewState.PageCapacity, 5);
  EXPECT_EQ(CrossSectionModel.LayerCount, 3);
  EXPECT_FLOAT_EQ(CrossSectionModel.Thickness[1], 19.0f);
  EXPECT_EQ(CrossSectionFileName, "C:\\neu.vdq");
  EXPECT_EQ(CalculationState.AnalysisDone, 0);
}

// A second copy answered Yes, and a copy that could not take the lock at
// all, open the first argument as a first copy does, and the loop the next,
// one per pass: each missing file is told once. No file is open afterwards.
TEST_F(StartUpTest, EveryCopyTakesTheFirstArgumentAndTheLoopTheNext) {
  const std::string notLoaded = "Datei konnte nicht geladen werden!";
  for (GuardResult guard : {GuardResult::Created, GuardResult::AlreadyExisted, GuardResult::Failed}) {
    platform::SetCommandLineArguments({"/nonexistent/a.kvt", "/nonexistent/b.kvt"});
    dialogs_->Answer(platform::kAnswerYes);
    ASSERT_FALSE(Start(guard));
    const auto toldMissing = [&] {
      const std::vector<std::string> texts = dialogs_->ShownTexts();
      return std::count(texts.begin(), texts.end(), notLoaded);
    };
    EXPECT_EQ(toldMissing(), 1) << int(guard);
    RunEventPass(platform::Event{platform::EventKind::Other, W});
    EXPECT_EQ(toldMissing(), 2) << int(guard);
    RunEventPass(platform::Event{platform::EventKind::Other, W});
    EXPECT_EQ(toldMissing(), 2) << int(guard);
    EXPECT_EQ(ProjectState.FilePath, "") << int(guard);
    platform::CloseWindow(W);
    test_support::TakeAllEvents();
    dialogs_->Clear();
  }
}

TEST_F(StartUpTest, SecondCopyAnsweredNoEndsBeforeAnyWindow) {
  dialogs_->Answer(platform::kAnswerNo);
  EXPECT_TRUE(Start(GuardResult::AlreadyExisted));
  EXPECT_FALSE(platform::WindowExists(W));
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  const test_support::ShownBox& box = dialogs_->Last();
  EXPECT_EQ(box.title, "VENDRALITH KVT-9 v 2.01");
  EXPECT_EQ(box.text, "Das Programm Vendralith KVT wird\nauf diesem System bereits ausgeführt!\nMöchten Sie fortfahren?");
  EXPECT_EQ(box.buttons, platform::Buttons::YesNo);
  EXPECT_EQ(AppState.MessageAnswer, platform::kAnswerNo);
}

TEST_F(StartUpTest, SecondCopyAnsweredYesOpensItsOwnWindowInGerman) {
  dialogs_->Answer(platform::kAnswerYes);
  ASSERT_FALSE(Start(GuardResult::AlreadyExisted));
  EXPECT_TRUE(platform::WindowExists(W));
  EXPECT_EQ(AppState.MessageAnswer, platform::kAnswerYes);
  EXPECT_EQ(TextTables.Language, 1);
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  neu");
}

TEST_F(StartUpTest, FailedGuardStartsWithoutQuestion) {
  ASSERT_FALSE(Start(GuardResult::Failed));
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_TRUE(platform::WindowExists(W));
}

TEST_F(StartUpTest, MainWindowThatCannotOpenEndsTheProgramWithAMessage) {
  platform::SetDesktopSizeOverride(10, 10);  // no room for a client area
  EXPECT_TRUE(Start(GuardResult::Created));
  EXPECT_EQ(dialogs_->Last().text, "Das Hauptfenster konnte nicht geöffnet werden.");
}

TEST_F(StartUpTest, CloseBoxEndsTheProgram) {
  ASSERT_FALSE(Start(GuardResult::Created));
  EXPECT_THROW(RunEventPass(platform::Event{platform::EventKind::CloseRequest, W}), ProgramExited);
}

}  // namespace
