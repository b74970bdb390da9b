#include "input/design_input_reading.h"

#include <gtest/gtest.h>

#include <ostream>

#include "analysis/analysis_fixture.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"

namespace {

namespace ts = test_support;

using DesignInputReadingTest = ts::AnalysisTest;

struct OptionCase {
  int din, en;
  VerificationFormat format;
};

void PrintTo(const OptionCase& c, std::ostream* os) { *os << "DIN " << c.din << ", EN " << c.en; }

class NormOptions : public ts::AnalysisTest, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(NormOptions, GiveTheFormatWithDinFirst) {
  const OptionCase& c = GetParam();
  platform::SetState(kMainWindow, kNormDinOption, c.din);
  platform::SetState(kMainWindow, kNormEnOption, c.en);
  DesignOptions.Format = VerificationFormat::Ec;
  ReadDesignInput();
  EXPECT_EQ(DesignOptions.Format, c.format);
}

INSTANTIATE_TEST_SUITE_P(States, NormOptions,
                         ::testing::Values(OptionCase{0, 0, VerificationFormat::None},
                                           OptionCase{1, 0, VerificationFormat::Din},
                                           OptionCase{0, 1, VerificationFormat::Ec}));

TEST_F(DesignInputReadingTest, ReadsCantileversServiceClassFireClassAndVibrationChoice) {
  platform::SetState(kMainWindow, kLeftCantileverCheck, 1);
  platform::SetState(kMainWindow, kRightCantileverCheck, 0);
  platform::SetText(kMainWindow, kServiceClassCombo, "2");
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  ReadDesignInput();
  EXPECT_EQ(StaticSystem.LeftCantileverOn, 1);
  EXPECT_EQ(StaticSystem.RightCantileverOn, 0);
  EXPECT_EQ(DesignOptions.ServiceClass, 2);
  EXPECT_EQ(DesignOptions.FireDesign, 0);
  EXPECT_EQ(DesignOptions.VibrationCheck, 1);

  platform::SetState(kMainWindow, kLeftCantileverCheck, 0);
  platform::SetState(kMainWindow, kRightCantileverCheck, 1);
  platform::SetState(kMainWindow, kVibrationCombo, 0);
  ts::ChooseFireClass();
  ReadDesignInput();
  EXPECT_EQ(StaticSystem.LeftCantileverOn, 0);
  EXPECT_EQ(StaticSystem.RightCantileverOn, 1);
  EXPECT_EQ(DesignOptions.FireDesign, 1);
  EXPECT_EQ(DesignOptions.VibrationCheck, 0);
}

TEST_F(DesignInputReadingTest, AreaLoadsBecomeLineLoadsOfTheElementStrip) {
  // A 62.5 cm strip: 2 kN/m² × 0.625 m = 1.25 kN/m; 3 kN is 3000 N.
  CurrentElement.WidthCm = 62.5f;
  ts::Field(kDeadLoadField + kRightCantilever, 2.0);
  ts::Field(kImposedLoadField + kLastSpan, 2.0);
  ts::Field(kSnowLoadField, 2.0);
  ts::Field(kPointImposedLoadField + kLeftCantilever, 3.0);
  ReadDesignInput();
  EXPECT_EQ(LoadInput.DeadLoad[kRightCantilever], 1.25f);
  EXPECT_EQ(LoadInput.ImposedLoad[kLastSpan], 1.25f);
  EXPECT_EQ(LoadInput.SnowLoad, 1.25f);
  EXPECT_EQ(LoadInput.PointImposed[kLeftCantilever], 3000.0f);
}

}  // namespace
