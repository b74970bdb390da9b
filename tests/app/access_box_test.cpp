#include "common/main_window_controls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "common/app_state.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_banner.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "results/result_panel_state.h"
#include "section/editor/cross_section_editor.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "support/main_window_test.h"
#include "support/scripted_dialogs.h"
#include "support/shown_pictures.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kElementChoices[] = {kElementModelCombo, kElementHeightCombo, kSurfaceCombo,
                                     kProfileCombo,      kLayerVariantCombo,  kFireClassCombo};

// Remembers, at every message box, whether SystemImage showed the picture
// expected for that box.
class PictureReviewHost : public test_support::ScriptedDialogHost {
 public:
  std::vector<platform::ImageHandle> expected;
  std::vector<bool> matched;

  int MessageBox(const std::string& title, const std::string& text, platform::Buttons buttons,
                 platform::Icon icon) override {
    const size_t step = matched.size();
    const platform::ImageHandle picture = step < expected.size() ? expected[step] : platform::kNoImage;
    matched.push_back(picture == platform::kNoImage ? test_support::ShowsNoPicture(W, kSystemImage)
                                                    : test_support::ShowsPicture(W, kSystemImage, picture));
    return ScriptedDialogHost::MessageBox(title, text, buttons, icon);
  }
};

class AccessBoxTest : public test_support::MainWindowTest {
 protected:
  void TearDown() override {
    platform::RemoveShortcuts(kCrossSectionWindow);
    platform::CloseWindow(kCrossSectionWindow);
    MainWindowTest::TearDown();
    platform::FreeImage(1);
    test_support::InstallScriptedDialogs();
  }

  static void Pump() { test_support::PumpEvents(RunEventPass); }

  // Ticks or unticks the box as a user does, the answer scripted.
  void ClickBox(const std::string& answer) {
    dialogs_->Answer(answer);
    ClickBox();
  }
  static void ClickBox() {
    test_support::Click(W, kOwnSectionCheck);
    Pump();
  }

  // Shown results, as a calculation leaves them.
  static void ShowResults() {
    CalculationState.AnalysisDone = 1;
    ResultPanelState.Valid = 1;
    platform::EnableToolBarButton(W, kMainToolBar, 274, true);
    platform::Enable(W, kShortReportOption, true);
  }

  static void ExpectResultsDiscarded() {
    EXPECT_EQ(CalculationState.AnalysisDone, 0);
    EXPECT_EQ(ResultPanelState.Valid, 0);
    EXPECT_FALSE(platform::ToolBarButtonEnabled(W, kMainToolBar, kPrintReportButton));
    EXPECT_FALSE(platform::IsEnabled(W, kShortReportOption));
  }
};

class RefusedAnswer : public AccessBoxTest, public ::testing::WithParamInterface<std::string> {};

// The codes are compared whole and exactly; a cancelled box answers "".
TEST_P(RefusedAnswer, IsRefusedAndUnticksTheBox) {
  ClickBox(GetParam());
  ASSERT_EQ(dialogs_->Shown().size(), 2u);
  const test_support::ShownBox& question = dialogs_->Shown()[0];
  EXPECT_EQ(question.kind, test_support::BoxKind::Input);
  EXPECT_EQ(question.title, "Querschnittsprogramm…");
  EXPECT_EQ(question.text, "...nur für interne Benutzung. Zutritt nur mit Passwort !");
  EXPECT_EQ(question.preset, "");
  EXPECT_EQ(dialogs_->Last().title, "Falsches Passwort");
  EXPECT_EQ(dialogs_->Last().text, "Zutritt verweigert !");
  EXPECT_EQ(AppState.AccessAnswer, GetParam());
  EXPECT_EQ(platform::GetState(W, kOwnSectionCheck), 0);
  EXPECT_EQ(AppState.SectionMode, 0);
  EXPECT_EQ(AppState.InternalUse, 0);
  EXPECT_FALSE(platform::IsEnabled(W, kOpenEditorButton));
  for (int combo : kElementChoices) EXPECT_TRUE(platform::IsShown(W, combo)) << combo;
}

INSTANTIATE_TEST_SUITE_P(Answers, RefusedAnswer,
                         ::testing::Values(" Q-Morva", "Q-Morva ", "q-morva", "Q-MORVA", "Q-Morv", ""));

