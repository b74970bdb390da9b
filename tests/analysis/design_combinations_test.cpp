#include "analysis/design_combinations.h"

#include <gtest/gtest.h>

#include <ostream>

#include "analysis/analysis_fixture.h"
#include "analysis/design_envelope.h"
#include "input/design_input_reading.h"

namespace {

using test_support::AnalysisTest;
namespace ts = test_support;

struct CombinationCase {
  int k;
  // By hand from EN 1990 / EN 1995-1-1 with snow of class 2 (short-term),
  // imposed load of class 3 (medium-term), psi0 0.7 (imposed) and 0.5 (snow).
  float duration, kmod, gammaG, gammaQ, gammaS, gammaM;
};

void PrintTo(const CombinationCase& c, std::ostream* os) { *os << "combination " << c.k; }

class NormalDesign : public AnalysisTest, public ::testing::WithParamInterface<CombinationCase> {};

TEST_P(NormalDesign, SetsDurationKmodAndFactorsOfTheCombination) {
  const CombinationCase& c = GetParam();
  LoadInput.SnowDurationClass = 2;
  LoadInput.ImposedDurationClass = 3;
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.SnowPsi0 = 0.5f;
  EnvelopeList maxList{1.0f, 2.0f};
  EnvelopeList minList{3.0f};
  DesignEnvelope.PointCounter = 17;
  PrepareCombination(c.k, maxList, minList);
  EXPECT_TRUE(maxList.empty());
  EXPECT_TRUE(minList.empty());
  EXPECT_EQ(DesignEnvelope.PointCounter, 0);
  EXPECT_EQ(DesignFactors.DurationClass, c.duration);
  EXPECT_FLOAT_EQ(DesignFactors.Kmod, c.kmod);
  EXPECT_FLOAT_EQ(DesignFactors.KmodOfCombination[c.k], c.kmod);
  EXPECT_FLOAT_EQ(DesignFactors.GammaG, c.gammaG);
  EXPECT_FLOAT_EQ(DesignFactors.GammaQ, c.gammaQ);
  EXPECT_FLOAT_EQ(DesignFactors.GammaS, c.gammaS);
  EXPECT_FLOAT_EQ(DesignFactors.GammaM, c.gammaM);
}

INSTANTIATE_TEST_SUITE_P(Combinations, NormalDesign,
                         ::testing::Values(CombinationCase{1, 5, 0.6f, 1.35f, 0, 0, 1.3f},
                                           CombinationCase{2, 2, 0.9f, 1.35f, 0, 1.5f, 1.3f},
                                           CombinationCase{3, 3, 0.8f, 1.35f, 1.5f, 0, 1.3f},
                                           CombinationCase{4, 2, 0.9f, 1.35f, 1.05f, 1.5f, 1.3f},
                                           CombinationCase{5, 2, 0.9f, 1.35f, 1.5f, 0.75f, 1.3f}));

using DesignCombinationsTest = AnalysisTest;

TEST_F(DesignCombinationsTest, EqualClassesGiveTheirOwnDurationToTheMixedCombinations) {
  LoadInput.SnowDurationClass = 3;
  LoadInput.ImposedDurationClass = 3;
  EnvelopeList maxList, minList;
  for (int k : {4, 5}) {
    PrepareCombination(k, maxList, minList);
    EXPECT_EQ(DesignFactors.DurationClass, 3.0f) << k;
    EXPECT_FLOAT_EQ(DesignFactors.Kmod, 0.8f) << k;
  }
}

TEST_F(DesignCombinationsTest, ServiceClassesOneAndTwoShareKmodAndThreeIsLower) {
  // EN 1995-1-1 kmod of solid timber, by service class and duration.
  const float classOneAndTwo[6] = {0, 1.1f, 0.9f, 0.8f, 0.7f, 0.6f};
  const float classThree[6] = {0, 0.9f, 0.7f, 0.65f, 0.55f, 0.5f};
  platform::AddItem(kMainWindow, kServiceClassCombo, "3");
  for (const char* serviceClass : {"1", "2", "3"}) {
    platform::SetText(kMainWindow, kServiceClassCombo, serviceClass);
    for (int duration = kFirstDurationClass; duration <= kPermanentDurationClass; ++duration) {
      DesignFactors.DurationClass = static_cast<float>(duration);
      ReadDesignInput();
      LookupKmod();
      const float expected = serviceClass[0] == '3' ? classThree[duration] : classOneAndTwo[duration];
      EXPECT_FLOAT_EQ(DesignFactors.Kmod, expected) << "class " << serviceClass << ", duration " << duration;
    }
  }
}

TEST_F(DesignCombinationsTest, UnreadableServiceClassOrDurationNeverLeavesKmodAtZero) {
  // A service class that cannot be read counts as class 1; a duration
  // outside the table as permanent. Either way kmod stays positive.
  platform::ClearItems(kMainWindow, kServiceClassCombo);
  DesignFactors.Kmod = 0;
  DesignFactors.DurationClass = 2.0f;
  ReadDesignInput();
  LookupKmod();
  EXPECT_FLOAT_EQ(DesignFactors.Kmod, 0.9f);

  DesignFactors.Kmod = 0;
  DesignFactors.DurationClass = 0.0f;
  ReadDesignInput();
  LookupKmod();
  EXPECT_FLOAT_EQ(DesignFactors.Kmod, 0.6f);
}

TEST_F(DesignCombinationsTest, FireDesignUsesPsiTwoKmodOneFifteenAndNoMaterialFactor) {
  // Accidental combination: every variable action with psi2; combination 5
  // coincides with combination 4.
  ts::ChooseFireClass();
  ReadDesignInput();
  LoadInput.ImposedPsi2 = 0.3f;
  LoadInput.SnowPsi2 = 0.2f;
  const float expected[6][3] = {{}, {1, 0, 0}, {1, 0, 0.2f}, {1, 0.3f, 0}, {1, 0.3f, 0.2f}, {1, 0.3f, 0.2f}};
  EnvelopeList maxList, minList;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    PrepareCombination(k, maxList, minList);
    EXPECT_FLOAT_EQ(DesignFactors.Kmod, 1.15f) << k;
    EXPECT_FLOAT_EQ(DesignFactors.GammaM, 1.0f) << k;
    EXPECT_FLOAT_EQ(DesignFactors.GammaG, expected[k][0]) << k;
    EXPECT_FLOAT_EQ(DesignFactors.GammaQ, expected[k][1]) << k;
    EXPECT_FLOAT_EQ(DesignFactors.GammaS, expected[k][2]) << k;

    PrepareCombination(k, maxList, minList, FireFactors::AllOne);
    EXPECT_FLOAT_EQ(DesignFactors.Kmod, 1.15f) << k;
    for (float factor : {DesignFactors.GammaG, DesignFactors.GammaQ, DesignFactors.GammaS, DesignFactors.GammaM})
      EXPECT_EQ(factor, 1.0f) << k;
  }
}

TEST_F(DesignCombinationsTest, StoredTermDividesOutKmodAndAppliesGammaM) {
  // By hand: 1000 × 1.35 × 1.3 / 0.6 = 2925 for permanent load in combination 1.
  EnvelopeList maxList, minList;
  PrepareCombination(1, maxList, minList);
  EXPECT_FLOAT_EQ(StoredDesignTerm(1000.0, 1), 2925.0f);
  EXPECT_EQ(StoredDesignTerm(1000.0, 3), 0.0f);
  EXPECT_EQ(StoredDesignTerm(1000.0, 9), 0.0f);
}

}  // namespace
