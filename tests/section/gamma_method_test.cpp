// Effective stiffness, gamma factors, neutral axis, turning over and self
// weight. Expected values of the one-layer and 40/30/40 sections are hand
// calculations (written out at each case); the others come from
// tests/section/gamma_reference.py, which works the mechanically jointed
// beam out from the mechanics (gamma-weighted centroid as neutral axis,
// stress profiles integrated for static moments), apart from the program.
#include <gtest/gtest.h>

#include <cmath>

#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "section/section_expect.h"
#include "section/section_test_fixture.h"
#include "support/scripted_dialogs.h"

namespace {

using section_test::BlockInput;
using section_test::Close;
using section_test::LayerInput;

class GammaMethodTest : public section_test::SectionFixture {
 protected:
  // 40 / 30 cross / 40 mm, C24, width 625, share 100 %, joints 625.
  void DescribeThreeLayers(int share = 100) {
    Describe({{40, 625}, {30, 625, 0, true, share}, {40, 625}});
  }
};

TEST_F(GammaMethodTest, OneLayerIsOnePartWithItsOwnStiffnessAndWeight) {
  Describe({{100, 625}});
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  EXPECT_EQ(p.PartCount, 1);
  EXPECT_EQ(p.CrossLayerCount, 0);
  // z = 100 / 2; EI = 11000 * 625 * 100^3 / 12; g = 100 * 625 * 0.0005 / 0.981.
  EXPECT_TRUE(Close(p.WholeNeutralAxisByColumn[0], 50.0));
  EXPECT_TRUE(Close(p.EffectiveStiffness, 11000.0 * 625 * 1e6 / 12));
  EXPECT_TRUE(Close(p.EffectiveStiffnessByColumn[0], 5.7291667e11));
  EXPECT_TRUE(Close(p.WholeHeightByColumn[0], 100.0));
  EXPECT_TRUE(Close(p.WholeAreaByColumn[0], 62500.0));
  EXPECT_TRUE(Close(p.WholeModulus[0][1], 11000.0));
  EXPECT_TRUE(Close(p.SelfWeight, 31.85525));
}

TEST_F(GammaMethodTest, CrossLayerJoinsTwoPartsFlexibly) {
  DescribeThreeLayers();
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  // K = 50 * 625 * 1.0 / 30; gamma1 = 1 / (1 + pi^2 * 11000 * 25000 / (K * 4000^2));
  // a2 = gamma1 * 70 / (gamma1 + 1); a1 = 70 - a2;
  // EI = 2 * 11000 * 625 * 40^3 / 12 + 11000 * 25000 * (gamma1 a1^2 + a2^2).
  const double k = 50.0 * 625 / 30;
  const double gamma = 1 / (1 + M_PI * M_PI * 11000.0 * 25000 / (k * 4000.0 * 4000));
  const double a2 = gamma * 70 / (gamma + 1);
  const double ei = 2 * 11000.0 * 625 * 64000 / 12 + 11000.0 * 25000 * (gamma * (70 - a2) * (70 - a2) + a2 * a2);
  EXPECT_EQ(p.PartCount, 2);
  EXPECT_TRUE(Close(p.SlipModulus[1], 1041.6667));
  EXPECT_TRUE(Close(p.PartGamma[0][1], gamma));
  EXPECT_NEAR(p.PartGamma[0][1], 0.8600, 5e-5);
  EXPECT_EQ(p.PartGamma[0][2], 1.0f);
  EXPECT_EQ(p.PartGamma[0][3], 0.0f);
  EXPECT_NEAR(p.PartNeutralAxisOffset[0][2], 32.36, 0.005);
  EXPECT_TRUE(Close(p.PartNeutralAxisOffset[0][2], a2));
  EXPECT_TRUE(Close(p.PartNeutralAxisOffset[0][1], -(70 - a2)));
  EXPECT_TRUE(Close(p.EffectiveStiffness, ei));
  EXPECT_NEAR(p.EffectiveStiffness / 1e11, 6.964, 0.0005);
  EXPECT_EQ(p.FlippedByColumn[0], 0);
  // The cross layer's values as printed beside part 1.
  EXPECT_EQ(p.PartRollingShearModulus[0][1], 50.0f);
  EXPECT_EQ(p.PartMinContactJoint[0][1], 625.0f);
  EXPECT_EQ(p.PartCrossLayerShare[0][1], 1.0f);
  EXPECT_EQ(p.PartCrossLayerThickness[0][1], 30.0f);
  EXPECT_TRUE(Close(p.PartCentroid[0][1], 20.0));
  EXPECT_TRUE(Close(p.PartInertia[0][1], 625.0 * 64000 / 12));
}

TEST_F(GammaMethodTest, WithoutLengthThePartsActAlone) {
  DescribeThreeLayers();
  Apply(0.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  // gamma1 = 0 leaves a2 = 0 and EI = 2 * E * 625 * 40^3 / 12.
  EXPECT_EQ(p.PartGamma[0][1], 0.0f);
  EXPECT_EQ(p.PartNeutralAxisOffset[0][2], 0.0f);
  EXPECT_TRUE(Close(p.EffectiveStiffness, 2 * 11000.0 * 625 * 64000 / 12));
}

TEST_F(GammaMethodTest, HalfShareHalvesTheSlipModulusAndTheCrossLayerWeight) {
  DescribeThreeLayers(50);
  Apply(4.0f);
  // K = 50 * 625 * 0.5 / 30; weight (40 + 40 + 30 * 0.5) * 625 * 0.0005 / 0.981.
  EXPECT_TRUE(Close(CrossSectionProperties.SlipModulus[1], 520.83333));
  EXPECT_TRUE(Close(CrossSectionProperties.SelfWeight, 95.0 * 625 * 5.09684e-4));
}

TEST_F(GammaMethodTest, ThreePartsWithTwoCrossLayers) {
  Describe({{30, 600, 1},
            {20, 625, 0, true, 80, 560},
            {40, 610, 0, false, 100, 580},
            {20, 625, 0, true, 100, 600},
            {26.5f, 620, 0, false, 100, 590}});
  Apply(5.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  EXPECT_EQ(p.PartCount, 3);
  EXPECT_EQ(p.CrossLayerPosition[1], 2);
  EXPECT_EQ(p.CrossLayerPosition[2], 4);
  // K1 = 50 * min(560, 580) * 0.8 / 20, K3 = 50 * min(600, 590) * 1.0 / 20.
  EXPECT_TRUE(Close(p.SlipModulus[1], 1120.0));
  EXPECT_TRUE(Close(p.SlipModulus[3], 1475.0));
  EXPECT_TRUE(Close(p.PartGamma[0][1], 0.929249759));
  EXPECT_TRUE(Close(p.PartGamma[0][3], 0.953859492));
  EXPECT_TRUE(Close(p.PartNeutralAxisOffset[0][2], 2.898891644));
  EXPECT_TRUE(Close(p.EffectiveStiffness, 1.153169491e12));
  EXPECT_TRUE(Close(p.PartModulus[0][1], 12000.0));  // a C30 part
  EXPECT_TRUE(Close(p.PartModulus[0][3], 11000.0));
  // Layers 30*600 + 20*625*0.8 + 40*610 + 20*625 + 26.5*620, times 0.0005 / 0.981.
  EXPECT_TRUE(Close(p.SelfWeight, 41.45259972));
}

TEST_F(GammaMethodTest, StiffLowerPartTurnsTheSectionOverForItsColumn) {
  Describe({{60, 625}, {40, 625, 0, false, 100, 600}, {30, 625, 0, true, 100, 610}, {30, 625, 1, false, 100, 590}});
  const CrossSectionModelRecord before = CrossSectionModel;
  Apply(3.2f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  EXPECT_EQ(p.FlippedByColumn[0], 1);
  // Turned numbering: part 1 is the 30 mm C30 top layer, joined through
  // K = 50 * min(610, 590) / 30.
  EXPECT_TRUE(Close(p.PartHeight[0][1], 30.0));
  EXPECT_TRUE(Close(p.PartHeight[0][2], 100.0));
  EXPECT_TRUE(Close(p.SlipModulus[1], 983.33333));
  EXPECT_TRUE(Close(p.PartGamma[0][1], 0.819311471));
  EXPECT_TRUE(Close(p.PartNeutralAxisOffset[0][2], 20.087035051));
  EXPECT_TRUE(Close(p.EffectiveStiffness, 1.901726143e12));
  EXPECT_TRUE(test_support::ScriptedDialogs().Shown().empty());
  // The caller turned it back.
  EXPECT_EQ(CrossSectionModel.Flipped, 0);
  EXPECT_EQ(CrossSectionModel.Thickness, before.Thickness);
  EXPECT_EQ(CrossSectionModel.ContactJointWidth, before.ContactJointWidth);
}

// Three 40 mm parts between 30 mm cross layers, the top part a little
// thicker: the neutral axis lies just above the centroid of part 2.
// The reference script gives a2 = -0.1267 for 40.2 mm and -0.3163 for 40.5 mm.
struct NearCentroidCase {
  float topThickness;
  int flipped;
  double offset;  // a2 as analysed: clamped to 0, or of the turned section
};
class NeutralAxisNearCentroidTest : public section_test::SectionFixture,
                                    public ::testing::WithParamInterface<NearCentroidCase> {};

TEST_P(NeutralAxisNearCentroidTest, SmallNegativeOffsetCountsAsZero) {
  Describe({{40, 625}, {30, 625, 0, true}, {40, 625}, {30, 625, 0, true}, {GetParam().topThickness, 625}});
  Apply(4.0f);
  EXPECT_EQ(CrossSectionProperties.FlippedByColumn[0], GetParam().flipped);
  EXPECT_NEAR(CrossSectionProperties.PartNeutralAxisOffset[0][2], GetParam().offset, 1e-5);
  EXPECT_TRUE(test_support::ScriptedDialogs().Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Offsets, NeutralAxisNearCentroidTest,
                         ::testing::Values(NearCentroidCase{40.0f, 0, 0.0}, NearCentroidCase{40.2f, 0, 0.0},
                                           NearCentroidCase{40.5f, 1, 0.316309}));

TEST_F(GammaMethodTest, NeutralAxisOutsidePart2EitherWayWarnsOncePerColumn) {
  // A heavy bottom part: the axis lies below part 2, and above its
  // centroid once the section is turned.
  Describe({{120, 625}, {20, 625, 0, true}, {20, 625}, {20, 625, 0, true}, {20, 625}});
  Apply(4.0f);
  AnalyseColumn(3, 5.0f);
  const auto& shown = test_support::ScriptedDialogs().Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "Information");
  EXPECT_EQ(shown[0].text,
            "Es liegt keine Spannungsnullinie in Teilquerschnitt 2.\rDas Gamma-Verfahren ist nur bedingt "
            "anwendbar.\rDie Ergebnisse sind zu prüfen!");
  EXPECT_EQ(shown[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(CrossSectionProperties.FlippedByColumn[0], 1);
  EXPECT_EQ(CrossSectionProperties.FlippedByColumn[3], 1);
  EXPECT_EQ(CrossSectionModel.Flipped, 0);
}

TEST_F(GammaMethodTest, AcousticSectionKeepsTheWholeBuildUpForStiffnessAndBearsOnLayersThreeUp) {
  Describe({{25, 625, 3}, {20, 625}, {40, 625}, {30, 625, 0, true}, {40, 625}});
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  // First pass over all layers, layer 1 and the joint above it at 0.747 of
  // their widths (reference script): turned over, EI = 1.679394460e12.
  EXPECT_TRUE(Close(p.SecondPassStiffness, 1.679394460e12));
  EXPECT_TRUE(Close(CrossSectionFirstPass.EffectiveStiffnessByColumn[0], 1.679394460e12));
  EXPECT_EQ(CrossSectionFirstPass.FlippedByColumn[0], 1);
  EXPECT_EQ(CrossSectionFirstPass.PartCount, 2);
  EXPECT_TRUE(Close(CrossSectionFirstPass.PartGamma[0][1], 0.859957272));
  // Second pass over layers 3..5: the 40 / 30 / 40 section.
  EXPECT_TRUE(Close(p.EffectiveStiffness, 6.963543249e11));
  EXPECT_EQ(p.FlippedByColumn[0], 0);
  EXPECT_EQ(CrossSectionModel.AcousticBottomLayer, 2);
  EXPECT_EQ(CrossSectionModel.FirstBearingLayer, 3);
  // Self weight of every layer: (25 * 466.875 + 20 * 625 + 40 * 625 + 30 * 625 + 40 * 625) * 0.0005 / 0.981.
  EXPECT_TRUE(Close(p.SelfWeight, 47.3607929375));
  EXPECT_TRUE(Close(CrossSectionModel.NetWidth[1], 466.875));
  EXPECT_EQ(CrossSectionModel.ContactJointWidth[2], 467);
}

TEST_F(GammaMethodTest, DetailBlocksAndExtraLoadAddToTheSelfWeight) {
  Describe({{100, 625}});
  CrossSectionModel.ExtraDeadLoad = 12.5f;
  SetTopBlock({true, "25", "0", "50", "600"});
  SetBottomBlock({true, "20", "30", "80", "500", true});
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const double c = 0.0005 / 0.981;
  // Top: d * b * QL / 100; bottom: 0.747 * du * b + do * b * QL / 100.
  EXPECT_TRUE(Close(p.TopBlockWeight, 25.0 * 600 * 0.5 * c));
  EXPECT_EQ(p.BottomBlockWidthFactor, 0.747f);
  EXPECT_TRUE(Close(p.BottomBlockWeight, (0.747 * 20 * 500 + 30.0 * 500 * 0.8) * c));
  EXPECT_TRUE(Close(p.SelfWeight, 31.85525 + 12.5 + 25.0 * 600 * 0.5 * c + (0.747 * 20 * 500 + 12000) * c));
}

}  // namespace