TEST_F(AccessBoxTest, EditorCodeSwitchesToAnOwnSection) {
  platform::SetState(W, kElementModelCombo, 2);
  ShowResults();
  ClickBox("Q-Morva");

  EXPECT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(platform::GetState(W, kOwnSectionCheck), 1);
  EXPECT_TRUE(platform::IsEnabled(W, kOpenEditorButton));
  EXPECT_EQ(AppState.SectionMode, 1);
  EXPECT_EQ(AppState.InternalUse, 1);
  EXPECT_EQ(CurrentElement.DataPresent, 1);
  EXPECT_EQ(CurrentElement.Found, 0);
  EXPECT_EQ(platform::GetState(W, kElementModelCombo), 0);
  EXPECT_EQ(ElementSelection.ModelText, platform::GetText(W, kElementModelCombo));
  for (int combo : kElementChoices) EXPECT_FALSE(platform::IsShown(W, combo)) << combo;
  // No project can be opened or saved, and the norm stays the editor's.
  EXPECT_FALSE(platform::ToolBarButtonEnabled(W, kMainToolBar, kOpenProjectButton));
  EXPECT_FALSE(platform::ToolBarButtonEnabled(W, kMainToolBar, kSaveProjectButton));
  EXPECT_FALSE(platform::IsEnabled(W, kNormDinOption));
  EXPECT_FALSE(platform::IsEnabled(W, kNormEnOption));
  ExpectResultsDiscarded();
}

TEST_F(AccessBoxTest, EditorIsReachedThroughTheQButton) {
  ClickBox("Q-Morva");
  test_support::Click(W, kOpenEditorButton);
  Pump();
  ASSERT_TRUE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_EQ(platform::GetWindowTitle(kCrossSectionWindow), "Querschnittsprogramm");
  EXPECT_FALSE(platform::WindowEnabled(W));
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kBlankPicture)));
}

// Editor mode after a catalogue element was chosen: the model list goes to
// its first item and the banner is drawn again for it, so the strip shows
// the logo banner and the element picture is blank, also after unticking.
class EditorModeAfterAnElement : public element_test::ElementTabFixture {
 protected:
  static void ExpectNoElementShown() {
    EXPECT_EQ(platform::GetState(W, kElementModelCombo), 0);
    EXPECT_EQ(ElementSelection.ModelText, "Bitte auswählen");
    EXPECT_TRUE(test_support::ShowsPicture(W, kElementPictureImage, platform::GetImageHandle(kLogoBanner[0])));
    EXPECT_FALSE(test_support::ShowsPicture(W, kElementPictureImage, platform::GetImageHandle(kElementBannerImage)));
    EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kBlankPicture)));
    EXPECT_EQ(ElementSelection.PictureHandle, platform::GetImageHandle(kBlankPicture));
  }
};

TEST_F(EditorModeAfterAnElement, ShowsTheLogoBannerAndABlankPicture) {
  UserChooseElement({"SARVO Block K5", "Sichtbar (12mm)", "_z26_p0", "geschlossen", "150", "R-0"});
  ASSERT_EQ(ElementBanner.Line1, "SARVO Block K5:");
  ASSERT_TRUE(test_support::ShowsPicture(W, kElementPictureImage, platform::GetImageHandle(kElementBannerImage)));
  ASSERT_TRUE(test_support::ShowsPicture(W, kSystemImage, CrossSectionDrawing.SectionImageHandle));

  dialogs_->Answer(std::string("Q-Morva"));
  test_support::Click(W, kOwnSectionCheck);
  Pump();
  ASSERT_EQ(AppState.SectionMode, 1);
  ExpectNoElementShown();

  test_support::Click(W, kOwnSectionCheck);
  Pump();
  ASSERT_EQ(AppState.SectionMode, 0);
  ExpectNoElementShown();
}

