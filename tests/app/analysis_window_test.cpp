// The analysis window as a user meets it after a calculation with graphic
// output: its layout over the disabled main window, the views and option
// rows, closing it, a screen too small for it, and a window that cannot be
// opened.
#include <gtest/gtest.h>

#include <string>

#include "analysis/design_results.h"
#include "app/analysis_window.h"
#include "app/screen_layout.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "results/diagram_state.h"
#include "support/drawn_text.h"
#include "support/shown_pictures.h"
#include "support/user_actions.h"

namespace {

constexpr int A = kAnalysisWindow;

class AnalysisWindow : public element_test::ElementTabFixture {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    ReadDesktopSize();  // as start-up does
  }

  void TearDown() override {
    platform::SetWindowFaultHook({});
    platform::CloseWindow(A);
    platform::SetDesktopSizeOverride(1280, 1024);
    ElementTabFixture::TearDown();
  }

  // The 150 mm block element on one span of 5000 mm, graphic output on,
  // calculated.
  void Calculate() {
    OneSpanOnTheLineLoadTab("5000");
    UserClick(kGraphicsCheck);
    ASSERT_EQ(platform::GetState(kMainWindow, kGraphicsCheck), 1);
    dialogs_->Clear();
    UserClick(kCalculateButton);
  }

  static void ClickInWindow(int control) {
    test_support::Click(A, control);
    Pump();
  }

  static int Selected(int option) { return platform::GetState(A, option); }

  // The option that is on among the ten, 0 when none is.
  static int OptionOn() {
    int on = 0;
    for (int option = kFirstDeflectionVariantOption; option <= kLastDeflectionVariantOption; ++option)
      if (Selected(option) == 1) on = on == 0 ? option : -1;
    for (int option = kFirstCombinationOption; option <= kLastCombinationOption; ++option)
      if (Selected(option) == 1) on = on == 0 ? option : -1;
    return on;
  }

  static bool RowShown(int first) {
    for (int option = first; option < first + 5; ++option)
      if (!platform::IsShown(A, option)) return false;
    return true;
  }

  static bool RowHidden(int first) {
    for (int option = first; option < first + 5; ++option)
      if (platform::IsShown(A, option)) return false;
    return true;
  }

  // The title line at (20, 5) of the diagram on the canvas.
  static bool TitleIs(const std::string& title) {
    return test_support::ImageShowsTexts(kDiagramCanvas, {{20, 5, title, UiFonts.Arial8}});
  }

  static std::string CombinationTitle(int firstRow, int pieces) {
    std::string title = TextTables.Message[size_t(firstRow)];
    for (int piece = 1; piece < pieces; ++piece) title += "·" + TextTables.Message[size_t(firstRow + piece)];
    return title;
  }
};

TEST_F(AnalysisWindow, OpensOverTheDisabledMainWindowWithTheMomentsOfCombinationOne) {
  Calculate();
  ASSERT_TRUE(platform::WindowExists(A));
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(platform::WindowClientSize(A).width, 990);
  EXPECT_EQ(platform::WindowClientSize(A).height, 500);
  EXPECT_EQ(platform::GetWindowTitle(A), TextTables.Message[293]);

  const struct {
    int control;
    int x;
    int row;
  } buttons[] = {{kMomentDiagramButton, 10, 294},   {kShearDiagramButton, 172, 295},
                 {kReactionDiagramButton, 336, 296}, {kDeflectionDiagramButton, 500, 297},
                 {kPrintDiagramButton, 664, 893},    {kCloseAnalysisButton, 828, 298}};
  for (const auto& b : buttons) {
    const platform::Rect r = platform::ControlRect(A, b.control);
    EXPECT_EQ(r.x, b.x) << b.control;
    EXPECT_EQ(r.y, 15) << b.control;
    EXPECT_EQ(r.width, 152) << b.control;
    EXPECT_EQ(r.height, 30) << b.control;
    EXPECT_EQ(platform::GetText(A, b.control), TextTables.Message[size_t(b.row)]) << b.control;
  }
  const platform::Rect image = platform::ControlRect(A, kDiagramImage);
  EXPECT_EQ(image.x, 5);
  EXPECT_EQ(image.y, 90);
  EXPECT_EQ(image.width, 980);
  EXPECT_EQ(image.height, 400);

  EXPECT_EQ(OptionOn(), kFirstCombinationOption);
  EXPECT_TRUE(RowShown(kFirstCombinationOption));
  EXPECT_TRUE(RowHidden(kFirstDeflectionVariantOption));
  // The norm in force after start-up is EC.
  const int ecRows[] = {304, 305, 1108, 1109, 306};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(platform::GetText(A, kFirstDeflectionVariantOption + i), TextTables.Message[size_t(ecRows[i])]);
  EXPECT_EQ(platform::GetText(A, 505), "1,35·g + 1,50·q + 1,50·psi,0·s");
  EXPECT_EQ(DiagramState.SelectedCombination, 501);
  EXPECT_EQ(DiagramState.SelectedDeflectionVariant, 401);
  EXPECT_EQ(DiagramState.ShownQuantity, kMomentQuantity);

  EXPECT_TRUE(test_support::ShowsPicture(A, kDiagramImage, platform::GetImageHandle(kDiagramCanvas)));
  EXPECT_TRUE(TitleIs(CombinationTitle(342, 2)));
  EXPECT_EQ(platform::ImagePixel(kDiagramCanvas, 40, 200), 0x000000);
  EXPECT_EQ(platform::ImagePixel(kDiagramCanvas, 490, 350), 0x0000FF);  // the sagging moment's largest value
  EXPECT_TRUE(dialogs_->Shown().empty());
  // The main window's control 300 is another control.
  EXPECT_EQ(platform::KindOf(kMainWindow, kVibrationInfoImage), platform::ControlKind::Image);
}

