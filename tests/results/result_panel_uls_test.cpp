// The bending and shear rows of the result panel: design values in kNm and
// kN from the stored governing values, utilisations, and the pass or fail
// marks with the panel's tolerance up to 1.0049.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "analysis/utilisation.h"
#include "platform/controls.h"
#include "results/result_number_text.h"
#include "results/result_panel.h"
#include "results/result_panel_fixture.h"
#include "results/result_panel_state.h"

namespace results_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct UlsRow {
  const char* name;
  float UtilisationSummaryRecord::*utilisation;
  int utilisationField;
  int passMark;
  int failMark;
};
const UlsRow kUlsRows[] = {
    {"sagging", &UtilisationSummaryRecord::BendingPositive, kPositiveMomentUtilisationField, 258, 257},
    {"hogging", &UtilisationSummaryRecord::BendingNegative, kNegativeMomentUtilisationField, 260, 259},
    {"shear", &UtilisationSummaryRecord::Shear, kShearUtilisationField, 262, 261},
};

struct UtilisationCase {
  float utilisation;
  const char* text;
  bool passed;
};

using ResultPanelUls = ResultPanelTest;

TEST_F(ResultPanelUls, UtilisationTextAndMarkInEveryRow) {
  const UtilisationCase cases[] = {
      {1.0049f, "1.00", true},  {1.005f, "1.00", false}, {kNaN, "?", false},  {0.0f, "0.00", true},
      {9.99f, "9.99", false},   {10.0f, "10.0", false},  {99.96f, "100.0", false}, {100.0f, "100", false},
  };
  for (const UlsRow& row : kUlsRows)
    for (const UtilisationCase& c : cases) {
      SCOPED_TRACE(std::string(row.name) + " " + c.text);
      UtilisationSummary.*row.utilisation = c.utilisation;
      ShowResults();
      EXPECT_EQ(Text(row.utilisationField), c.text);
      EXPECT_EQ(Shown(row.passMark), c.passed);
      EXPECT_EQ(Shown(row.failMark), !c.passed);
      HideResults();
    }
}

// The unbounded sign's tooltip says why no number stands in the field; the
// next calculation that gives the field a number takes the words away.
TEST_F(ResultPanelUls, NoResistanceWordsLeaveWithTheUnboundedSign) {
  ASSERT_FALSE(NoResistanceText().empty());
  for (const UlsRow& row : kUlsRows) {
    SCOPED_TRACE(row.name);
    UtilisationSummary.*row.utilisation = kUnboundedUtilisation;
    ShowResults();
    EXPECT_EQ(Text(row.utilisationField), "∞");
    EXPECT_EQ(platform::GetTooltip(W, row.utilisationField), NoResistanceText());
    EXPECT_TRUE(Shown(row.failMark));
    HideResults();
    UtilisationSummary.*row.utilisation = 0.5f;
    ShowResults();
    EXPECT_EQ(Text(row.utilisationField), "0.50");
    EXPECT_EQ(platform::GetTooltip(W, row.utilisationField), "");
    HideResults();
  }
}

// Stored values in N·mm and N, with GammaM 1 and kmod 1 unless said.
struct DesignValueCase {
  const char* name;
  float momentPos, momentNeg, shear;
  const char* momentPosText;
  const char* momentNegText;
  const char* shearText;
};

