#include "section/editor/editor_events.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "platform/windows.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor_session.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_drawing.h"
#include "support/shown_pictures.h"

namespace section_test {
namespace {

constexpr const char* kNotAnalysable =
    "Der Querschnitt kann nicht berechnet werden: Lagendicke, Nettobreite und Elementbreite müssen größer 0 sein.";

class EditorEventsTest : public EditorSession {
 protected:
  // Apply was refused: the editor is still open, nothing was analysed and
  // the main window stays disabled.
  void ExpectStillEditing() {
    EXPECT_TRUE(platform::WindowExists(kCrossSectionWindow));
    EXPECT_TRUE(analysed_.empty());
    EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
    EXPECT_EQ(AppState.SectionMode, 1);
  }
};

TEST_F(EditorEventsTest, LeavingAThicknessFieldRunsItsStepsEnteringDoesNot) {
  OpenEditorFromMainWindow();
  platform::SetText(kCrossSectionWindow, kThicknessField + 2, "45");
  test_support::Focus(kCrossSectionWindow, kThicknessField + 2);
  Pump();
  EXPECT_FLOAT_EQ(CrossSectionModel.Thickness[2], 20.0f);
  EXPECT_TRUE(Enabled(kGlulamOption + 2));

  test_support::Focus(kCrossSectionWindow, kExtraDeadLoadField);
  Pump();
  EXPECT_FLOAT_EQ(CrossSectionModel.Thickness[2], 45.0f);
  EXPECT_FALSE(Enabled(kGlulamOption + 2));
  // 17 + 45 + 26.5
  EXPECT_EQ(Text(kTotalThicknessText), platform::RightAlign("88.5 ", 11));
}

// Apply arrives right after the refused field, before anything is written:
// it does nothing. The rewritten field's own change then clears the flag.
TEST_F(EditorEventsTest, ApplyRightAfterARefusedFieldDoesNothing) {
  OpenEditorFromMainWindow();
  MakeSolidSection();
  test_support::Focus(kCrossSectionWindow, kNetWidthField + 1);
  Pump();
  platform::SelectAllText(kCrossSectionWindow, kNetWidthField + 1);
  test_support::Type(kCrossSectionWindow, kNetWidthField + 1, "626");
  Click(kApplyButton);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().text, "Die Nettobreite der 1. Lage ist größer als die Elementbreite.");
  ExpectStillEditing();
  EXPECT_EQ(CrossSectionInputError, 0);

  Click(kApplyButton);
  EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_EQ(analysed_.size(), 1u);
}

TEST_F(EditorEventsTest, ApplyWithAContactJointOfZeroDoesNothingSilently) {
  OpenEditorFromMainWindow();
  MakeSolidSection();
  Enter(kContactJointField + 3, "0", kExtraDeadLoadField);
  Click(kApplyButton);
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  ExpectStillEditing();
  EXPECT_EQ(CrossSectionInputError, 1);
}

using S = EditorSession;

struct Unanalysable {
  const char* name;
  void (*spoil)();  // what the user does to the applicable solid section
  bool analysisCalled;
};

const Unanalysable kUnanalysable[] = {
    {"LayerWithoutThickness", [] { S::Enter(kThicknessField + 2, "0", kExtraDeadLoadField); }, false},
    {"LayerThicknessNotANumber", [] { S::Enter(kThicknessField + 3, "x", kExtraDeadLoadField); }, false},
    {"SingleLayerWithoutNetWidth",
     [] {
       S::ChooseLayerCount(1);
       S::Enter(kNetWidthField + 1, "0", kExtraDeadLoadField);
     },
     false},
    {"RefusedByTheAnalysis", [] {}, true},
};

void PrintTo(const Unanalysable& u, std::ostream* os) { *os << u.name; }

class UnanalysableSection : public EditorEventsTest, public ::testing::WithParamInterface<Unanalysable> {};

TEST_P(UnanalysableSection, IsRefusedWithAMessage) {
  const Unanalysable& u = GetParam();
  OpenEditorFromMainWindow();
  MakeSolidSection();
  u.spoil();
  analysable_ = !u.analysisCalled;
  ASSERT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;

  Click(kApplyButton);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "ACHTUNG !");
  EXPECT_EQ(dialogs_->Last().text, kNotAnalysable);
  EXPECT_EQ(CrossSectionInputError, 1);
  EXPECT_TRUE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_EQ(analysed_.size(), u.analysisCalled ? 1u : 0u);
  EXPECT_EQ(AppState.SectionMode, 1);
}