TEST_F(AnalysisWindow, ViewsRememberTheChoiceOfEachRow) {
  Calculate();
  ASSERT_TRUE(platform::WindowExists(A));

  ClickInWindow(kDeflectionDiagramButton);
  EXPECT_TRUE(RowShown(kFirstDeflectionVariantOption));
  EXPECT_TRUE(RowHidden(kFirstCombinationOption));
  EXPECT_EQ(OptionOn(), 401);
  EXPECT_EQ(DiagramState.ShownQuantity, kDeflectionQuantity);
  EXPECT_EQ(DiagramState.SelectedCombination, 501);
  EXPECT_TRUE(TitleIs(TextTables.Message[413]));

  // A variant option redraws the deflection; the choice is recorded only
  // when the view changes.
  ClickInWindow(403);
  EXPECT_TRUE(TitleIs(TextTables.Message[421]));
  EXPECT_EQ(DiagramState.SelectedDeflectionVariant, 401);

  ClickInWindow(kMomentDiagramButton);
  EXPECT_EQ(OptionOn(), 501);
  EXPECT_TRUE(RowShown(kFirstCombinationOption));
  EXPECT_TRUE(RowHidden(kFirstDeflectionVariantOption));
  EXPECT_EQ(DiagramState.SelectedDeflectionVariant, 403);
  EXPECT_EQ(DiagramState.ShownQuantity, kMomentQuantity);
  EXPECT_TRUE(TitleIs(CombinationTitle(342, 2)));

  // Combination options record and redraw the quantity shown.
  ClickInWindow(503);
  EXPECT_EQ(DiagramState.SelectedCombination, 503);
  EXPECT_TRUE(TitleIs(CombinationTitle(349, 3)));
  ClickInWindow(kShearDiagramButton);
  EXPECT_EQ(DiagramState.ShownQuantity, kShearQuantity);
  EXPECT_EQ(OptionOn(), 503);
  EXPECT_TRUE(TitleIs(CombinationTitle(370, 3)));
  ClickInWindow(502);
  EXPECT_TRUE(TitleIs(CombinationTitle(366, 3)));
  ClickInWindow(kReactionDiagramButton);
  EXPECT_EQ(DiagramState.ShownQuantity, kReactionQuantity);
  EXPECT_TRUE(TitleIs(CombinationTitle(387, 3)));
  ClickInWindow(505);
  EXPECT_EQ(DiagramState.SelectedCombination, 505);
  EXPECT_TRUE(TitleIs(CombinationTitle(400, 3) + "·" + "0.50·" + TextTables.Message[403]));

  // The deflection view keeps 505 and brings back variant 403.
  ClickInWindow(kDeflectionDiagramButton);
  EXPECT_EQ(DiagramState.SelectedCombination, 505);
  EXPECT_EQ(OptionOn(), 403);
  ClickInWindow(kMomentDiagramButton);
  EXPECT_EQ(OptionOn(), 505);
}

// The variant options speak the norm in force when the window opens; with
// no norm option set there are none, and the deflection view draws nothing.
TEST_F(AnalysisWindow, VariantOptionsFollowTheNormInForce) {
  platform::SetState(kMainWindow, kNormDinOption, 1);
  Calculate();
  ASSERT_TRUE(platform::WindowExists(A));
  const int dinRows[] = {299, 300, 301, 302, 303};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(platform::GetText(A, kFirstDeflectionVariantOption + i), TextTables.Message[size_t(dinRows[i])]);
  ClickInWindow(kCloseAnalysisButton);

  platform::SetState(kMainWindow, kNormDinOption, 0);
  ASSERT_EQ(platform::GetState(kMainWindow, kNormEnOption), 0);
  UserClick(kCalculateButton);
  ASSERT_TRUE(platform::WindowExists(A));
  for (int option = kFirstDeflectionVariantOption; option <= kLastDeflectionVariantOption; ++option)
    EXPECT_FALSE(platform::Exists(A, option)) << option;
  EXPECT_EQ(OptionOn(), 501);
  ClickInWindow(kDeflectionDiagramButton);
  EXPECT_EQ(DiagramState.ShownQuantity, kDeflectionQuantity);
  EXPECT_EQ(platform::ImagePixel(kDiagramCanvas, 40, 200), 0xE6E6E6);
}

