// Characteristic resistances. Hand calculations are written out at each
// case; the multi-part values come from tests/section/gamma_reference.py,
// which checks every edge, centroid, zero line and joint of the section as
// entered, apart from the program.
#include <gtest/gtest.h>

#include <vector>

#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_resistances.h"
#include "section/model/cross_section_model.h"
#include "section/section_expect.h"
#include "section/section_test_fixture.h"

namespace {

using section_test::Close;

using SectionResistancesTest = section_test::SectionFixture;

// One layer of 100 mm: edge stresses +-96 N/mm² for 100 kNm against fm = 24,
// so 25 kNm; a finger joint leaves 1 - 6/100 = 0.94 of fm at its edge.
struct FingerJointCase {
  bool bottom;
  bool top;
  double positive;
  double negative;
};

TEST_F(SectionResistancesTest, FingerJointsWeakenTheStretchedEdge) {
  const FingerJointCase cases[] = {
      {false, false, 25.0, -25.0},
      {true, false, 23.5, -25.0},
      {false, true, 25.0, -23.5},
      {true, true, 23.5, -23.5},
  };
  for (const FingerJointCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bottom << c.top);
    StartAfresh();
    Describe({{100, 625}});
    SetFingerJoints(c.bottom, c.top);
    Apply(4.0f);
    EXPECT_TRUE(Close(CrossSectionProperties.PositiveMomentResistance, c.positive));
    EXPECT_TRUE(Close(CrossSectionProperties.NegativeMomentResistance, c.negative));
    // tau = 2.4 against fv = 2.0.
    EXPECT_TRUE(Close(CrossSectionProperties.ShearResistance, 100 / 1.2));
  }
}

TEST_F(SectionResistancesTest, FingerJointFactorFollowsTheBottomLamellaThickness) {
  // Same 100 mm of C24 in two layers: the bottom edge keeps fm (1 - 6/d).
  const struct {
    float bottom;
    double factor;
  } cases[] = {{20.0f, 0.7}, {26.5f, 1 - 6 / 26.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bottom);
    StartAfresh();
    Describe({{c.bottom, 625}, {100 - c.bottom, 625}});
    SetFingerJoints(true, false);
    Apply(4.0f);
    EXPECT_TRUE(Close(CrossSectionProperties.PositiveMomentResistance, 25.0 * c.factor));
  }
}

// f_KZ = 1 - 6/d by hand; a lamella of 6 mm or less keeps nothing, never a
// negative share (5 mm would give -0.2).
TEST(FingerJointFactor, KeepsOneLessSixOverTheThicknessAndNothingUpToSixMillimetres) {
  const struct {
    double d;  // mm
    double factor;
  } cases[] = {{0.0, 0.0},       {5.0, 0.0},  {6.0, 0.0},  {6.4, 0.0625}, {6.5, 1.0 / 13.0},
               {7.0, 1.0 / 7.0}, {12.0, 0.5}, {20.0, 0.7}, {40.0, 0.85}};
  for (const auto& c : cases) EXPECT_NEAR(FingerJointFactor(c.d), c.factor, 1e-12) << c.d << " mm";
}

TEST_F(SectionResistancesTest, BlockJointCountsWithFourFifthsOfTheShearStrength) {
  // 50 + 50 mm: the joint lies on the neutral axis with tau = 1.5 Q / A = 2.4.
  const struct {
    bool block;
    int flag;
    double shear;
  } cases[] = {{false, 1, 100 / (2.4 / 2.0)}, {true, 2, 100 / (2.4 / 1.6)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.block);
    StartAfresh();
    Describe({{50, 625}, {50, 625, 0, false, 100, 625, c.block}});
    Apply(4.0f);
    EXPECT_EQ(CrossSectionProperties.JointIsBlockJoint[1], c.flag);
    EXPECT_TRUE(Close(CrossSectionProperties.JointShearStressFactor[1], c.block ? 1.5 : 1.2));
    EXPECT_TRUE(Close(CrossSectionProperties.ShearResistance, c.shear));
  }
}

