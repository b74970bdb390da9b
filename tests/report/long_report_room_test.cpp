// The long report's values at the right of their lines at absurd values:
// the weights at 16 cm, the shear resistance after "-> V" at 16 cm and the
// bending resistance after "-> +M" at 15.6 cm, after an inequality that a
// finger-joint factor makes long. Each ends within the header rule, moved
// left by the least and never onto the text before it, its number written
// shorter, the value rounded, only where even that room is too narrow.
// From records whose numbers are worked out by hand.
#include <string>
#include <vector>

#include "support/page_audit.h"
#include "long_report_fixture.h"
#include "long_report_sections.h"
#include "read_number.h"

namespace long_report_test {
namespace {

// The records are floats: a value by hand differs by their rounding.
constexpr double kFloatRounding = 1e-6;

// One part of four 40 mm layers on a span of 4 m with its stresses scaled
// by `scale` and its weight by 1 / scale: σ top -2.5·scale, τ 0.5·scale per
// unit action.
struct AbsurdCase {
  const char* name;
  double scale;
};

class LongReportRoom : public LongReportTest, public ::testing::WithParamInterface<AbsurdCase> {
 protected:
  void SetUp() override {
    LongReportTest::SetUp();
    SetOnePartValues();
    SetLayers({{40}, {40}, {40}, {40}});
    SetSlotLengths({{1, 4000}});
    const float scale = float(GetParam().scale);
    CrossSectionPropertiesRecord& p = CrossSectionProperties;
    for (int c = 0; c < kSpanColumnCount; ++c) {
      p.WholeStressTopByColumn[c] = -250.0f * scale;
      p.PartShearStress[c][1] = 50.0f * scale;
    }
    p.FingerJointTopActive = 1;  // top layer 40 mm: f_KZ,o = 1 - 6/40 = 0.85
    p.SelfWeight = 62.5f / scale;
    CrossSectionModel.ExtraDeadLoad = 0;
  }
  // The texts that begin with `start`, not underlined as the governing
  // values are.
  static std::vector<std::string> TextsBeginning(const std::string& start) {
    std::vector<std::string> found;
    for (const RecordedPage& page : Pages())
      for (const RecordedText& shown : page.texts)
        if (!shown.underline && shown.text.rfind(start, 0) == 0) found.push_back(shown.text);
    return found;
  }
  // Whether one of the texts that begin with `start` reads `value` between
  // the start and `end`.
  static bool OneReads(const std::string& start, const std::string& end, double value) {
    for (const std::string& text : TextsBeginning(start)) {
      const std::size_t stop = text.rfind(end);
      if (stop != std::string::npos &&
          report_test::ReadsRounded(text.substr(start.size(), stop - start.size()), value, kFloatRounding))
        return true;
    }
    return false;
  }
};

TEST_P(LongReportRoom, ValuesEndWithinTheRuleClearOfTheTextBeforeThem) {
  const double scale = GetParam().scale;
  PrintLongReport();
  const platform::Recording& drawn = platform::LastRecording();
  for (const std::string& fault : test_support::TextsPastHeaderRule(drawn)) ADD_FAILURE() << fault;
  for (const std::string& fault : test_support::LettersThatMeet(drawn)) ADD_FAILURE() << fault;
  // The weight: 62.5 kg/m / scale, all of it timber.
  EXPECT_TRUE(OneReads("g = ", " kg/m", 62.5 / scale));
  // The top edge: 24 / 2.5·scale under +M, 24 x 0.85 / 2.5·scale under -M.
  EXPECT_TRUE(OneReads("-> +M   = ", " kNm", 24 / (2.5 * scale)));
  EXPECT_TRUE(OneReads("-> -M   = ", " kNm", -24 * 0.85 / (2.5 * scale)));
  // The neutral axis's shear: 4 / 0.5·scale.
  EXPECT_TRUE(OneReads("-> V   = ", " kN", 4 / (0.5 * scale)));
}

// 10⁻⁵: whole numbers that fit once moved left; 10⁻²⁵: numbers too wide for
// any room there.
const AbsurdCase kAbsurdCases[] = {{"MovedLeft", 1e-5}, {"WrittenShorter", 1e-25}};
INSTANTIATE_TEST_SUITE_P(Scales, LongReportRoom, ::testing::ValuesIn(kAbsurdCases),
                         [](const ::testing::TestParamInfo<AbsurdCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace long_report_test
