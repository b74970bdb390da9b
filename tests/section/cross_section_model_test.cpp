#include "section/model/cross_section_model.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor_fixture.h"

namespace {

using section_test::EditorFixture;
using section_test::Pad14;

constexpr int W = kCrossSectionWindow;

class CrossSectionModelTest : public EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(OpenCrossSectionEditor());
  }

  static void TypeThicknesses(const std::vector<std::string>& texts) {
    RebuildRows(int(texts.size()));
    for (std::size_t k = 0; k < texts.size(); ++k) platform::SetText(W, kThicknessField + int(k) + 1, texts[k]);
  }
};

TEST_F(CrossSectionModelTest, ResetGivesANewSection) {
  CrossSectionModelRecord& m = CrossSectionModel;
  m.IsNewSection = 0;
  m.ElementWidth = 800;
  m.UnitMoment = 5;
  m.BoardWidth[3][2] = 44;
  m.NetWidth[8] = 12;
  m.ContactJointWidth[4] = 3;
  m.CrossLayerShare[5] = 0;
  m.MaterialIndex[1] = 3;
  m.GlulamLayer = 4;
  m.SavedGlulamMaterial = 1;
  ResetCrossSectionModel();
  EXPECT_FLOAT_EQ(m.ElementWidth, 800);  // kept: not a new section
  EXPECT_FLOAT_EQ(m.UnitMoment, 5);
  EXPECT_EQ(m.BoardWidth[3][2], 0);
  EXPECT_EQ(m.NetWidth[8], 0);
  EXPECT_EQ(m.ContactJointWidth[4], 0);
  EXPECT_EQ(m.MaterialIndex[1], 0);
  EXPECT_EQ(m.GlulamLayer, 0);
  EXPECT_EQ(m.SavedGlulamMaterial, 0);
  const float thickness[] = {0, 17, 20, 26.5f, 26.5f, 26.5f, 26.5f, 26.5f, 26.5f};
  const char* text[] = {"", "17.0", "20.0", "26.5", "26.5", "26.5", "26.5", "26.5", "26.5"};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_FLOAT_EQ(m.Thickness[i], thickness[i]) << i;
    EXPECT_EQ(m.ThicknessText[i], text[i]) << i;
    EXPECT_EQ(m.CrossLayerShare[i], 100) << i;
  }

  m.IsNewSection = 1;
  platform::SetText(W, kElementWidthField, "1");
  ResetCrossSectionModel();
  EXPECT_FLOAT_EQ(m.ElementWidth, 625);
  EXPECT_FLOAT_EQ(m.UnitMoment, 100);
  EXPECT_FLOAT_EQ(m.UnitShear, 100);
  EXPECT_EQ(platform::GetText(W, kElementWidthField), Pad14("625"));
}

