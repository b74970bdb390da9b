#include "section/editor/editor_refresh.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "app/event_loop.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor_session.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"

namespace section_test {
namespace {

class EditorRefreshTest : public EditorSession {
 protected:
  // Which of the cross-layer checks 5012.. of layers first..last are enabled.
  static std::string EnabledChecks(int first, int last) {
    std::string enabled;
    for (int i = first; i <= last; ++i) enabled += Enabled(kCrossLayerCheck + i) ? '1' : '0';
    return enabled;
  }

  // Seven layers without board detail, net widths and contact joints filled,
  // cross layers 4 and 6.
  void SevenLayersWithCrossLayers4And6() {
    ChooseLayerCount(7);
    Click(kBoardDetailCheck);
    Click(kCrossLayerCheck + 4);
    Click(kCrossLayerCheck + 6);
    for (int i : {1, 2, 3, 5, 7}) Enter(kNetWidthField + i, "625", kExtraDeadLoadField);
    for (int i = 2; i <= 7; ++i) Enter(kContactJointField + i, "600", kExtraDeadLoadField);
    ASSERT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  }
};

TEST_F(EditorRefreshTest, CrossLayersLockTheirNeighboursAndAThirdLayer) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(6);
  ASSERT_EQ(EnabledChecks(2, 5), "1111");

  Click(kCrossLayerCheck + 3);
  EXPECT_EQ(EnabledChecks(2, 5), "0101");
  EXPECT_TRUE(Enabled(kCrossLayerShareField + 3));
  EXPECT_EQ(Text(kCrossLayerShareField + 3), Pad14("100"));
  EXPECT_EQ(Text(kCrossBoardWidthField + 3), Pad14("62"));

  Click(kCrossLayerCheck + 5);
  EXPECT_EQ(EnabledChecks(2, 5), "0101");
  EXPECT_EQ(CrossSectionModel.CrossLayerMarkCount, 2);

  Click(kCrossLayerCheck + 3);
  EXPECT_EQ(EnabledChecks(2, 6), "11010");
  EXPECT_FALSE(Enabled(kCrossLayerShareField + 3));
  EXPECT_EQ(Text(kCrossLayerShareField + 3), Pad14(""));
  EXPECT_EQ(CrossSectionModel.CrossLayerMarkCount, 1);
  EXPECT_EQ(CrossSectionModel.CrossLayerMarks[1], 5);
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
}

// The acoustic layer would make layer 2 a third cross layer: the choice is
// refused and undone, and the model follows the form again, so that Apply,
// once the rule's own rewrites have cleared the flag, analyses the section
// with its two cross layers.
TEST_F(EditorRefreshTest, AcousticLayerBesideTwoCrossLayersIsRefused) {
  OpenEditorFromMainWindow();
  SevenLayersWithCrossLayers4And6();

  // The flag as the choice leaves it, before the events of the rule's own
  // rewrites clear it.
  test_support::Choose(kCrossSectionWindow, kMaterialCombo + 1, kAcousticBoardItem);
  for (platform::Event event = platform::TakeEvent(); event.kind != platform::EventKind::None;
       event = platform::TakeEvent()) {
    RunEventPass(event);
    if (event.control == kMaterialCombo + 1) break;
  }
  EXPECT_EQ(CrossSectionInputError, 1);
  Pump();

  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "Achtung");
  EXPECT_EQ(dialogs_->Last().text, "Maximal 2 Querlagen möglich!");
  EXPECT_EQ(State(kCrossLayerCheck + 2), 0);
  EXPECT_EQ(State(kMaterialCombo + 1), 0);
  const CrossSectionModelRecord& m = CrossSectionModel;
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(m.IsCrossLayer[i], i == 4 || i == 6 ? 1 : 0) << i;
  EXPECT_EQ(m.MaterialIndex[1], 0);
  EXPECT_EQ(m.CrossLayerMarkCount, 2);
  EXPECT_EQ(m.CrossLayerMarks[1], 4);
  EXPECT_EQ(m.CrossLayerMarks[2], 6);
  EXPECT_EQ(EnabledChecks(2, 6), "00101");

