#include "app/language_switch.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "app/project_file.h"
#include "app/project_fixture.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/qt_bridge.h"
#include "platform/windows.h"
#include "results/result_panel_state.h"
#include "section/model/cross_section_model.h"
#include "support/user_actions.h"

namespace project_test {
namespace {

constexpr int W = kMainWindow;
constexpr int kGerman = 1, kFrench = 2, kItalian = 3, kEnglish = 4;

class LanguageSwitchTest : public ProjectFixture {
 protected:
  static void SwitchTo(int language) { UserToolBar(kLanguageButton[language - 1]); }
  static std::string Label(int language, int row) { return TextTables.LabelTable[language][row]; }
  // The first choice each list of the cascade offers, for model item `model`.
  static void ChooseFirstElementOf(int model) {
    test_support::Choose(W, kElementModelCombo, model);
    Pump();
    for (int combo : {kSurfaceCombo, kLayerVariantCombo, kProfileCombo, kElementHeightCombo}) {
      if (platform::IsEnabled(W, combo)) test_support::Choose(W, combo, 1);
      Pump();
    }
  }
  // What the project file would hold, but for the language.
  static std::vector<std::uint8_t> Choices() {
    ProjectFileRecord shown = CaptureProjectFile();
    shown.Language = 0;
    return EncodeProjectFile(shown);
  }
};

TEST_F(LanguageSwitchTest, UntitledWindowTakesTheNewWordForNew) {
  SwitchTo(kEnglish);
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  new");
  EXPECT_EQ(ProjectState.FileTitle, "new");
  SwitchTo(kGerman);
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  neu");
  EXPECT_EQ(ProjectState.FileTitle, "neu");

  UserSave(PathOf("plan"));
  for (int language : {kFrench, kItalian, kEnglish, kGerman}) {
    SwitchTo(language);
    EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  plan");
    EXPECT_EQ(ProjectState.FileTitle, "plan");
  }
}

// Relabelled texts come from the rows the window was built from.
TEST_F(LanguageSwitchTest, ControlsTakeTheTextsOfTheNewLanguage) {
  SwitchTo(kItalian);
  EXPECT_EQ(platform::GetText(W, 201), Label(kItalian, 6));
  EXPECT_EQ(platform::GetText(W, 113), Label(kItalian, 39));
  EXPECT_EQ(platform::GetText(W, 139), Label(kItalian, 160));
  EXPECT_EQ(platform::GetText(W, kPositiveMomentSubscript), Label(kItalian, 3));
  EXPECT_EQ(platform::GetItemText(W, kElementModelCombo, 0), Label(kItalian, 15));
  EXPECT_EQ(platform::GetItemText(W, kElementModelCombo, 7), Label(kItalian, 180));
  EXPECT_EQ(platform::GetItemText(W, kDurationClassCombo, 3), Label(kItalian, 110));
  EXPECT_EQ(platform::ToolBarButtonTooltip(W, kMainToolBar, kOpenProjectButton), Label(kItalian, 161));
  EXPECT_EQ(platform::ToolBarButtonTooltip(W, kMainToolBar, kAboutButton), Label(kItalian, 165));
  EXPECT_EQ(platform::ToolBarButtonTooltip(W, kMainToolBar, kLanguageButton[0]), "deutsch");
  EXPECT_EQ(platform::GetText(W, kDurationClassLabel), platform::GetText(W, kDurationClassCombo));
  EXPECT_EQ(TextTables.Message[445], TextTables.MessageTable[kItalian][445]);
}

// Any switch, also to the language shown, discards the results.
TEST_F(LanguageSwitchTest, AnySwitchDiscardsTheResultsAndCountsAsAChange) {
  CalculationState.AnalysisDone = 1;
  platform::EnableToolBarButton(W, kMainToolBar, kPrintReportButton, true);
  SwitchTo(kGerman);
  EXPECT_EQ(CalculationState.AnalysisDone, 0);
  EXPECT_FALSE(platform::ToolBarButtonEnabled(W, kMainToolBar, kPrintReportButton));
  EXPECT_EQ(ProjectState.Saved, 0);
}

TEST_F(LanguageSwitchTest, FireClassAndItsElementAreKept) {
  ChooseFirstElementOf(1);
  UserChoose(kLayerVariantCombo, TextTables.Message[508]);  // a variant with fire classes up to R-90
  test_support::Choose(W, kProfileCombo, 1);
  Pump();
  test_support::Choose(W, kElementHeightCombo, 1);
  Pump();
  UserChoose(kFireClassCombo, "R-60");
  const std::string code = CurrentElement.Code;
  ASSERT_NE(code.find("R60"), std::string::npos) << code;
  SwitchTo(kFrench);
  EXPECT_EQ(platform::GetText(W, kFireClassCombo), "R-60");
  EXPECT_EQ(CurrentElement.Code, code);
  EXPECT_EQ(CurrentElement.SectionLoaded, 1);
  EXPECT_EQ(ElementSelection.FireClassText, "R-60");
}

// For an element of each model, a trip through the four languages keeps
// every choice and loads the same element again.
TEST_F(LanguageSwitchTest, EveryModelSurvivesATripThroughTheLanguages) {
  for (int model = 1; model <= 7; ++model) {
    ChooseFirstElementOf(model);
    ASSERT_EQ(CurrentElement.SectionLoaded, 1) << model;
    const std::string code = CurrentElement.Code;
    const std::vector<std::uint8_t> choices = Choices();
    for (int language : {kFrench, kItalian, kEnglish, kGerman}) {
      dialogs_->Clear();
      SwitchTo(language);
      EXPECT_EQ(Choices(), choices) << model << " in " << language;
      EXPECT_EQ(CurrentElement.Code, code) << model << " in " << language;
      EXPECT_EQ(ElementSelection.ModelText, platform::GetText(W, kElementModelCombo));
      EXPECT_EQ(ElementSelection.HeightText, platform::GetText(W, kElementHeightCombo));
    }
  }
}

TEST(CarriedUseCategory, FollowsTheCategoryBetweenTheEnLists) {
  EXPECT_EQ(CarriedUseCategoryItem(13, 14, 16), 15);  // H
  EXPECT_EQ(CarriedUseCategoryItem(15, 16, 14), 13);  // H
  EXPECT_EQ(CarriedUseCategoryItem(13, 16, 14), 0);   // F
  EXPECT_EQ(CarriedUseCategoryItem(14, 16, 14), 0);   // G
  EXPECT_EQ(CarriedUseCategoryItem(12, 16, 14), 12);
  EXPECT_EQ(CarriedUseCategoryItem(15, 16, 16), 15);
  EXPECT_EQ(CarriedUseCategoryItem(13, 20, 20), 13);  // DIN keeps its list
}

TEST_F(LanguageSwitchTest, UseCategoryFollowsItsCategoryBetweenTheListForms) {
  test_support::Choose(W, kUseCategoryCombo, 13);  // H
  Pump();
  SwitchTo(kFrench);
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 16);
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 15);
  SwitchTo(kFrench);
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 16);
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 15);
  test_support::Choose(W, kUseCategoryCombo, 14);  // G
  Pump();
  SwitchTo(kEnglish);
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 14);
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 0);
}