TEST_F(SectionResistancesTest, JointsBesideACrossLayerTakeRollingShear) {
  Describe({{40, 625}, {30, 625, 0, true}, {40, 625}});
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  // tau = 2.045 in both joints against fr = 1.1 over a share of 100 %.
  EXPECT_TRUE(Close(p.JointShearStressFactor[1], 2.045004863 / 1.1));
  EXPECT_TRUE(Close(p.JointShearStressFactor[2], 2.045004863 / 1.1));
  EXPECT_EQ(p.JointCrossLayerShare[0][2], 100.0f);
  EXPECT_TRUE(Close(p.ShearResistance, 53.789603143));
  // The tensioned centroid of part 1 governs: 51.125 against ft = 14.
  EXPECT_TRUE(Close(p.PositiveMomentResistance, 27.383797963));
  EXPECT_TRUE(Close(p.NegativeMomentResistance, -27.383797963));
}

struct SectionCase {
  const char* name;
  std::vector<section_test::LayerInput> layers;
  float length;
  bool fingerBottom;
  bool fingerTop;
  double positive;
  double negative;
  double shear;
};

TEST_F(SectionResistancesTest, SectionsOfSeveralPartsAsEntered) {
  const SectionCase cases[] = {
      {"three parts",
       {{30, 600, 1},
        {20, 625, 0, true, 80, 560},
        {40, 610, 0, false, 100, 580},
        {20, 625, 0, true, 100, 600},
        {26.5f, 620, 0, false, 100, 590}},
       5.0f, true, true, 35.727693782, -27.403302235, 54.341381160},
      {"turned over",
       {{60, 625}, {40, 625, 0, false, 100, 600}, {30, 625, 0, true, 100, 610}, {30, 625, 1, false, 100, 590}},
       3.2f, true, false, 53.280875788, -46.476478478, 89.372546763},
      {"acoustic, bearing on layers 3..5",
       {{25, 625, 3}, {20, 625}, {40, 625}, {30, 625, 0, true}, {40, 625}},
       4.0f, false, false, 27.383797963, -27.383797963, 53.789603143},
      // The joints beside the upper cross layer (share 50 %) govern in rolling
      // shear, though the two layers below the bearing section shift them.
      {"acoustic, two cross layers above the bottom layers",
       {{25, 625, 3}, {20, 625}, {40, 625}, {30, 625, 0, true}, {40, 625}, {30, 625, 0, true, 50}, {40, 625}},
       4.0f, false, false, 50.223945735, -52.809871973, 51.866838545},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    Describe(c.layers);
    SetFingerJoints(c.fingerBottom, c.fingerTop);
    Apply(c.length);
    EXPECT_TRUE(Close(CrossSectionProperties.PositiveMomentResistance, c.positive));
    EXPECT_TRUE(Close(CrossSectionProperties.NegativeMomentResistance, c.negative));
    EXPECT_TRUE(Close(CrossSectionProperties.ShearResistance, c.shear));
  }
}

// Factors and resistances of a turned three-part section from stresses set
// by hand, edges and joints unstressed: under a negative moment the turned
// section's centroid stresses act as they are, so a tensioned centroid
// meets ft = 14 and a compressed one fc = 21.
TEST_F(SectionResistancesTest, TurnedCentroidStressesMeetTheStrengthOfTheirSign) {
  CrossSectionModel.LayerCount = 5;
  CrossSectionModel.FirstBearingLayer = 1;
  CrossSectionModel.Flipped = 1;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.PartCount = 3;
  p.PartLayerCount = {0, 1, 1, 1};
  for (int part = 1; part <= 3; ++part) {
    p.PartBendingStrength[part] = 24;
    p.PartTensionStrength[part] = 14;
    p.PartCompressionStrength[part] = 21;
    p.PartShearStrength[part] = 2;
  }
  p.CurrentCentroidStress = {0, 10, 12, -10};
  ComputeStressFactors();
  ComputeSectionResistances();
  // Positive moment, section as entered: -10 / 21, -12 / 21, +10 / 14 -> 100 / (10 / 14).
  EXPECT_TRUE(Close(p.PositiveMomentResistance, 140.0));
  // Negative moment: 10 / 14, 12 / 14, 10 / 21 -> 100 / (12 / 14).
  EXPECT_TRUE(Close(p.NegativeMomentResistance, -100.0 / (12.0 / 14)));
  EXPECT_TRUE(Close(p.ShearResistance, 1e10));
}

}  // namespace