INSTANTIATE_TEST_SUITE_P(Sections, UnanalysableSection, ::testing::ValuesIn(kUnanalysable),
                         [](const ::testing::TestParamInfo<Unanalysable>& info) { return info.param.name; });

// Two neighbouring cross layers, as a file can leave them in the model.
TEST_F(EditorEventsTest, ApplyRefusesNeighbouringCrossLayers) {
  OpenEditorFromMainWindow();
  MakeSolidSection();
  ChooseLayerCount(4);
  for (int i = 1; i <= 4; ++i) Enter(kNetWidthField + i, "625", kExtraDeadLoadField);
  for (int i = 2; i <= 4; ++i) Enter(kContactJointField + i, "600", kExtraDeadLoadField);
  CrossSectionModel.IsCrossLayer[2] = 1;
  CrossSectionModel.IsCrossLayer[3] = 1;
  Click(kApplyButton);
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "Achtung");
  EXPECT_EQ(dialogs_->Last().text, "Maximal 2 Querlagen möglich!");
  EXPECT_EQ(CrossSectionInputError, 1);
  ExpectStillEditing();
}

TEST_F(EditorEventsTest, ApplyHandsTheSectionToTheMainWindow) {
  OpenEditorFromMainWindow();
  ASSERT_TRUE(test_support::ShowsPicture(kMainWindow, kSystemImage, platform::GetImageHandle(kBlankPicture)));
  MakeSolidSection();
  Click(kDinOption);
  EXPECT_FLOAT_EQ(MaterialTable.Value[2][kTensionStrength90], 0.4f);  // the DIN table
  Click(kFingerJointTopCheck);
  Click(kApplyButton);

  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  ASSERT_EQ(analysed_.size(), 1u);
  EXPECT_EQ(analysed_[0].layerCount, 3);
  EXPECT_TRUE(analysed_[0].crossLayers.empty());
  EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(platform::GetState(kMainWindow, kNormDinOption), 1);
  EXPECT_EQ(platform::GetState(kMainWindow, kNormEnOption), 0);
  // The load inputs follow the norm handed over: DIN snow and categories.
  EXPECT_TRUE(platform::IsShown(kMainWindow, kAltitudeField));
  EXPECT_FALSE(platform::IsShown(kMainWindow, kSnowDurationClassCombo));
  EXPECT_EQ(platform::ItemCount(kMainWindow, kUseCategoryCombo), 20);
  EXPECT_EQ(AppState.SectionMode, 2);
  EXPECT_EQ(CrossSectionModel.FingerJointBottom, 1);
  EXPECT_EQ(CrossSectionModel.FingerJointTop, 0);
  EXPECT_EQ(CrossSectionModel.BoardDetailMode, 0);
  EXPECT_EQ(platform::ImageWidth(CrossSectionDrawing.Image), 976);
  EXPECT_EQ(platform::ImageHeight(CrossSectionDrawing.Image), 336);
  EXPECT_TRUE(test_support::ShowsPicture(kMainWindow, kSystemImage, CrossSectionDrawing.SectionImageHandle));
  EXPECT_FALSE(test_support::ShowsPicture(kMainWindow, kSystemImage, platform::GetImageHandle(kBlankPicture)));
}

TEST_F(EditorEventsTest, CloseHandsOnlyTheNormChoiceBack) {
  OpenEditorFromMainWindow();
  MakeSolidSection();
  Click(kDinOption);
  Click(kCloseEditorButton);
  EXPECT_TRUE(analysed_.empty());
  EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  EXPECT_EQ(platform::GetState(kMainWindow, kNormDinOption), 1);
  EXPECT_EQ(platform::GetState(kMainWindow, kNormEnOption), 0);
  EXPECT_EQ(AppState.SectionMode, 1);
  EXPECT_TRUE(test_support::ShowsPicture(kMainWindow, kSystemImage, platform::GetImageHandle(kBlankPicture)));
}