TEST_F(LanguageSwitchTest, ItalianMovesThePartitionCaptionAndWidensTheFirstOption) {
  platform::SetState(W, kPartitionHeavyOption, 1);
  SwitchTo(kItalian);
  EXPECT_EQ(platform::ControlRect(W, kPartitionCaption).x, 527);
  EXPECT_EQ(platform::ControlRect(W, kPartitionNoneOption).x, 608);
  EXPECT_EQ(platform::ControlRect(W, kPartitionNoneOption).width, 58);
  EXPECT_EQ(platform::GetText(W, kPartitionCaption), Label(kItalian, 97));
  EXPECT_EQ(platform::GetState(W, kPartitionHeavyOption), 1);
  SwitchTo(kEnglish);
  EXPECT_EQ(platform::ControlRect(W, kPartitionCaption).x, 537);
  EXPECT_EQ(platform::ControlRect(W, kPartitionNoneOption).width, 48);
  EXPECT_EQ(platform::GetState(W, kPartitionHeavyOption), 1);
  // Still one group.
  platform::SetState(W, kPartitionLightOption, 1);
  EXPECT_EQ(platform::GetState(W, kPartitionHeavyOption), 0);
}

TEST_F(LanguageSwitchTest, DisabledPartitionOptionsStayDisabled) {
  platform::SetState(W, kInputTabPanel, 2);
  UserClick(kUseCategoryCheck);  // free input
  ASSERT_FALSE(platform::IsEnabled(W, kPartitionNoneOption));
  SwitchTo(kItalian);
  for (int option : {kPartitionNoneOption, kPartitionLightOption, kPartitionHeavyOption}) {
    EXPECT_FALSE(platform::IsEnabled(W, option)) << option;
  }
}

// An own cross-section is not reloaded: its point loads and fill stay.
TEST_F(LanguageSwitchTest, OwnSectionKeepsItsPointLoadsAndItsFill) {
  AppState.SectionMode = 2;
  CrossSectionModel.FillKind = 1;
  CrossSectionModel.FillArea = 0.05f;
  platform::SetText(W, kPointDeadLoadField + 1, "3.5");
  SwitchTo(kFrench);
  EXPECT_EQ(platform::GetText(W, kPointDeadLoadField + 1), "3.5");
  EXPECT_EQ(CrossSectionModel.FillKind, 1);
  EXPECT_EQ(CrossSectionModel.FillArea, 0.05f);
}

// A switch pressed while a span is being retyped leaves its point loads
// where the user put them: the span is not complete before it is left.
TEST_F(LanguageSwitchTest, SpanRetypedAroundASwitchKeepsItsPointLoads) {
  const int span1 = kSpanLengthField + 1;
  const int position = kPointImposedPosField + 1;
  ChooseFirstElementOf(1);
  UserTab(1);
  UserEnter(span1, "4500");
  UserTab(3);
  UserEnter(position, "2250");
  UserTab(1);
  UserEnter(span1, "4");
  SwitchTo(kEnglish);
  EXPECT_EQ(platform::GetText(W, position), "2250");
  for (const char key : std::string("000")) {
    test_support::Type(W, span1, std::string(1, key));
    Pump();
  }
  test_support::Focus(W, span1 + 1);
  Pump();
  EXPECT_EQ(platform::GetText(W, span1), "4000");
  EXPECT_EQ(platform::GetText(W, position), "2250");
}

// The toolkit's own buttons follow: a Yes/No box of the real dialog host.
TEST_F(LanguageSwitchTest, StockButtonsSpeakTheNewLanguage) {
  SwitchTo(kFrench);
  std::set<std::string> texts;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
      if (!button->text().isEmpty()) texts.insert(platform::FromQt(button->text()));
    }
    box->reject();
  });
  platform::MakeQtDialogHost()->MessageBox("Question", "?", platform::Buttons::YesNo, platform::Icon::None);
  EXPECT_EQ(texts, (std::set<std::string>{"&Oui", "&Non"}));
}

}  // namespace
}  // namespace project_test