// After the test-run code the box stays ticked; unticking it resets the
// element choices although no editor mode was on.
TEST_F(AccessBoxTest, UntickingAfterTheTestRunEmptiesTheElementChoices) {
  // A run resumed behind the last model loads nothing; its log goes to a
  // working folder of the test's own.
  const std::string folder = test_support::MakeTemporaryFolder("kvt-access-box");
  ASSERT_FALSE(folder.empty());
  const std::filesystem::path previousFolder = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  dialogs_->Answer(std::string("Q-Pilu"));
  dialogs_->Answer(platform::kAnswerNo);
  for (const char* start : {"9", "1", "1", "1", "1"}) dialogs_->Answer(std::string(start));
  ClickBox();
  std::filesystem::current_path(previousFolder);
  std::filesystem::remove_all(folder);
  EXPECT_EQ(dialogs_->Last().text, "Test abgeschlossen.");
  EXPECT_EQ(platform::GetState(W, kOwnSectionCheck), 1);
  EXPECT_EQ(AppState.SectionMode, 0);

  platform::SetState(W, kElementModelCombo, 3);
  ClickBox();
  EXPECT_EQ(platform::GetState(W, kOwnSectionCheck), 0);
  for (int combo : {9, 10, 11, 12}) {
    EXPECT_EQ(platform::ItemCount(W, combo), 1) << combo;
    EXPECT_EQ(platform::GetText(W, combo), "Bitte auswählen") << combo;
    EXPECT_FALSE(platform::IsEnabled(W, combo)) << combo;
  }
  EXPECT_EQ(ElementSelection.HeightText, "Bitte auswählen");
  EXPECT_EQ(ElementSelection.LayerText, "Bitte auswählen");
  EXPECT_EQ(platform::GetState(W, kElementModelCombo), 0);
  EXPECT_FALSE(platform::IsEnabled(W, kFireClassCombo));
}

TEST_F(AccessBoxTest, UntickingReturnsToTheCatalogueWithTheNormEn) {
  ClickBox("Q-Morva");
  platform::SetState(W, kNormDinOption, 1);
  platform::SetState(W, kNormEnOption, 0);
  ShowResults();
  ClickBox();

  EXPECT_EQ(AppState.SectionMode, 0);
  EXPECT_EQ(AppState.InternalUse, 0);
  EXPECT_FALSE(platform::IsEnabled(W, kOpenEditorButton));
  for (int combo : kElementChoices) EXPECT_TRUE(platform::IsShown(W, combo)) << combo;
  EXPECT_TRUE(platform::ToolBarButtonEnabled(W, kMainToolBar, kOpenProjectButton));
  EXPECT_TRUE(platform::ToolBarButtonEnabled(W, kMainToolBar, kSaveProjectButton));
  EXPECT_EQ(platform::GetState(W, kNormDinOption), 0);
  EXPECT_EQ(platform::GetState(W, kNormEnOption), 1);
  EXPECT_FALSE(platform::IsEnabled(W, kNormDinOption));
  EXPECT_FALSE(platform::IsEnabled(W, kNormEnOption));
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kBlankPicture)));
  ExpectResultsDiscarded();
}

// Eleven pictures, each with its box, in order; step 5 shows the logo
// banner of the interface language; the section picture stays shown.
TEST_F(AccessBoxTest, PictureReviewShowsElevenPicturesInOrder) {
  auto owned = std::make_unique<PictureReviewHost>();
  PictureReviewHost& host = *owned;
  platform::SetDialogHost(std::move(owned));
  TextTables.Language = 2;
  CreateSectionPicture();
  const auto image = [](int number) { return platform::GetImageHandle(number); };
  host.expected = {image(kBlankPicture), image(kSystemSketchImage), image(kDiagramCanvas), image(kElementBannerImage),
                   image(700),           image(kFirePictogram),     image(920),            image(921),
                   image(3),             image(950),                CrossSectionDrawing.SectionImageHandle};
  host.Answer(std::string("Q-Darsk"));
  ClickBox();

  std::vector<std::string> texts = host.ShownTexts();
  ASSERT_EQ(texts.size(), 12u);
  texts.erase(texts.begin());
  EXPECT_EQ(texts, (std::vector<std::string>{"#bild_8", "#Image_system", "#Image_ausgabe", "#bild_elementinfo",
                                             "#Image_vendralith", "#Bild_9", "920", "921", "#image_800", "950",
                                             "querschnitt_h"}));
  for (size_t box = 1; box < host.Shown().size(); ++box) EXPECT_EQ(host.Shown()[box].title, "Angezeigtes Bild");
  EXPECT_EQ(host.matched, std::vector<bool>(11, true));
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, CrossSectionDrawing.SectionImageHandle));
  EXPECT_EQ(platform::GetState(W, kOwnSectionCheck), 0);
  EXPECT_EQ(AppState.SectionMode, 0);
}

}  // namespace