// Every button and option shows its whole caption in its own room, with the
// variants of either norm, in every language.
TEST_F(AnalysisWindow, EveryCaptionFitsItsControlInEveryLanguage) {
  for (const int norm : {kNormDinOption, kNormEnOption}) {
    platform::SetState(kMainWindow, kNormDinOption, norm == kNormDinOption);
    platform::SetState(kMainWindow, kNormEnOption, norm == kNormEnOption);
    if (norm == kNormDinOption) Calculate();
    else UserClick(kCalculateButton);
    for (int language = 1; language <= kLanguageCount; ++language) {
      platform::CloseWindow(A);
      UseLanguage(language);
      OpenAnalysisWindow();
      ASSERT_TRUE(platform::WindowExists(A));
      int captions = 0;
      for (int control = 0; control < 1000; ++control) {
        const platform::CaptionRoom room = platform::CaptionRoomOf(A, control);
        if (room.neededWidth == 0) continue;
        ++captions;
        const std::string where = "norm " + std::to_string(norm) + " language " + std::to_string(language) +
                                  " control " + std::to_string(control) + " \"" + platform::GetText(A, control) + "\"";
        EXPECT_LE(room.neededWidth, room.width) << where;
        EXPECT_LE(room.neededHeight, room.height) << where;
      }
      EXPECT_EQ(captions, 16);  // six buttons, five variants, five combinations
    }
    UseLanguage(1);
    ClickInWindow(kCloseAnalysisButton);
  }
}

TEST_F(AnalysisWindow, ClosingEnablesTheMainWindowAndCalculateRunsAgain) {
  OneSpanOnTheLineLoadTab("5000");
  UserChoose(kVibrationCombo, TextTables.Label[31]);  // "ja"
  UserClick(kGraphicsCheck);
  UserClick(kCalculateButton);
  ASSERT_TRUE(platform::WindowExists(A));
  EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationInfoImage));

  ClickInWindow(kCloseAnalysisButton);
  EXPECT_FALSE(platform::WindowExists(A));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(CalculationState.AnalysisDone, 0);
  EXPECT_TRUE(platform::IsShown(kMainWindow, kVibrationInfoImage));
  EXPECT_EQ(platform::KindOf(kMainWindow, kVibrationInfoImage), platform::ControlKind::Image);

  UtilisationSummary.BendingPositive = 7.0f;
  UserClick(kCalculateButton);
  EXPECT_LT(UtilisationSummary.BendingPositive, 1.0f);  // calculated again
  EXPECT_TRUE(platform::WindowExists(A));
  EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(OptionOn(), 501);
}

// A close box that the window manager adds to the title bar works as
// "Fenster schließen"; the disabled main window ignores its own.
TEST_F(AnalysisWindow, TheTitleBarsCloseBoxClosesAsTheCloseButtonDoes) {
  Calculate();
  ASSERT_TRUE(platform::WindowExists(A));
  test_support::RequestClose(kMainWindow);
  test_support::RequestClose(A);
  Pump();
  EXPECT_FALSE(platform::WindowExists(A));
  EXPECT_TRUE(platform::WindowExists(kMainWindow));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(CalculationState.AnalysisDone, 0);
}

TEST_F(AnalysisWindow, ThePrintButtonAsksForThePrinterOfTheDiagram) {
  Calculate();
  ASSERT_TRUE(platform::WindowExists(A));
  ClickInWindow(kPrintDiagramButton);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().kind, test_support::BoxKind::Print);
  EXPECT_TRUE(platform::WindowExists(A));  // a cancelled dialog prints nothing and keeps the window
}

TEST_F(AnalysisWindow, ASmallScreenGetsANoteAndGraphicsOffNothing) {
  platform::SetDesktopSizeOverride(1000, 700);
  ReadDesktopSize();
  Calculate();
  EXPECT_FALSE(platform::WindowExists(A));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, TextTables.Message[308]);
  EXPECT_EQ(dialogs_->Last().text, TextTables.Message[309]);

  // Graphics off: neither the window nor the note.
  UserClick(kGraphicsCheck);
  dialogs_->Clear();
  UserClick(kCalculateButton);
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_FALSE(platform::WindowExists(A));
  EXPECT_TRUE(dialogs_->Shown().empty());
}

TEST_F(AnalysisWindow, AWindowThatCannotOpenLeavesTheMainWindowUsable) {
  platform::SetWindowFaultHook([](int window) { return window == kAnalysisWindow; });
  Calculate();
  EXPECT_FALSE(platform::WindowExists(A));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_TRUE(dialogs_->Shown().empty());
}

}  // namespace
