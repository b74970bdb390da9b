// The report of a fire design states the self weight of the element as
// built, as the report of the same element in R-0 does, not the weight of the
// residual section that carries the loads.
#include <gtest/gtest.h>

#include <string>

#include "input/element_tab_fixture.h"
#include "input/one_span_design.h"
#include "platform/recording.h"
#include "report/report_output.h"
#include "report_fixture.h"

namespace {

using element_test::kBlockAcoustic250;
using element_test::kRippeNsi230;
using element_test::OneSpanDesign;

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
};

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

}  // namespace