  Click(kApplyButton);
  ASSERT_EQ(analysed_.size(), 1u);
  EXPECT_EQ(analysed_[0].crossLayers, (std::vector<int>{4, 6}));
  EXPECT_EQ(analysed_[0].layer1Material, 0);
  EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
}

// Three cross layers in the form, layer 2 not among them: the one found
// last goes off and the model follows; layer 1 keeps its material.
TEST_F(EditorRefreshTest, ThirdCrossLayerFromAFileGoesOff) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(8);
  platform::SetState(kCrossSectionWindow, kMaterialCombo + 1, 2);
  for (int i : {3, 5, 7}) platform::SetState(kCrossSectionWindow, kCrossLayerCheck + i, 1);
  for (int i = 1; i <= 8; ++i) ApplyCrossLayerRules(i);

  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "Achtung");
  EXPECT_EQ(dialogs_->Last().text, "Maximal 2 Querlagen möglich!");
  EXPECT_EQ(CrossSectionInputError, 1);
  EXPECT_EQ(State(kCrossLayerCheck + 3), 1);
  EXPECT_EQ(State(kCrossLayerCheck + 5), 1);
  EXPECT_EQ(State(kCrossLayerCheck + 7), 0);
  EXPECT_EQ(State(kMaterialCombo + 1), 2);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(CrossSectionModel.IsCrossLayer[i], i == 3 || i == 5 ? 1 : 0) << i;
  EXPECT_EQ(CrossSectionModel.CrossLayerMarks[1], 3);
  EXPECT_EQ(CrossSectionModel.CrossLayerMarks[2], 5);
  EXPECT_FALSE(Enabled(kCrossLayerShareField + 7));
  EXPECT_EQ(EnabledChecks(2, 7), "010100");
}

struct AcousticCase {
  int layers;
  bool boardDetail;
};

class AcousticLayerRule : public EditorRefreshTest, public ::testing::WithParamInterface<AcousticCase> {};

TEST_P(AcousticLayerRule, LocksLayerTwoAndTheBottomFingerJoint) {
  const AcousticCase c = GetParam();
  OpenEditorFromMainWindow();
  ChooseLayerCount(c.layers);
  if (!c.boardDetail) Click(kBoardDetailCheck);

  Choose(kMaterialCombo + 1, kAcousticBoardItem);
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  EXPECT_EQ(State(kCrossLayerCheck + 2), 1);
  EXPECT_FALSE(Enabled(kCrossLayerCheck + 2));
  EXPECT_EQ(State(kFingerJointBottomCheck), 0);
  EXPECT_FALSE(Enabled(kFingerJointBottomCheck));
  EXPECT_EQ(State(kCrossLayerCheck + 3), 0);
  EXPECT_EQ(CrossSectionModel.IsCrossLayer[2], 1);
  EXPECT_EQ(CrossSectionModel.FingerJointBottom, 0);
  EXPECT_FALSE(Enabled(kNetWidthField + 2));
  if (c.boardDetail) {
    for (int j : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
      EXPECT_FALSE(Enabled(BoardWidthField(2, j))) << j;
      EXPECT_EQ(Text(BoardWidthField(2, j)), Pad14("")) << j;
    }
    EXPECT_EQ(Text(kNetWidthField + 2), Pad14("0"));
  } else {
    EXPECT_TRUE(Enabled(kNetWidthField + 3));
  }

  Choose(kMaterialCombo + 1, 1);
  EXPECT_TRUE(Enabled(kCrossLayerCheck + 2));
  EXPECT_TRUE(Enabled(kFingerJointBottomCheck));
  EXPECT_EQ(State(kCrossLayerCheck + 2), 1);
  EXPECT_EQ(State(kFingerJointBottomCheck), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AcousticLayerRule,
                         ::testing::Values(AcousticCase{3, true}, AcousticCase{4, true}, AcousticCase{4, false}),
                         [](const ::testing::TestParamInfo<AcousticCase>& info) {
                           return std::to_string(info.param.layers) + "Layers" +
                                  (info.param.boardDetail ? "Detailed" : "Solid");
                         });

TEST_F(EditorRefreshTest, TwoLayersOfferNoAcousticLayer) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(2);
  EXPECT_EQ(platform::ItemCount(kCrossSectionWindow, kMaterialCombo + 1), 3);
  Choose(kMaterialCombo + 1, 2);
  EXPECT_EQ(State(kFingerJointBottomCheck), 1);
  EXPECT_TRUE(Enabled(kFingerJointBottomCheck));
  EXPECT_EQ(CrossSectionModel.MaterialIndex[1], 2);
}

