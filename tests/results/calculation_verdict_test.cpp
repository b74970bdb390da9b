// What a finished calculation tells beyond the panel: the calculate button's
// face, judged without the panel's tolerance, and whether the final
// deflection is large enough for a note.
#include "results/calculation_verdict.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "analysis/design_results.h"
#include "common/picture_numbers.h"
#include "results/result_panel_state.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(CalculateButtonFace, TickOnlyWhenEveryCheckIsAtMostOne) {
  struct Case {
    const char* name;
    int worse;  // index of the utilisation changed, -1 none
    float value;
    int verdict;
    int face;
  };
  const Case cases[] = {
      {"all exactly 1", -1, 0.0f, 0, kCalculateDoneIcon},
      {"verdict 1", -1, 0.0f, 1, kCalculateDoneIcon},
      {"vibration failed", -1, 0.0f, 2, kCalculateFailedIcon},
      {"bending 1.003", 0, 1.003f, 0, kCalculateFailedIcon},
      {"hogging above 1", 1, 1.0001f, 0, kCalculateFailedIcon},
      {"shear not a number", 2, kNaN, 0, kCalculateFailedIcon},
      {"deflection 1 above 1", 3, 1.0001f, 0, kCalculateFailedIcon},
      {"deflection 2 above 1", 4, 1.0001f, 0, kCalculateFailedIcon},
      {"deflection 3 not a number", 5, kNaN, 0, kCalculateFailedIcon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<float, 6> u{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    if (c.worse >= 0) u[static_cast<std::size_t>(c.worse)] = c.value;
    UtilisationSummary.BendingPositive = u[0];
    UtilisationSummary.BendingNegative = u[1];
    UtilisationSummary.Shear = u[2];
    UtilisationSummary.Deflection = {0.0f, u[3], u[4], u[5]};
    VibrationResults.Verdict = c.verdict;
    EXPECT_EQ(CalculateButtonFace(), c.face);
  }
}

TEST(FinalDeflectionIsLarge, MoreThan10MmOrBelowOneFiveHundredth) {
  struct Case {
    const char* name;
    int exceeded;
    float maxW, governingW, length;  // check 3, mm
    bool large;
  };
  const Case cases[] = {
      {"12 mm on 7000 mm", 0, 12.0f, 12.0f, 7000.0f, true},
      {"8 mm on 3000 mm: l/w 375", 0, 8.0f, 8.0f, 3000.0f, true},
      {"8 mm on 4500 mm: l/w 562.5", 0, 8.0f, 8.0f, 4500.0f, false},
      {"exactly 10 mm at exactly l/500", 0, 10.0f, 10.0f, 5000.0f, false},
      {"an exceeded check", 1, 12.0f, 12.0f, 3000.0f, false},
      // The largest deflection of another element beyond 10 mm counts.
      {"largest elsewhere", 0, 10.5f, 8.0f, 4500.0f, true},
      {"no governing deflection, 12 mm elsewhere", 0, 12.0f, 0.0f, 4500.0f, true},
      {"no governing deflection", 0, 8.0f, 0.0f, 4500.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResultPanelState.ExceededDeflectionChecks = c.exceeded;
    ServiceabilityResults.MaxCheckW[3] = c.maxW;
    ServiceabilityResults.GoverningW[3] = c.governingW;
    ServiceabilityResults.GoverningLength[3] = c.length;
    EXPECT_EQ(FinalDeflectionIsLarge(), c.large);
  }
}

}  // namespace
