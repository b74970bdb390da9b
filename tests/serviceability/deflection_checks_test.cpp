#include "serviceability/deflection_checks.h"

#include <gtest/gtest.h>

#include "analysis/analysis_fixture.h"
#include "analysis/design_results.h"
#include "common/text_tables.h"
#include "input/design_input_reading.h"
#include "serviceability/serviceability_results.h"
#include "support/static_system.h"

namespace {

namespace ts = test_support;
using ts::SetStaticSystem;

// The checks run on element extremes written directly; the expected ratios
// are w × divisor / l by hand.
class DeflectionChecksTest : public ts::AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    platform::SetState(kMainWindow, kNormEnOption, 1);
  }
  // The same extreme for every variant of element e.
  static void Extreme(int e, float w) {
    for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
      ServiceabilityResults.ElementExtremes[e][v] = w;
  }
  static const std::string& Phrase(int row) { return TextTables.Message[row]; }
};

TEST_F(DeflectionChecksTest, OnEqualRatiosTheElementVisitedFirstGoverns) {
  // Spans 4000, 3000, 4000: 10 mm on spans 1 and 3 is 10·300/4000 = 0.75,
  // 6 mm on span 2 is 0.6.
  SetStaticSystem(3, {0, 4000, 3000, 4000, 0, 0, 0});
  Extreme(1, 10.0f);
  Extreme(2, 6.0f);
  Extreme(3, 10.0f);
  ReadDesignInput();
  RunDeflectionChecks();
  EXPECT_FLOAT_EQ(UtilisationSummary.Deflection[1], 0.75f);
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[1], Phrase(406));
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[2], Phrase(941));
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[3], Phrase(942));
  EXPECT_EQ(ServiceabilityResults.GoverningLength[1], 4000.0f);
  EXPECT_EQ(ServiceabilityResults.GoverningW[1], 10.0f);
  EXPECT_EQ(ServiceabilityResults.MaxCheckW[1], 10.0f);
}

TEST_F(DeflectionChecksTest, WhichElementsTheChecksVisit) {
  // One element carries 0.001 mm, span 1 (4000 mm) a reference 0.4 mm
  // (ratio 0.03). A span of 1 mm or less is skipped; a cantilever whose
  // check is on is visited whatever its length (0.001·150/0.5 = 0.3).
  const struct {
    const char* name;
    int element;
    float length;
    float expectedRatio;
    int expectedRow;
  } cases[] = {
      {"span of 1 mm", 2, 1.0f, 0.03f, 406},
      {"span of 1.5 mm", 2, 1.5f, 0.2f, 407},
      {"left cantilever of 0.5 mm", 0, 0.5f, 0.3f, 405},
      {"right cantilever of 0.5 mm", 6, 0.5f, 0.3f, 411},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<float, 7> lengths{0, 4000, 0, 0, 0, 0, 0};
    lengths[c.element] = c.length;
    SetStaticSystem(2, lengths);
    ServiceabilityResults.ElementExtremes = {};
    Extreme(1, 0.4f);
    Extreme(c.element, 0.001f);
    ReadDesignInput();
    RunDeflectionChecks();
    EXPECT_NEAR(UtilisationSummary.Deflection[1], c.expectedRatio, 1e-6f);
    EXPECT_EQ(ServiceabilityResults.GoverningElementText[1], Phrase(c.expectedRow));
  }
  // A cantilever whose check is off is not visited.
  SetStaticSystem(1, {0, 4000, 0, 0, 0, 0, 0});
  Extreme(1, 0.4f);
  Extreme(0, 5.0f);
  ReadDesignInput();
  RunDeflectionChecks();
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[1], Phrase(406));
  EXPECT_EQ(ServiceabilityResults.MaxCheckW[1], 5.0f);
}

TEST_F(DeflectionChecksTest, EachCheckTakesTheLargerOfItsVariantsPerElement) {
  // Span 1 deflects most in variant 1 (8 mm), span 2 in variant 2 (9 mm):
  // check 1 takes 8 and 9, span 2 governs with 9·300/4000.
  SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  auto& X = ServiceabilityResults.ElementExtremes;
  X[1] = {0, 8, 3, 1, 4, 2};
  X[2] = {0, 2, 9, 5, 1, 3};
  ReadDesignInput();
  RunDeflectionChecks();
  const auto& CW = ServiceabilityResults.ElementCheckW;
  EXPECT_EQ(CW[1][1], 8.0f);
  EXPECT_EQ(CW[1][2], 9.0f);
  EXPECT_EQ(CW[2][1], 4.0f);
  EXPECT_EQ(CW[2][2], 5.0f);
  EXPECT_EQ(CW[3][1], 2.0f);
  EXPECT_EQ(CW[3][2], 3.0f);
  EXPECT_FLOAT_EQ(UtilisationSummary.Deflection[1], 0.675f);
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[1], Phrase(407));
  EXPECT_FLOAT_EQ(UtilisationSummary.Deflection[2], 0.25f);
  EXPECT_FLOAT_EQ(UtilisationSummary.Deflection[3], 0.225f);
}

TEST_F(DeflectionChecksTest, TheFormatsDifferOnlyInCheckThree) {
  // Span 5000 mm with 10 mm and right cantilever 1500 mm with 5 mm.
  // Check 3: DIN 10·200/5000 = 0.4 and 5·100/1500 = 0.333; EC 0.6 and 0.5.
  const struct {
    int option;
    float check3;
  } formats[] = {{kNormDinOption, 0.4f}, {kNormEnOption, 0.6f}};
  for (const auto& f : formats) {
    platform::SetState(kMainWindow, f.option, 1);
    SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 1500});
    Extreme(1, 10.0f);
    Extreme(6, 5.0f);
    ReadDesignInput();
    RunDeflectionChecks();
    EXPECT_FLOAT_EQ(UtilisationSummary.Deflection[1], 0.6f) << f.option;
    EXPECT_FLOAT_EQ(UtilisationSummary.Deflection[2], 0.4f) << f.option;
    EXPECT_FLOAT_EQ(UtilisationSummary.Deflection[3], f.check3) << f.option;
  }
}

TEST_F(DeflectionChecksTest, FireDesignZeroesEveryCheckAndKeepsTheEarlierPhrases) {
  SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 0});
  Extreme(1, 10.0f);
  ReadDesignInput();
  RunDeflectionChecks();
  ts::ChooseFireClass();
  ReadDesignInput();
  RunDeflectionChecks();
  for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c) {
    EXPECT_EQ(UtilisationSummary.Deflection[c], 0.0f) << c;
    EXPECT_EQ(ServiceabilityResults.GoverningW[c], 0.0f) << c;
    EXPECT_EQ(ServiceabilityResults.GoverningLength[c], 0.0f) << c;
    EXPECT_EQ(ServiceabilityResults.MaxCheckW[c], 0.0f) << c;
    EXPECT_EQ(ServiceabilityResults.ElementCheckW[c][1], 0.0f) << c;
  }
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[1], Phrase(406));
  EXPECT_EQ(ServiceabilityResults.ElementExtremes[1][5], 10.0f);
}

TEST_F(DeflectionChecksTest, PhrasesComeFromTheCurrentLanguage) {
  CopyLanguageColumn(4);
  SetStaticSystem(1, {0, 5000, 0, 0, 0, 0, 1500});
  Extreme(6, 5.0f);
  ReadDesignInput();
  RunDeflectionChecks();
  EXPECT_EQ(ServiceabilityResults.GoverningElementText[2], "right cantilever");
}

}  // namespace