TEST_F(ResultPanelUls, DesignValuesTakeTheirDecimalsFromTheStoredFloat) {
  const DesignValueCase cases[] = {
      {"below 10", 9.999e6f, -9.5e6f, -55300.0f, "10.00 kNm", "-9.50 kNm", "-55.30 kN"},
      {"from 10", 10e6f, -10e6f, 55300.0f, "10.0 kNm", "-10.0 kNm", "55.3 kN"},
      {"from 100", 100e6f, -100e6f, 100000.0f, "100 kNm", "-100 kNm", "100 kN"},
      {"negative shear of 100", 1.0e6f, -99.9e6f, -100000.0f, "1.00 kNm", "-99.9 kNm", "-100.00 kN"},
      // 0.004 kNm and kN round to 0 and read without a sign; 0.006 do not.
      {"rounding to 0", 4000.0f, -4000.0f, -4.0f, "0.00 kNm", "0.00 kNm", "0.00 kN"},
      {"rounding away from 0", 6000.0f, -6000.0f, -6.0f, "0.01 kNm", "-0.01 kNm", "-0.01 kN"},
  };
  DesignFactors.GammaM = 1.0f;
  DesignFactors.KmodOfCombination = {0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  for (const DesignValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    UtilisationSummary.GoverningMomentPos = c.momentPos;
    UtilisationSummary.GoverningMomentNeg = c.momentNeg;
    UtilisationSummary.GoverningShear = c.shear;
    ShowResults();
    EXPECT_EQ(Text(kPositiveMomentField), c.momentPosText);
    EXPECT_EQ(Text(kNegativeMomentField), c.momentNegText);
    EXPECT_EQ(Text(kShearForceField), c.shearText);
    HideResults();
  }
}

TEST_F(ResultPanelUls, DesignValuesUseTheKmodOfTheirGoverningCombination) {
  // Stored 13 kNm = M_d·GammaM/kmod: M_d = 13/1.3·0.8 = 8 kNm under
  // combination 3 (kmod 0.8); the hogging moment governed by combination 1
  // (kmod 0.6): −6.5/1.3·0.6 = −3 kNm; the shear by 2 (kmod 0.9): 26/1.3·0.9
  // = 18 kN.
  UtilisationSummary.GoverningMomentPos = 13e6f;
  UtilisationSummary.GoverningMomentNeg = -6.5e6f;
  UtilisationSummary.GoverningShear = 26000.0f;
  UtilisationSummary.GoverningCombinationMomentPos = 3;
  UtilisationSummary.GoverningCombinationMomentNeg = 1;
  UtilisationSummary.GoverningCombinationShear = 2;
  ShowResults();
  EXPECT_EQ(Text(kPositiveMomentField), "8.00 kNm");
  EXPECT_EQ(Text(kNegativeMomentField), "-3.00 kNm");
  EXPECT_EQ(Text(kShearForceField), "18.0 kN");
  EXPECT_EQ(ResultPanelState.GoverningKmod[1], 0.8f);
  EXPECT_EQ(ResultPanelState.GoverningKmod[2], 0.6f);
  EXPECT_EQ(ResultPanelState.GoverningKmod[3], 0.9f);
}

TEST_F(ResultPanelUls, NoGoverningCombinationGivesZero) {
  // Combination 0: no ratio rose above 0. 6 is no combination either, even
  // with a stored value beside it.
  UtilisationSummary.GoverningMomentPos = 13e6f;
  UtilisationSummary.GoverningMomentNeg = 0.0f;
  UtilisationSummary.GoverningShear = 0.0f;
  UtilisationSummary.GoverningCombinationMomentPos = 6;
  UtilisationSummary.GoverningCombinationMomentNeg = 0;
  UtilisationSummary.GoverningCombinationShear = 0;
  ResultPanelState.GoverningKmod = {1.0f, 1.0f, 1.0f, 1.0f};
  ShowResults();
  EXPECT_EQ(Text(kPositiveMomentField), "0.00 kNm");
  EXPECT_EQ(Text(kNegativeMomentField), "0.00 kNm");
  EXPECT_EQ(Text(kShearForceField), "0.00 kN");
  EXPECT_EQ(ResultPanelState.GoverningKmod[1], 0.0f);
  EXPECT_EQ(ResultPanelState.GoverningKmod[2], 0.0f);
  EXPECT_EQ(ResultPanelState.GoverningKmod[3], 0.0f);
}

}  // namespace
}  // namespace results_test