// Unchecked, a cross layer gets its boards back; checked again, it starts
// from the default share and cross-board width, not from the ones typed.
TEST_F(EditorRefreshTest, UncheckedCrossLayerGetsBackItsBoardsAndDefaults) {
  OpenEditorFromMainWindow();
  Click(kCrossLayerCheck + 2);
  Enter(kCrossLayerShareField + 2, "50", kExtraDeadLoadField);
  Enter(kCrossBoardWidthField + 2, "80", kExtraDeadLoadField);
  ASSERT_EQ(CrossSectionModel.CrossLayerShare[2], 50);

  Click(kCrossLayerCheck + 2);
  for (int j = 0; j <= 11; ++j) {
    EXPECT_EQ(Text(BoardWidthField(2, j)), Pad14("0")) << j;
    EXPECT_TRUE(Enabled(BoardWidthField(2, j))) << j;
  }
  // f7, the rest of the element width, is never typed.
  EXPECT_EQ(Text(BoardWidthField(2, 12)), Pad14("625"));
  EXPECT_FALSE(Enabled(BoardWidthField(2, 12)));
  EXPECT_FALSE(Enabled(kCrossLayerShareField + 2));
  EXPECT_FALSE(Enabled(kCrossBoardWidthField + 2));

  Click(kCrossLayerCheck + 2);
  EXPECT_EQ(Text(kCrossLayerShareField + 2), Pad14("100"));
  EXPECT_EQ(Text(kCrossBoardWidthField + 2), Pad14("62"));
  EXPECT_EQ(CrossSectionModel.CrossLayerShare[2], 100);
  EXPECT_EQ(CrossSectionModel.CrossBoardWidth[2], 62);
}

TEST_F(EditorRefreshTest, BoardDetailModeDecidesWhichWidthsAreTyped) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(4);
  Click(kCrossLayerCheck + 2);
  Click(kBoardDetailCheck);
  for (int i = 1; i <= 4; ++i) {
    for (int j = 0; j <= 12; ++j) EXPECT_FALSE(Enabled(BoardWidthField(i, j))) << i << " " << j;
    EXPECT_EQ(Enabled(kNetWidthField + i), i != 2) << i;
  }
  for (int i = 2; i <= 4; ++i) EXPECT_TRUE(Enabled(kContactJointField + i)) << i;
  for (int control = 7051; control <= 7055; ++control) EXPECT_FALSE(Enabled(control)) << control;

  Click(kBoardDetailCheck);
  for (int j = 0; j <= 11; ++j) EXPECT_TRUE(Enabled(BoardWidthField(3, j))) << j;
  EXPECT_TRUE(Enabled(BoardWidthField(2, 0)));
  EXPECT_FALSE(Enabled(BoardWidthField(2, 1)));
  EXPECT_FALSE(Enabled(kNetWidthField + 3));
  EXPECT_FALSE(Enabled(kContactJointField + 3));
  EXPECT_TRUE(Enabled(kCrossBoardWidthField + 2));
  EXPECT_TRUE(Enabled(7052));
}

