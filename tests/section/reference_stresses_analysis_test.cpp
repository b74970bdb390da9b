// Stresses for 100 kNm and shear stresses for 100 kN. The one- and two-layer
// values are hand calculations written out at each case; the others come
// from tests/section/gamma_reference.py, which integrates the stress
// profile of each part over the area below a height, apart from the program.
#include <gtest/gtest.h>

#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "section/section_expect.h"
#include "section/section_test_fixture.h"

namespace {

using section_test::Close;

using ReferenceStressesTest = section_test::SectionFixture;

TEST_F(ReferenceStressesTest, OneLayerFollowsTheRectangleFormulas) {
  Describe({{100, 625}});
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  // sigma = M / (b h^2 / 6) = 1e8 / 1041666.7; tau = 1.5 Q / A; S = 625 * 50^2 / 2 mm³ times E.
  EXPECT_TRUE(Close(p.WholeStressBottomByColumn[0], 96.0));
  EXPECT_TRUE(Close(p.WholeStressTopByColumn[0], -96.0));
  EXPECT_TRUE(Close(p.PartStressBottom[0][1], 96.0));
  EXPECT_EQ(p.PartStressNormal[0][1], 0.0f);
  EXPECT_TRUE(Close(p.PartStaticMoment[0][1], 781250.0 * 11000));
  EXPECT_EQ(p.NeutralAxisWidth, 625);
  EXPECT_TRUE(Close(p.PartShearStress[0][1], 2.4));
}

TEST_F(ReferenceStressesTest, NeutralAxisOnAJointOfOnePartTakesTheLowerLayer) {
  // 40 x 625 below 50 x 400: centroid (25000 * 20 + 20000 * 65) / 45000 = 40,
  // on the joint. I = 625 * 40^3 / 12 + 25000 * 20^2 + 400 * 50^3 / 12 + 20000 * 25^2 = 3e7;
  // S = 25000 * 20 = 5e5; tau = 1e5 * S / (I * b) with b = 625 at the axis
  // and the contact joint of 400 at the joint.
  Describe({{40, 625}, {50, 400, 0, false, 100, 400}});
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  EXPECT_TRUE(Close(p.WholeInertiaByColumn[0], 3e7));
  EXPECT_EQ(p.NeutralAxisWidth, 625);
  EXPECT_TRUE(Close(p.PartShearStress[0][1], 1e5 * 5e5 / (3e7 * 625)));
  EXPECT_TRUE(Close(p.JointStaticMoment[0][1], 5e5 * 11000));
  EXPECT_TRUE(Close(p.JointShearStress[0][1], 1e5 * 5e5 / (3e7 * 400)));
}

TEST_F(ReferenceStressesTest, AxisInTheCrossLayerLeavesNoZeroLineInTheParts) {
  Describe({{40, 625}, {30, 625, 0, true}, {40, 625}});
  Apply(4.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  EXPECT_TRUE(Close(p.PartStressBottom[0][1], 82.718233317));
  EXPECT_TRUE(Close(p.PartStressTop[0][1], 19.532009828));
  EXPECT_TRUE(Close(p.PartStressNormal[0][1], 51.125121572));
  EXPECT_TRUE(Close(p.PartStressBottom[0][2], -19.532009828));
  EXPECT_TRUE(Close(p.PartStressTop[0][2], -82.718233317));
  EXPECT_TRUE(Close(p.NeutralAxisHeight, 57.635273166));
  for (int part = 1; part <= 2; ++part) {
    EXPECT_EQ(p.PartStaticMoment[0][part], 0.0f) << part;
    EXPECT_EQ(p.PartShearStress[0][part], 0.0f) << part;
  }
  // Both joints carry the resultant of part 1, R = A1 * a1 * gamma1 * E1.
  EXPECT_TRUE(Close(p.JointStaticMoment[0][1], p.LowerPartResultant));
  EXPECT_TRUE(Close(p.JointStaticMoment[0][2], p.LowerPartResultant));
  EXPECT_TRUE(Close(p.JointShearStress[0][1], 2.045004863));
  EXPECT_TRUE(Close(p.JointShearStress[0][2], 2.045004863));
}

struct PartStressCase {
  int part;
  double bottom;
  double top;
  double centroid;
  double shear;  // at the zero line, 0 without one
};

TEST_F(ReferenceStressesTest, ThreePartsCarryTheirOwnStressProfiles) {
  Describe({{30, 600, 1},
            {20, 625, 0, true, 80, 560},
            {40, 610, 0, false, 100, 580},
            {20, 625, 0, true, 100, 600},
            {26.5f, 620, 0, false, 100, 590}});
  Apply(5.0f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const PartStressCase cases[] = {
      {1, 65.990239487, 34.771931784, 50.381085636, 0.0},
      {2, 16.312623028, -21.843086388, -2.765231680, 1.626136953},
      {3, -38.449654576, -63.727812064, -51.088733320, 0.0},
  };
  for (const PartStressCase& c : cases) {
    SCOPED_TRACE(c.part);
    EXPECT_TRUE(Close(p.PartStressBottom[0][c.part], c.bottom));
    EXPECT_TRUE(Close(p.PartStressTop[0][c.part], c.top));
    EXPECT_TRUE(Close(p.PartStressNormal[0][c.part], c.centroid));
    EXPECT_TRUE(Close(p.PartShearStress[0][c.part], c.shear));
  }
  EXPECT_EQ(p.PartNeutralAxisWidth[0][2], 610.0f);  // the zero line of part 2 lies in layer 3
  const double joints[] = {1.619392038, 1.563550934, 1.398979814, 1.422691336};
  for (int j = 1; j <= 4; ++j) EXPECT_TRUE(Close(p.JointShearStress[0][j], joints[j - 1])) << j;
}

TEST_F(ReferenceStressesTest, TurnedSectionKeepsItsStressesInTheTurnedNumbering) {
  Describe({{60, 625}, {40, 625, 0, false, 100, 600}, {30, 625, 0, true, 100, 610}, {30, 625, 1, false, 100, 590}});
  Apply(3.2f);
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  EXPECT_TRUE(Close(p.PartStressBottom[0][1], 48.194353414));
  EXPECT_TRUE(Close(p.PartStressTop[0][1], 29.264182987));
  EXPECT_TRUE(Close(p.PartStressBottom[0][2], 17.302313248));
  EXPECT_TRUE(Close(p.PartStressTop[0][2], -40.539874168));
  EXPECT_TRUE(Close(p.PartShearStress[0][2], 1.420659791));
  const double joints[] = {1.230803015, 1.190448818, 1.449201121};
  for (int j = 1; j <= 3; ++j) EXPECT_TRUE(Close(p.JointShearStress[0][j], joints[j - 1])) << j;
}

}  // namespace
