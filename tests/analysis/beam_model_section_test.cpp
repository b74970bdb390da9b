// The beam model driving the real cross-section analysis: every element is
// analysed at its own design length.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/beam_model.h"
#include "section/section_test_fixture.h"
#include "support/static_system.h"

namespace {

using section_test::LayerInput;

class BeamModelSectionTest : public section_test::SectionFixture {};

// One board layer 100 x 625 mm of C24 (E0,mean 11000 N/mm²) has no joint to
// slip: EI = E b h³ / 12 = 11000 · 625 · 100³ / 12 = 5.729167e11 N·mm² at
// every length.
TEST_F(BeamModelSectionTest, SolidLayerGivesItsPlainStiffnessInEveryElement) {
  Describe({{100, 625, 0}});
  Apply(1.0f);
  test_support::SetStaticSystem(2, {0, 3000, 5000, 0, 0, 0, 0});
  ComputeSpanSections();
  const double expected = 11000.0 * 625.0 * 1e6 / 12.0;
  for (int e : {1, 2}) {
    EXPECT_NEAR(BeamModel.BendingStiffness[e], expected, expected * 1e-6) << e;
    EXPECT_NEAR(BeamModel.SpanBendingStiffness[e], expected, expected * 1e-6) << e;
    EXPECT_GT(BeamModel.MomentResistancePos[e], 0.0f);
    EXPECT_LT(BeamModel.MomentResistanceNeg[e], 0.0f);
    EXPECT_GT(BeamModel.ShearResistance[e], 0.0f);
  }
  EXPECT_FLOAT_EQ(BeamModel.BendingStiffness[0], 1e12f);  // no cantilever
  EXPECT_FLOAT_EQ(BeamModel.BendingStiffness[3], 1e12f);  // no third span
}

// 40 / 30 (cross layer) / 40 mm, 625 mm wide: at l = 4 m the gamma method
// gives EIef = 6.964e11 N·mm² (worked by hand from the slip modulus of the
// cross layer, K = Groll · b / d = 50 · 625 / 30, γ1 = 1 / (1 + π² E A1 /
// (K l²)) = 0.8600). Two spans of 5000 mm have a design length of
// 0.8 · 5000 = 4000 mm; their truncated length 5000 mm gives a larger γ and
// so a larger stiffness.
TEST_F(BeamModelSectionTest, DesignLengthDecidesTheGammaFactor) {
  Describe({{40, 625, 0}, {30, 625, 0, true, 100, 625}, {40, 625, 0, false, 100, 625}});
  Apply(4.0f);
  test_support::SetStaticSystem(2, {0, 5000, 5000, 0, 0, 0, 0});
  ComputeSpanSections();
  EXPECT_NEAR(BeamModel.BendingStiffness[1], 6.964e11, 6.964e11 * 1e-4);
  EXPECT_NEAR(BeamModel.BendingStiffness[2], 6.964e11, 6.964e11 * 1e-4);
  EXPECT_GT(BeamModel.SpanBendingStiffness[1], BeamModel.BendingStiffness[1]);
  EXPECT_TRUE(std::isfinite(BeamModel.SpanBendingStiffness[1]));
}

}  // namespace