TEST_F(EditorRefreshTest, GlulamNeedsAThinLayerAwayFromCrossLayers) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(5);
  for (int i = 2; i <= 4; ++i) ASSERT_TRUE(Enabled(kGlulamOption + i)) << i;

  Enter(kThicknessField + 3, "40.1", kExtraDeadLoadField);
  EXPECT_FALSE(Enabled(kGlulamOption + 3));
  Enter(kThicknessField + 3, "40", kExtraDeadLoadField);
  EXPECT_TRUE(Enabled(kGlulamOption + 3));

  Click(kGlulamOption + 2);
  ASSERT_EQ(State(kGlulamOption + 1), 0);
  Click(kCrossLayerCheck + 3);
  for (int i = 2; i <= 4; ++i) EXPECT_FALSE(Enabled(kGlulamOption + i)) << i;
  EXPECT_EQ(State(kGlulamOption + 1), 1);
}

struct ChoiceGroup {
  const char* name;
  int noChoice;  // "kein BSSH" / "keine Blockfuge"
  int first;     // the first per-layer check
  int last;
};

class ExclusiveChoice : public EditorRefreshTest, public ::testing::WithParamInterface<ChoiceGroup> {};

TEST_P(ExclusiveChoice, NoChoiceAndTheLayerChecksExcludeEachOther) {
  const ChoiceGroup g = GetParam();
  OpenEditorFromMainWindow();
  ChooseLayerCount(5);
  ASSERT_EQ(State(g.noChoice), 1);

  Click(g.first);
  Click(g.last);
  EXPECT_EQ(State(g.noChoice), 0);
  Click(g.first);
  EXPECT_EQ(State(g.noChoice), 0);
  Click(g.last);
  EXPECT_EQ(State(g.noChoice), 1);

  Click(g.first);
  Click(g.last);
  Click(g.noChoice);
  EXPECT_EQ(State(g.noChoice), 1);
  for (int check = g.first; check <= g.last; ++check) EXPECT_EQ(State(check), 0) << check;
}

INSTANTIATE_TEST_SUITE_P(Groups, ExclusiveChoice,
                         ::testing::Values(ChoiceGroup{"Glulam", 5291, 5292, 5294},
                                           ChoiceGroup{"BlockJoint", 5190, 5191, 5194}),
                         [](const ::testing::TestParamInfo<ChoiceGroup>& info) { return info.param.name; });

TEST_F(EditorRefreshTest, DetailBlocksAreUsedOnlyInBoardDetailMode) {
  OpenEditorFromMainWindow();
  Click(kBoardDetailCheck);
  EXPECT_FALSE(Enabled(kTopCrossLayerCheck));
  Click(kBoardDetailCheck);
  ASSERT_TRUE(Shown(kTopCrossLayerCheck));
  ASSERT_TRUE(Enabled(kTopCrossLayerCheck));

  Click(kTopCrossLayerCheck);
  EXPECT_EQ(CrossSectionEditorLayout.TopBlockShown, 1);
  for (int control : {5030, 5039, 5050, 5060, 5110, 9049, 7049}) EXPECT_TRUE(Shown(control)) << control;
  EXPECT_EQ(Text(7049), Pad14("62"));

  Click(kBoardDetailCheck);
  EXPECT_EQ(CrossSectionEditorLayout.TopBlockShown, 0);
  EXPECT_EQ(State(kTopCrossLayerCheck), 0);
  for (int control : {5030, 5050, 5060, 5110, 9049, 7049}) EXPECT_FALSE(Shown(control)) << control;
}

TEST_F(EditorRefreshTest, ShowingTheAcousticBlockAgainTurnsSlotsOff) {
  OpenEditorFromMainWindow();
  Click(kBoardDetailCheck);
  Click(kBoardDetailCheck);
  Click(kAcousticBottomCheck);
  ASSERT_EQ(CrossSectionEditorLayout.BottomBlockShown, 1);
  Click(kBottomSlotsCheck);
  ASSERT_EQ(State(kBottomSlotsCheck), 1);

  Click(kAcousticBottomCheck);
  EXPECT_EQ(CrossSectionEditorLayout.BottomBlockShown, 0);
  EXPECT_FALSE(Shown(kBottomSlotsCheck));
  Click(kAcousticBottomCheck);
  EXPECT_TRUE(Shown(kBottomSlotsCheck));
  EXPECT_EQ(State(kBottomSlotsCheck), 0);
}

}  // namespace
}  // namespace section_test
