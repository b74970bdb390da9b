// Grouping into parts, materials of parts and cross layers, turning over,
// and the copy of the editor's choices. Expected values are read off the
// layer tables by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/controls.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/sub_cross_sections.h"
#include "section/editor/section_form_capture.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "section/section_expect.h"
#include "section/section_test_fixture.h"

namespace {

using section_test::LayerInput;

class SubCrossSectionsTest : public section_test::SectionFixture {
 protected:
  // n layers of 20 mm, 600 mm wide, cross layers where listed, grouped for
  // the pass whose bearing layers start above `skipped` layers.
  void Group(int n, const std::vector<int>& crossLayers, int skipped = 0) {
    std::vector<LayerInput> layers(std::size_t(n), LayerInput{20, 600});
    for (int k : crossLayers) layers[std::size_t(k - 1)].cross = true;
    Describe(layers);
    PrepareSubCrossSections(CaptureSectionForm());
    CrossSectionModel.BottomSkipLayers = std::uint8_t(skipped);
    CrossSectionModel.FirstBearingLayer = std::uint8_t(skipped + 1);
    CrossSectionModel.AcousticBottomLayer = skipped == 2 ? 2 : 0;
    GroupSubCrossSections();
  }
};

struct GroupingCase {
  const char* name;
  int layers;
  std::vector<int> crossLayers;
  int skipped;
  std::vector<int> partLayers;  // parts 1..3
  std::vector<int> positions;   // cross layers 1..2
  std::vector<int> emptyLayers;  // layers whose area counts 0
};

TEST_F(SubCrossSectionsTest, LayersFormPartsBetweenTheCrossLayers) {
  const GroupingCase cases[] = {
      {"no cross layer", 3, {}, 0, {3, 0, 0}, {0, 0}, {}},
      {"cross layers at 2 and 4 of 5", 5, {2, 4}, 0, {1, 1, 1}, {2, 4}, {2, 4}},
      {"one cross layer at 3 of 4", 4, {3}, 0, {2, 1, 0}, {3, 0}, {3}},
      {"second pass, cross layer at 5 of 7", 7, {5}, 2, {2, 2, 0}, {5, 0}, {5}},
      {"second pass, cross layer at the lowest bearing layer", 5, {3}, 2, {0, 2, 0}, {3, 0}, {}},
      {"cross layer below the bearing layers", 6, {2, 4}, 2, {1, 2, 0}, {4, 0}, {4}},
      {"a third cross layer is not one", 7, {2, 4, 6}, 0, {1, 1, 3}, {2, 4}, {2, 4}},
      {"a cross layer beside another is not one", 6, {2, 3, 5}, 0, {1, 2, 1}, {2, 5}, {2, 5}},
  };
  for (const GroupingCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    Group(c.layers, c.crossLayers, c.skipped);
    const CrossSectionPropertiesRecord& p = CrossSectionProperties;
    EXPECT_EQ(p.PartCount, 1 + (c.positions[0] != 0) + (c.positions[1] != 0));
    for (int part = 1; part <= 3; ++part) EXPECT_EQ(p.PartLayerCount[part], c.partLayers[std::size_t(part - 1)]);
    EXPECT_EQ(p.CrossLayerPosition[1], c.positions[0]);
    EXPECT_EQ(p.CrossLayerPosition[2], c.positions[1]);
    for (int i = c.skipped + 1; i <= c.layers; ++i) {
      const bool empty = std::find(c.emptyLayers.begin(), c.emptyLayers.end(), i) != c.emptyLayers.end();
      EXPECT_EQ(p.LayerArea[i], empty ? 0.0f : 20.0f * 600) << "layer " << i;
    }
  }
}

struct MaterialCase {
  std::vector<int> items;
  float modulus;
};

TEST_F(SubCrossSectionsTest, PartGradeFollowsTheWeightingOfItsLayers) {
  const MaterialCase cases[] = {
      {{1, 0}, 11000},     // C30 and C24: C24
      {{0, 2, 0}, 11600},  // one GL24h among C24: GL24h
      {{1, 1}, 12000},     // C30 only
      {{3, 1}, 12000},     // acoustic board and C30: C30
      {{}, 12000},         // no layer
  };
  for (const MaterialCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.items));
    for (std::size_t k = 0; k < c.items.size(); ++k) CrossSectionProperties.LayerKindCode[k + 1] = std::uint8_t(c.items[k]);
    LoadPartMaterial(1, {1, int(c.items.size())});
    EXPECT_EQ(CrossSectionProperties.CurrentPartModulus[1], c.modulus);
  }
}