TEST_F(EditorEventsTest, ReopeningShowsANewThreeLayerSection) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(5);
  Enter(kElementWidthField, "600", kExtraDeadLoadField);
  Click(kCrossLayerCheck + 3);
  Click(kCloseEditorButton);

  test_support::Click(kMainWindow, kOpenEditorButton);
  Pump();
  ASSERT_TRUE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_EQ(CrossSectionModel.LayerCount, 3);
  EXPECT_EQ(Text(kLayerCountCombo), "3");
  EXPECT_EQ(Text(kElementWidthField), Pad14("625"));
  EXPECT_EQ(State(kCrossLayerCheck + 2), 0);
  EXPECT_EQ(State(kEcOption), 1);
  EXPECT_EQ(AppState.SectionMode, 1);
  EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
}

// No block joint lies beside a cross layer: one that becomes a cross layer
// takes the joints above and below it off and locks them, and with none
// left on "keine Blockfuge" comes back, as the file reader leaves a group
// with one option on. Layer 2 becomes a cross layer when its check is
// clicked, and when layer 1 takes the acoustic board.
TEST_F(EditorEventsTest, ACrossLayerTakesTheBlockJointsBesideItOff) {
  struct Case {
    const char* name;
    int joint;  // the block joint on before, 1 or 2, both beside layer 2
    void (*makeCrossLayer)();
  };
  const Case cases[] = {
      {"joint below, check", 1, [] { Click(kCrossLayerCheck + 2); }},
      {"joint above, check", 2, [] { Click(kCrossLayerCheck + 2); }},
      {"joint above, acoustic layer 1", 2, [] { Choose(kMaterialCombo + 1, kAcousticBoardItem); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenEditorFromMainWindow();
    ChooseLayerCount(4);
    Click(kBlockJointOption + c.joint);
    ASSERT_EQ(State(kBlockJointOption), 0);
    c.makeCrossLayer();
    ASSERT_EQ(State(kCrossLayerCheck + 2), 1);
    EXPECT_EQ(State(kBlockJointOption + c.joint), 0);
    EXPECT_FALSE(Enabled(kBlockJointOption + 1));
    EXPECT_FALSE(Enabled(kBlockJointOption + 2));
    EXPECT_TRUE(Enabled(kBlockJointOption + 3));
    EXPECT_EQ(State(kBlockJointOption), 1);
    Click(kCloseEditorButton);
  }
}

// "Neu" starts over in the open editor, fill and absorber inputs included;
// the norm choice stays.
TEST_F(EditorEventsTest, NewStartsANewSection) {
  OpenEditorFromMainWindow();
  Click(kDinOption);
  ChooseLayerCount(4);
  Choose(kFillKindCombo, 1);
  Enter(kFillAreaField, "12", kExtraDeadLoadField);
  Enter(kAbsorberField, "23", kExtraDeadLoadField);
  Enter(kExtraDeadLoadField, "5", kElementWidthField);
  Click(kFingerJointTopCheck);
  Click(kBoardDetailCheck);
  Click(kBoardDetailCheck);
  Click(kTopCrossLayerCheck);
  ASSERT_EQ(CrossSectionModel.DrawFlag[2], 1);
  ASSERT_EQ(CrossSectionEditorLayout.TopBlockShown, 1);

  Click(kNewButton);
  EXPECT_EQ(CrossSectionModel.LayerCount, 3);
  EXPECT_EQ(Text(kLayerCountCombo), "3");
  EXPECT_EQ(Text(kFillKindCombo), "nein");
  EXPECT_EQ(Text(kFillAreaField), "");
  EXPECT_FALSE(Enabled(kFillAreaField));
  EXPECT_EQ(CrossSectionModel.FillKind, 0);
  EXPECT_EQ(Text(kAbsorberField), Pad14(""));
  EXPECT_EQ(CrossSectionModel.DrawFlag[2], 0);
  EXPECT_EQ(Text(kExtraDeadLoadField), Pad14("0.00"));
  EXPECT_EQ(State(kFingerJointTopCheck), 1);
  EXPECT_EQ(State(kDinOption), 1);
  EXPECT_EQ(CrossSectionModel.IsNewSection, 1);
  EXPECT_EQ(CrossSectionEditorFocus.Start, kLayerCountCombo);
  EXPECT_EQ(CrossSectionEditorLayout.TopBlockShown, 0);
  EXPECT_FALSE(Shown(kTopThicknessField));
}

}  // namespace
}  // namespace section_test
