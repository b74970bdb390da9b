// Whole calculations entered as a user enters them, one case per file under
// tests/design_cases/, compared with results worked out apart from the
// program (each file says how).
#include <gtest/gtest.h>

#include <string>

#include "analysis/design_results.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/images.h"
#include "serviceability/serviceability_results.h"
#include "support/design_case.h"
#include "support/shown_pictures.h"

namespace {

class DesignCases : public element_test::ElementTabFixture, public ::testing::WithParamInterface<std::string> {};

void ExpectUtilisation(const char* name, const std::optional<test_support::ExpectedUtilisation>& expected,
                       float actual) {
  if (expected) {
    EXPECT_NEAR(actual, expected->value, expected->tolerance) << name;
  }
}

TEST_P(DesignCases, CalculationGivesTheWorkedOutResults) {
  test_support::DesignCase c;
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(GetParam(), &c));

  const auto& u = UtilisationSummary;
  ExpectUtilisation("bending positive", c.bendingPositive, u.BendingPositive);
  ExpectUtilisation("bending negative", c.bendingNegative, u.BendingNegative);
  ExpectUtilisation("shear", c.shear, u.Shear);
  for (int check = 1; check <= 3; ++check) {
    ExpectUtilisation(("deflection " + std::to_string(check)).c_str(), c.deflection[check], u.Deflection[check]);
  }
  if (c.governingBendingPositive) {
    EXPECT_EQ(u.GoverningCombinationMomentPos, *c.governingBendingPositive);
  }
  if (c.governingBendingNegative) {
    EXPECT_EQ(u.GoverningCombinationMomentNeg, *c.governingBendingNegative);
  }
  if (c.governingShear) {
    EXPECT_EQ(u.GoverningCombinationShear, *c.governingShear);
  }
  if (c.vibrationVerdict) {
    EXPECT_EQ(VibrationResults.Verdict, *c.vibrationVerdict);
  }
  if (c.faceTick) {
    const int face = *c.faceTick ? kCalculateDoneIcon : kCalculateFailedIcon;
    EXPECT_TRUE(test_support::ShowsPicture(kMainWindow, kCalculateButton, platform::GetImageHandle(face)));
  }
}


INSTANTIATE_TEST_SUITE_P(Files, DesignCases, ::testing::ValuesIn(test_support::DesignCaseFiles()), test_support::DesignCaseName);

}  // namespace