TEST_F(CrossSectionModelTest, ReadsCopyTheControlStates) {
  RebuildRows(4);
  CrossSectionModel.MaterialIndex[6] = 2;
  platform::SetState(W, kCrossLayerCheck + 3, 1);
  platform::SetState(W, kMaterialCombo + 1, 3);
  platform::SetState(W, kMaterialCombo + 4, 1);
  platform::SetState(W, kGlulamOption + 2, 1);
  ReadCrossLayerChecks();
  ReadMaterialSelections();
  ReadGlulamOptions();
  const CrossSectionModelRecord& m = CrossSectionModel;
  EXPECT_EQ(std::vector<int>(m.IsCrossLayer.begin() + 1, m.IsCrossLayer.begin() + 5), (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(m.MaterialIndex[1], 3);
  EXPECT_EQ(m.MaterialIndex[4], 1);
  EXPECT_EQ(m.MaterialIndex[6], 0);  // above the layer count
  EXPECT_EQ(m.GlulamOption[2], 1);
  EXPECT_EQ(m.GlulamOption[3], 0);
}

TEST_F(CrossSectionModelTest, ThicknessTextsAreReadWithCommaAsPoint) {
  struct Case {
    const char* typed;
    float thickness;
    const char* fieldAfter;
  };
  const Case cases[] = {
      {"26,5", 26.5f, "26,5"}, {"  40.25", 40.25f, "  40.25"}, {"abc", 0, "abc"}, {"", 0, "0.0"}, {"12mm", 12, "12mm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    platform::SetText(W, kThicknessField + 2, c.typed);
    RecomputeLayerThicknesses();
    EXPECT_FLOAT_EQ(CrossSectionModel.Thickness[2], c.thickness);
    EXPECT_EQ(platform::GetText(W, kThicknessField + 2), c.fieldAfter);
  }
  platform::SetText(W, kThicknessField + 2, "26,5");
  RecomputeLayerThicknesses();
  EXPECT_EQ(CrossSectionModel.ThicknessText[2], "26.5");
}

// The total-height text counts the detail blocks in use, read with a point
// only: 17 + 20 + 26.5 = 63.5, plus d = 12.5 on top, plus du 7 and do "3,5"
// (read as 3) below.
TEST_F(CrossSectionModelTest, TotalHeightTextIncludesTheDetailBlocksInUse) {
  RecomputeLayerThicknesses();
  EXPECT_EQ(platform::GetText(W, kTotalThicknessText), "      63.5 ");
  EXPECT_FLOAT_EQ(CrossSectionModel.TotalThickness, 63.5f);

  platform::SetText(W, kTopThicknessField, "12.5");
  platform::SetText(W, kBottomThicknessLowField, "7");
  platform::SetText(W, kBottomThicknessHighField, "3,5");
  RecomputeLayerThicknesses();
  EXPECT_EQ(platform::GetText(W, kTotalThicknessText), "      63.5 ");  // both blocks off

  platform::SetState(W, kTopCrossLayerCheck, 1);
  RecomputeLayerThicknesses();
  EXPECT_EQ(platform::GetText(W, kTotalThicknessText), "      76.0 ");
  platform::SetState(W, kAcousticBottomCheck, 1);
  RecomputeLayerThicknesses();
  EXPECT_EQ(platform::GetText(W, kTotalThicknessText), "      86.0 ");
  EXPECT_FLOAT_EQ(CrossSectionModel.TotalThickness, 63.5f);
}

TEST_F(CrossSectionModelTest, LamellaCountOrTopHeight) {
  struct Case {
    std::vector<std::string> thicknesses;  // layer 1 first
    std::vector<int> crossLayers;
    int expected;
  };
  // Lamellas of 26.5 mm counted below, between and above the cross layers.
  const Case cases[] = {
      {{"17", "20", "26.5"}, {}, 1},
      {{"26.5", "20", "53", "26.5"}, {2}, 3},                     // below 1, above 3
      {{"53", "20", "26.5"}, {2}, 2},                             // below 2, above 1
      {{"26.5", "20", "79.5", "20", "26.5"}, {2, 4}, 3},          // 1, between 3, 1
      {{"26.5", "26.5", "20", "79.5", "20", "26.5"}, {3, 5}, 3},  // 2, between 3, 1
      {{"26.5", "53", "26.4"}, {}, 3},                            // 26.4 is no whole lamella
      {{"26.5", "26.5", "80"}, {}, 80},
      {{"26.5", "73", "27"}, {}, 100},  // the top two make 100
      {{"26.5", "40", "60"}, {}, 60},   // the top layer wins over 100
      {{"200"}, {}, 200},
      {{"20", "100", "100.5"}, {}, 0},  // 200.5 is no top height
      // 53 x 2^39 mm is 2^40 lamellas: more than an int counts.
      {{"26.5", "26.5", "29137058136064"}, {}, std::numeric_limits<int>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.thicknesses));
    TypeThicknesses(c.thicknesses);
    for (int layer : c.crossLayers) platform::SetState(W, kCrossLayerCheck + layer, 1);
    RecomputeLayerThicknesses();
    EXPECT_EQ(CrossSectionModel.MaxLamellaCount, c.expected);
  }
}

class ContactWidthTest : public CrossSectionModelTest {
 protected:
  // Layer i from its joints and boards, left to right: f1, b1, f2, b2, ...
  static void SetLayer(int layer, const std::vector<int>& jointsAndBoards) {
    for (std::size_t k = 0; k < jointsAndBoards.size(); ++k) {
      const int j = int(k / 2);
      CrossSectionModel.BoardWidth[k % 2 == 0 ? 6 + j : j][layer] = jointsAndBoards[k];
    }
  }
};

TEST_F(ContactWidthTest, BoardEdgesFollowJointsAndBoards) {
  SetLayer(1, {10, 100, 20, 150});
  ComputeNetAndContactWidths();
  const auto& left = CrossSectionModel.BoardLeftEdge[1];
  const auto& right = CrossSectionModel.BoardRightEdge[1];
  EXPECT_EQ(std::vector<float>(left.begin(), left.end()), (std::vector<float>{10, 130, 280, 280, 280, 280}));
  EXPECT_EQ(std::vector<float>(right.begin(), right.end()), (std::vector<float>{110, 280, 280, 280, 280, 280}));
}

TEST_F(ContactWidthTest, ContactIsTheSumOfBoardOverlaps) {
  struct Case {
    const char* name;
    std::vector<int> lower;
    std::vector<int> upper;
    int contact;
  };
  const Case cases[] = {
      {"equal boards at equal positions", {10, 100, 20, 150}, {10, 100, 20, 150}, 250},
      {"boards that only touch", {0, 100}, {100, 50}, 0},
      {"a board in the gap touches both sides", {0, 100, 20, 100}, {100, 20}, 0},
      {"one board across a gap", {0, 100, 20, 100}, {50, 100}, 50 + 30},
      {"upper layer without boards", {0, 600}, {25}, 0},
      {"six narrow boards on one wide", {0, 625}, {5, 100, 5, 100, 5, 100, 5, 100, 5, 100, 5, 95}, 595},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrossSectionModel.BoardWidth = {};
    SetLayer(2, c.lower);
    SetLayer(3, c.upper);
    ComputeNetAndContactWidths();
    EXPECT_EQ(CrossSectionModel.LayerValueB[2], c.contact);
    EXPECT_EQ(platform::GetText(W, kContactJointField + 3), Pad14(std::to_string(c.contact)));
  }
}

TEST_F(ContactWidthTest, EveryJointOfTheSectionIsWritten) {
  SetLayer(1, {0, 300});
  SetLayer(2, {100, 300});
  SetLayer(3, {350, 275});
  ComputeNetAndContactWidths();
  EXPECT_EQ(CrossSectionModel.LayerValueB[1], 200);  // 100..300
  EXPECT_EQ(CrossSectionModel.LayerValueB[2], 50);   // 350..400
  EXPECT_EQ(CrossSectionModel.LayerValueB[3], 0);    // no layer above
  EXPECT_EQ(platform::GetText(W, kContactJointField + 2), Pad14("200"));
  EXPECT_EQ(platform::GetText(W, kContactJointField + 3), Pad14("50"));
}

class GlulamItemsTest : public CrossSectionModelTest {
 protected:
  void SetUp() override {
    CrossSectionModelTest::SetUp();
    RebuildRows(5);
  }

  static std::vector<std::string> Items(int layer) {
    std::vector<std::string> items;
    for (int k = 0; k < platform::ItemCount(W, kMaterialCombo + layer); ++k) {
      items.push_back(platform::GetItemText(W, kMaterialCombo + layer, k));
    }
    return items;
  }

  static void SetGlulam(int layer, int state) {
    platform::SetState(W, kGlulamOption + layer, state);
    bool any = false;
    for (int i = 2; i <= 4; ++i) any = any || platform::GetState(W, kGlulamOption + i) == 1;
    platform::SetState(W, kGlulamOption + 1, any ? 0 : 1);
  }

  const std::vector<std::string> normal_{"C24", "C30", "GL24h"};
  const std::vector<std::string> glulam_{"BSSH 640", "BSSH 640/C30", "BSSH 1320"};
};

TEST_F(GlulamItemsTest, WithoutGlulamEveryComboListsTheGrades) {
  FillMaterialCombos();
  EXPECT_EQ(CrossSectionModel.GlulamLayer, 1);
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(Items(i), normal_) << i;
  EXPECT_EQ(Items(1), (std::vector<std::string>{"C24", "C30", "GL24h", "Akustik WT"}));
}

TEST_F(GlulamItemsTest, OneLayerSwitchesToGlulamAndBack) {
  platform::SetState(W, kMaterialCombo + 3, 1);
  SetGlulam(3, 1);
  FillMaterialCombos();
  EXPECT_EQ(Items(3), glulam_);
  EXPECT_EQ(platform::GetState(W, kMaterialCombo + 3), 2);
  EXPECT_EQ(CrossSectionModel.GlulamLayer, 3);
  EXPECT_EQ(CrossSectionModel.SavedGlulamMaterial, 1);
  EXPECT_EQ(Items(2), normal_);

  SetGlulam(3, 0);
  FillMaterialCombos();
  EXPECT_EQ(Items(3), normal_);
  EXPECT_EQ(platform::GetState(W, kMaterialCombo + 3), 1);
}

// Every layer keeps its own earlier item, however often the combos are
// filled while several checks are on.
TEST_F(GlulamItemsTest, SeveralGlulamLayersEachGetTheirItemsBack) {
  platform::SetState(W, kMaterialCombo + 2, 1);
  platform::SetState(W, kMaterialCombo + 4, 0);
  SetGlulam(2, 1);
  SetGlulam(4, 1);
  FillMaterialCombos();
  FillMaterialCombos();
  EXPECT_EQ(CrossSectionModel.GlulamLayer, 4);
  EXPECT_EQ(Items(2), glulam_);
  EXPECT_EQ(Items(4), glulam_);

  SetGlulam(2, 0);
  FillMaterialCombos();
  EXPECT_EQ(Items(2), normal_);
  EXPECT_EQ(platform::GetState(W, kMaterialCombo + 2), 1);
  EXPECT_EQ(Items(4), glulam_);
  EXPECT_EQ(platform::GetState(W, kMaterialCombo + 4), 2);

  SetGlulam(4, 0);
  FillMaterialCombos();
  EXPECT_EQ(Items(4), normal_);
  EXPECT_EQ(platform::GetState(W, kMaterialCombo + 4), 0);
  EXPECT_EQ(CrossSectionModel.GlulamLayer, 1);
}

TEST_F(GlulamItemsTest, ALoadedRecordSelectsItsGlulamItem) {
  CrossSectionModel.RestoreGlulamItem = 1;
  CrossSectionModel.LoadedGlulamItem = 0;
  SetGlulam(3, 1);
  FillMaterialCombos();
  EXPECT_EQ(Items(3), glulam_);
  EXPECT_EQ(platform::GetState(W, kMaterialCombo + 3), 0);
}

}  // namespace
