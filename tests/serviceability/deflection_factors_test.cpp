#include "serviceability/deflection_factors.h"

#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/design_combinations.h"
#include "input/design_input.h"
#include "input/design_input_reading.h"

namespace {

namespace ts = test_support;

using DeflectionFactorsTest = ts::AnalysisTest;

TEST_F(DeflectionFactorsTest, KdefFollowsTheServiceClassAndKeepsItsValueOtherwise) {
  platform::AddItem(kMainWindow, kServiceClassCombo, "3");
  const struct {
    const char* serviceClass;
    float kdef;
  } cases[] = {{"1", 0.6f}, {"2", 0.8f}, {"3", 2.0f}};
  for (const auto& c : cases) {
    DesignFactors.Kdef = 0.25f;
    platform::SetText(kMainWindow, kServiceClassCombo, c.serviceClass);
    ReadDesignInput();
    LookupKdef();
    EXPECT_EQ(DesignFactors.Kdef, c.kdef) << c.serviceClass;
  }
  platform::ClearItems(kMainWindow, kServiceClassCombo);
  DesignFactors.Kdef = 0.25f;
  ReadDesignInput();
  LookupKdef();
  EXPECT_EQ(DesignFactors.Kdef, 0.25f);
}

TEST_F(DeflectionFactorsTest, VariantFactorsOfBothFormats) {
  // By hand with psi0,q 0.7, psi2,q 0.3, psi0,s 0.5, psi2,s 0.2, kdef 0.6:
  // 0.7 + 0.6·0.3 = 0.88, 1 + 0.6·0.3 = 1.18, 1 + 0.6·0.2 = 1.12,
  // 0.5 + 0.6·0.2 = 0.62, 1.6·0.3 = 0.48, 1.6·0.2 = 0.32.
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.ImposedPsi2 = 0.3f;
  LoadInput.SnowPsi0 = 0.5f;
  LoadInput.SnowPsi2 = 0.2f;
  DesignFactors.Kdef = 0.6f;
  const struct {
    VerificationFormat format;
    int v;
    float g, q, s;
  } cases[] = {
      {VerificationFormat::Din, 1, 0.0f, 0.7f, 1.0f},  {VerificationFormat::Din, 2, 0.0f, 1.0f, 0.5f},
      {VerificationFormat::Din, 3, 0.6f, 0.88f, 1.12f}, {VerificationFormat::Din, 4, 0.6f, 1.18f, 0.62f},
      {VerificationFormat::Din, 5, 1.6f, 0.48f, 0.32f}, {VerificationFormat::Ec, 1, 1.0f, 0.7f, 1.0f},
      {VerificationFormat::Ec, 2, 1.0f, 1.0f, 0.5f},    {VerificationFormat::Ec, 3, 1.6f, 0.88f, 1.12f},
      {VerificationFormat::Ec, 4, 1.6f, 1.18f, 0.62f},  {VerificationFormat::Ec, 5, 1.6f, 0.48f, 0.32f},
      {VerificationFormat::None, 3, 1.6f, 0.88f, 1.12f},
  };
  for (const auto& c : cases) {
    const VariantFactors f = VariantFactorsOf(c.v, c.format);
    SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(c.format) << " variant " << c.v);
    EXPECT_NEAR(f.G, c.g, 1e-6f);
    EXPECT_NEAR(f.Q, c.q, 1e-6f);
    EXPECT_NEAR(f.S, c.s, 1e-6f);
  }
}

TEST_F(DeflectionFactorsTest, WithoutQuasiPermanentSnowTheSnowFactorsHaveNoCreepPart) {
  LoadInput.SnowPsi0 = 0.5f;
  LoadInput.SnowPsi2 = 0.0f;
  DesignFactors.Kdef = 0.8f;
  EXPECT_EQ(VariantFactorsOf(3, VerificationFormat::Ec).S, 1.0f);
  EXPECT_EQ(VariantFactorsOf(4, VerificationFormat::Ec).S, 0.5f);
  EXPECT_EQ(VariantFactorsOf(5, VerificationFormat::Ec).S, 0.0f);
}

TEST_F(DeflectionFactorsTest, SettingAVariantStoresItsNumberAndFactorsForTheChosenOption) {
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.ImposedPsi2 = 0.3f;
  DesignFactors.Kdef = 0.6f;
  platform::SetState(kMainWindow, kNormDinOption, 1);
  ReadDesignInput();
  SetVariantFactors(3);
  EXPECT_EQ(DesignFactors.CombinationIndex, 3);
  EXPECT_EQ(DesignFactors.GammaG, 0.6f);
  EXPECT_NEAR(DesignFactors.GammaQ, 0.88f, 1e-6f);
  platform::SetState(kMainWindow, kNormEnOption, 1);
  ReadDesignInput();
  SetVariantFactors(3);
  EXPECT_FLOAT_EQ(DesignFactors.GammaG, 1.6f);
}

TEST_F(DeflectionFactorsTest, LimitDivisorsDifferOnlyInCheckThree) {
  const struct {
    int check;
    VerificationFormat format;
    std::int32_t span, cantilever;
  } cases[] = {
      {1, VerificationFormat::Din, 300, 150}, {1, VerificationFormat::Ec, 300, 150},
      {2, VerificationFormat::Din, 200, 100}, {2, VerificationFormat::Ec, 200, 100},
      {3, VerificationFormat::Din, 200, 100}, {3, VerificationFormat::Ec, 300, 150},
  };
  for (const auto& c : cases) {
    const LimitDivisors d = DeflectionLimitDivisors(c.check, c.format);
    EXPECT_EQ(d.Span, c.span) << c.check;
    EXPECT_EQ(d.Cantilever, c.cantilever) << c.check;
  }
}

}  // namespace