TEST_F(SubCrossSectionsTest, GlulamBoardsBelowTheTopGiveEveryPartSolidTimberShear) {
  const struct {
    const char* name;
    int glulamLayer;
    int item;
    float shear;
  } cases[] = {
      {"BSSH 640 in layer 2", 2, 0, 2.0f},
      {"BSSH 640/C30 in layer 2", 2, 1, 2.0f},
      {"BSSH 1320 in layer 2", 2, 2, 2.5f},
      {"BSSH 640 as the top layer", 3, 0, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    std::vector<LayerInput> layers(3, LayerInput{30, 625, 2});
    layers[std::size_t(c.glulamLayer - 1)].glulam = true;
    layers[std::size_t(c.glulamLayer - 1)].material = c.item;
    Describe(layers);
    Apply(4.0f);
    EXPECT_EQ(CrossSectionProperties.PartShearStrength[1], c.shear);  // a GL24h part (2.5 in the table)
  }
}

TEST_F(SubCrossSectionsTest, CrossLayerTakesTheNarrowerContactJointAndItsOwnGrade) {
  // Rolling shear strength 1.3 for GL24h here, to tell the rows apart.
  const struct {
    int below;
    int above;
    int item;
    bool glulam;
    float width;
    float rollingShear;
  } cases[] = {
      {40, 60, 0, false, 40, 1.1f},
      {60, 40, 0, false, 40, 1.1f},
      {50, 50, 2, false, 50, 1.3f},
      {50, 50, 2, true, 50, 1.3f},  // "BSSH 1320": no row of its own, the row of its item
      {50, 50, 0, true, 50, 1.1f},  // "BSSH 640"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.below << "/" << c.above << " item " << c.item << " glulam " << c.glulam);
    StartAfresh();
    MaterialTable.Value[3][kRollingShearStrength] = 1.3f;
    LayerInput cross{30, 625, c.item, true, 100, c.below};
    cross.glulam = c.glulam;
    Describe({{40, 625}, cross, {40, 625, 0, false, 100, c.above}});
    Apply(4.0f);
    EXPECT_EQ(CrossSectionProperties.PartMinContactJoint[0][1], c.width);
    EXPECT_EQ(CrossSectionProperties.RollingShearStrength[1], c.rollingShear);
  }
}

TEST_F(SubCrossSectionsTest, TurningMirrorsTheBearingLayersAndTwiceRestoresThem) {
  const struct {
    const char* name;
    std::vector<int> crossLayers;
    std::vector<int> turnedPositions;
  } cases[] = {
      {"cross layers at 2 and 4", {2, 4}, {2, 4}},
      {"one cross layer at 2", {2}, {4, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    std::vector<LayerInput> layers;
    for (int i = 1; i <= 5; ++i) layers.push_back({float(10 * i), float(500 + i), 0, false, 100, 400 + i});
    for (int k : c.crossLayers) layers[std::size_t(k - 1)].cross = true;
    Describe(layers);
    PrepareSubCrossSections(CaptureSectionForm());
    CrossSectionModel.FirstBearingLayer = 1;
    GroupSubCrossSections();
    const CrossSectionModelRecord before = CrossSectionModel;
    const ByLayer areas = CrossSectionProperties.LayerArea;

    FlipCrossSection();
    EXPECT_EQ(CrossSectionModel.Flipped, 1);
    EXPECT_EQ(CrossSectionProperties.CrossLayerPosition[1], c.turnedPositions[0]);
    EXPECT_EQ(CrossSectionProperties.CrossLayerPosition[2], c.turnedPositions[1]);
    EXPECT_EQ(CrossSectionModel.Thickness[1], 50.0f);
    EXPECT_EQ(CrossSectionModel.NetWidth[1], 505.0f);
    // The joint under layer 2 of the turned section was the one under layer 5.
    EXPECT_EQ(CrossSectionModel.ContactJointWidth[2], 405);
    EXPECT_EQ(CrossSectionModel.ContactJointWidth[5], 402);

    FlipCrossSection();
    EXPECT_EQ(CrossSectionModel.Thickness, before.Thickness);
    EXPECT_EQ(CrossSectionModel.NetWidth, before.NetWidth);
    EXPECT_EQ(CrossSectionModel.ContactJointWidth, before.ContactJointWidth);
    EXPECT_EQ(CrossSectionProperties.LayerArea, areas);
  }
}

TEST_F(SubCrossSectionsTest, TurningInTheSecondPassLeavesTheTwoBottomLayers) {
  Group(6, {5}, 2);
  for (int i = 1; i <= 6; ++i) {
    CrossSectionModel.Thickness[i] = float(10 * i);
    CrossSectionModel.ContactJointWidth[i] = i == 1 ? 0 : 400 + i;
  }
  FlipCrossSection();
  const float turned[] = {10, 20, 60, 50, 40, 30};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(CrossSectionModel.Thickness[i], turned[i - 1]) << i;
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[3], 403);  // below the lowest bearing layer: stays
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[4], 406);
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[6], 404);
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[2], 402);
  EXPECT_EQ(CrossSectionProperties.CrossLayerPosition[1], 4);
}

