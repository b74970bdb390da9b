// The report of a fire design states the self weight of the element as
// built, as the report of the same element in R-0 does, not the weight of the
// residual section that carries the loads, on page 1 and in the weights of
// the long report alike.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "input/one_span_design.h"
#include "platform/controls.h"
#include "platform/recording.h"
#include "report/report_output.h"
#include "report_fixture.h"

namespace {

using element_test::kBlockAcoustic250;
using element_test::kRippeNsi230;
using element_test::kRippeNsi230Weight;
using element_test::OneSpanDesign;

// "BlockK5 z80 p26 a50g Akustik 250" carries an absorber of 1 kg/m as built;
// its residual sections in every fire class carry none.
const element_test::ElementChoice kBlockAbsorber250{"SARVO Block K5", "Sichtbar (12mm)", "_z80_p26", "Akustik", "250",
                                                    "R-0"};

// The long report's weight lines: timber, extra dead load, total.
using WeightLines = std::array<std::string, 3>;
constexpr int kFirstWeightRow = 1006;

class FireSelfWeightReport : public element_test::ElementTabFixture {
 protected:
  // The text printed right after the self weight's caption; empty when the
  // report has no such caption.
  std::string PrintedSelfWeight() {
    dialogs_->Answer(report_test::RecordingPrinter(2100, 2970));
    PrintReport();
    for (const platform::RecordedPage& page : platform::LastRecording().pages) {
      for (std::size_t k = 0; k + 1 < page.texts.size(); ++k) {
        if (page.texts[k].text == "Eigengewicht des Elementes:") return page.texts[k + 1].text;
      }
    }
    return "";
  }

  // The value printed after each weight caption of the long report.
  WeightLines PrintedWeightLines() {
    platform::SetState(kMainWindow, kLongReportOption, 1);
    dialogs_->Answer(report_test::RecordingPrinter(2100, 2970));
    PrintReport();
    WeightLines lines;
    for (const platform::RecordedPage& page : platform::LastRecording().pages) {
      for (std::size_t k = 0; k + 1 < page.texts.size(); ++k) {
        for (std::size_t line = 0; line < lines.size(); ++line)
          if (page.texts[k].text == TextTables.Message[kFirstWeightRow + int(line)]) lines[line] = page.texts[k + 1].text;
      }
    }
    return lines;
  }
};

std::string KgPerMetre(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "g = %.2f kg/m", value);
  return text;
}

// The kg/m of a weight line, -1 when the line is not one.
double LineWeight(const std::string& line) {
  double value = -1;
  return std::sscanf(line.c_str(), "g = %lf kg/m", &value) == 1 ? value : -1;
}

// "RippeK5 z0 p0 NSI 230" as built weighs 0,4006 kN/m (one_span_design.h),
// on 0,625 m 0,64 kN/m². What R-30 leaves weighs 0,50 kN/m², R-60 0,35.
TEST_F(FireSelfWeightReport, FireClassesStateTheWeightOfTheElementAsBuilt) {
  const std::string shown = "g          = 0.64 kN/m";
  test_support::EnterAndCalculate(OneSpanDesign(kRippeNsi230, "R-0", "4200"));
  EXPECT_EQ(PrintedSelfWeight(), shown);
  for (const char* fireClass : {"R-30", "R-60"}) {
    SCOPED_TRACE(fireClass);
    test_support::EnterAndCalculate(OneSpanDesign(kRippeNsi230, fireClass, "4200"));
    EXPECT_EQ(PrintedSelfWeight(), shown);
  }
}

// R-90 leaves three of the six layers of "BlockK5 z80 p26 a0 Akustik 250".
TEST_F(FireSelfWeightReport, R90StatesTheWeightOfTheElementAsBuilt) {
  test_support::EnterAndCalculate(OneSpanDesign(kBlockAcoustic250, "R-0", "4200"));
  const std::string built = PrintedSelfWeight();
  ASSERT_NE(built, "");
  test_support::EnterAndCalculate(OneSpanDesign(kBlockAcoustic250, "R-90", "4200"));
  EXPECT_EQ(PrintedSelfWeight(), built);
}

// The long report weighs the element as its R-0 twin does, in every fire
// class: the residual section's layer table does not change what the design
// carries, and the total is the self weight of page 1.
TEST_F(FireSelfWeightReport, LongReportWeighsTheElementAsBuilt) {
  struct Case {
    element_test::ElementChoice element;
    std::vector<const char*> fireClasses;
  };
  const Case cases[] = {{kRippeNsi230, {"R-30", "R-60"}}, {kBlockAbsorber250, {"R-30", "R-60", "R-90"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element.variant + " " + c.element.profile + " " + c.element.height);
    test_support::EnterAndCalculate(OneSpanDesign(c.element, "R-0", "4200"));
    const WeightLines built = PrintedWeightLines();
    ASSERT_GT(LineWeight(built[2]), 0) << built[2];
    // kg/m x 9.81 / 1000 = kN/m, over the element's 0.625 m.
    const double area = LineWeight(built[2]) * 9.81 / 1000.0 / 0.625;
    char areaText[48];
    std::snprintf(areaText, sizeof areaText, "g          = %.2f kN/m", area);
    for (const char* fireClass : c.fireClasses) {
      SCOPED_TRACE(fireClass);
      test_support::EnterAndCalculate(OneSpanDesign(c.element, fireClass, "4200"));
      EXPECT_EQ(PrintedWeightLines(), built);
      EXPECT_EQ(PrintedSelfWeight(), areaText);
    }
  }
}

// The weights of the R-0 element worked out from its build-up: timber of
// 80 114,5 mm² at 5 kN/m³, no absorber; with an absorber of 1 kg/m the
// extra line shows it and the total holds it.
TEST_F(FireSelfWeightReport, LongReportWeightsOfTheElementAsBuilt) {
  const double timber = kRippeNsi230Weight * 1000.0 / 9.81;  // kN/m to kg/m
  test_support::EnterAndCalculate(OneSpanDesign(kRippeNsi230, "R-60", "4200"));
  EXPECT_EQ(PrintedWeightLines(), (WeightLines{KgPerMetre(timber), KgPerMetre(0), KgPerMetre(timber)}));
  test_support::EnterAndCalculate(OneSpanDesign(kBlockAbsorber250, "R-90", "4200"));
  const WeightLines absorber = PrintedWeightLines();
  EXPECT_EQ(absorber[1], KgPerMetre(1.0));
  EXPECT_NEAR(LineWeight(absorber[2]), LineWeight(absorber[0]) + 1.0, 0.0051);
}

}  // namespace