TEST_F(SubCrossSectionsTest, PreparationCopiesTheEditorAndForgetsTheLastSection) {
  Describe({{25, 625, 3}, {20, 625, 1, false, 100, 600, true}, {40, 625, 2}});
  SetFingerJoints(true, false);
  SetTopBlock({true, "  26.5", "0", "  80", " 600"});
  SetBottomBlock({true, "20,5", "30.5", "100", "500", true});
  SetFill(2, "  1250");
  CrossSectionProperties.SpanColumn = 5;
  CrossSectionProperties.EffectiveStiffnessByColumn[5] = 1.0f;
  CrossSectionFirstPass.EffectiveStiffnessByColumn[5] = 1.0f;

  PrepareSubCrossSections(CaptureSectionForm());
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  EXPECT_EQ(p.EffectiveStiffnessByColumn[5], 0.0f);
  EXPECT_EQ(CrossSectionFirstPass.EffectiveStiffnessByColumn[5], 0.0f);
  EXPECT_EQ(p.SpanColumn, 5);
  EXPECT_EQ(p.Layer1Material, 3);
  EXPECT_EQ(p.LayerKindCode[2], 1);
  EXPECT_EQ(p.LayerKindCode[3], 2);
  EXPECT_EQ(p.LayerMaterialText[1], "Akustik WT");
  EXPECT_EQ(p.LayerMaterialText[3], "GL24h");
  EXPECT_EQ(p.BlockJointFlag[0], 1);
  EXPECT_EQ(p.BlockJointFlag[1], 1);
  EXPECT_EQ(p.BlockJointFlag[2], 0);
  EXPECT_EQ(p.FingerJointBottomActive, 1);
  EXPECT_EQ(p.FingerJointTopActive, 0);
  EXPECT_EQ(p.TopBlock.Check, 1);
  EXPECT_EQ(p.TopBlock.Thickness, 26.5f);
  EXPECT_EQ(p.TopBlock.Share, 80.0f);
  EXPECT_EQ(p.TopBlock.Width, 600.0f);
  EXPECT_EQ(p.BottomBlock.LowerThickness, 20.0f);  // a comma ends the number
  EXPECT_EQ(p.BottomBlock.UpperThickness, 30.5f);
  EXPECT_EQ(p.BottomBlock.Slots, 1);
  EXPECT_EQ(CrossSectionModel.FillKind, 2);
  EXPECT_EQ(CrossSectionModel.FillArea, 0.125f);
}

TEST_F(SubCrossSectionsTest, TheFormIsReadFromTheOpenEditorWindow) {
  Describe({{100, 625}});
  SetFingerJoints(false, false);
  ASSERT_TRUE(platform::OpenWindow(kCrossSectionWindow, 0, 0, 200, 200, "", platform::WindowStyle::Secondary));
  platform::CreateCheckBox(kCrossSectionWindow, kFingerJointBottomCheck, 0, 0, 20, 20, "");
  platform::SetState(kCrossSectionWindow, kFingerJointBottomCheck, 1);
  PrepareSubCrossSections(CaptureSectionForm());
  platform::CloseWindow(kCrossSectionWindow);
  EXPECT_EQ(CrossSectionProperties.FingerJointBottomActive, 1);
}

TEST_F(SubCrossSectionsTest, AcousticWidthReductionIsAppliedOnceAcrossAllColumns) {
  Describe({{25, 625, 3}, {20, 625, 0, false, 100, 625}, {40, 625}, {30, 625, 0, true}, {40, 625}});
  Apply(4.0f);
  for (int column = 0; column < kSpanColumnCount; ++column) AnalyseColumn(column, 1.0f + 0.5f * column);
  // 625 * 0.747 = 466.875 and round(466.875) = 467.
  EXPECT_EQ(CrossSectionModel.NetWidth[1], 466.875f);
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[2], 467);
  EXPECT_EQ(CrossSectionModel.AcousticScaled, 1);
}

}  // namespace
