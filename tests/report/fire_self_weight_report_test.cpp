// The report of a fire design loads the element with its self weight as
// built, as the report of the same element in R-0 does, not with the weight
// of the residual section that carries the loads. Page 1 states that weight;
// the long report states the residual section's weight under its layer
// table, which its rows add up to, and under it the weight the design
// carries.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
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
// "RippeK5 r25 z80 p26 a0 230" with its fill: its residual sections carry a
// top block, R-90 a bottom block too.
const element_test::ElementChoice kRippeR25Z80P26230{"SARVO Rippe K5-r25", "Sichtbar (12mm)", "_z80_p26", "geschlossen",
                                                     "230", "R-0"};
// "AkustikK5klassik z0 ql d 130 625 105 20" carries an extra dead load of
// 1,85 kg/m as built, its R-30 residual section one of 1 kg/m.
const element_test::ElementChoice kAcousticK5Classic130{"SARVO Akustik K5 klassik", "", "Querlage gedämmt", "625-105-20",
                                                        "130", "R-0"};

// The weight lines of the long report, by message row of their label.
constexpr int kTimberRow = 1006;
constexpr int kExtraRow = 1007;
constexpr int kTotalRow = 1008;
constexpr int kResidualRow = 1133;
constexpr int kCarriedRow = 1134;
constexpr int kCarriedExtraRow = 1135;
constexpr int kWeightRows[] = {kTimberRow, kExtraRow, kTotalRow, kResidualRow, kCarriedRow, kCarriedExtraRow};
constexpr int kTableHeadingRow = 996;
constexpr int kLayerHeadRow = 997;

// What the long report's first page states of the weight: the value printed
// on the line of each weight label, and the timber its layer table adds up
// to, worked out from the printed rows.
struct LayerTablePage {
  std::map<int, std::string> lines;
  double tableTimber = -1;  // kg/m
};

// Recording at the PDF printer's size: the table's columns and the
// weights' values, at 4.5, 9, 12, 15 and 16 cm.
const int kLayerX = report_test::Px(4.5);
const int kShareX = report_test::Px(9.0);
const int kThicknessX = report_test::Px(12.0);
const int kNetWidthX = report_test::Px(15.0);
const int kWeightValueX = report_test::Px(16.0);

const platform::RecordedText* TextAt(const platform::RecordedPage& page, int x, int y) {
  for (const platform::RecordedText& shown : page.texts)
    if (shown.x == x && shown.y == y) return &shown;
  return nullptr;
}

bool IsTableRow(const std::string& layer) {
  return layer == "X" || (!layer.empty() && layer.find_first_not_of("0123456789") == std::string::npos);
}

// Timber of the rows below the column heads and above the first weight
// line: d x b (x the cross-layer share) at 5 kN/m³, kg/m.
double TableTimber(const platform::RecordedPage& page, int headY, int weightsY) {
  double area = 0;  // mm²
  for (const platform::RecordedText& shown : page.texts) {
    if (shown.x != kLayerX || shown.y <= headY || shown.y >= weightsY || !IsTableRow(shown.text)) continue;
    const platform::RecordedText* d = TextAt(page, kThicknessX, shown.y);
    const platform::RecordedText* b = TextAt(page, kNetWidthX, shown.y);
    const platform::RecordedText* share = TextAt(page, kShareX, shown.y);
    if (!d || !b) return -1;
    area += std::stod(d->text) * std::stod(b->text) * (share ? std::stod(share->text) / 100.0 : 1.0);
  }
  return area * 5e-6 * 1000.0 / 9.81;  // mm² x 5 kN/m³ = 5e-6 kN/m, in kg/m
}

class FireSelfWeightReport : public element_test::ElementTabFixture {
 protected:
  // The text printed right after the self weight's caption; empty when the
  // report has no such caption.
  std::string PrintedSelfWeight() {
    dialogs_->Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    PrintReport();
    for (const platform::RecordedPage& page : platform::LastRecording().pages) {
      for (std::size_t k = 0; k + 1 < page.texts.size(); ++k) {
        if (page.texts[k].text == "Eigengewicht des Elementes:") return page.texts[k + 1].text;
      }
    }
    return "";
  }

  LayerTablePage PrintedLayerTablePage() {
    platform::SetState(kMainWindow, kLongReportOption, 1);
    dialogs_->Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    PrintReport();
    LayerTablePage shown;
    for (const platform::RecordedPage& page : platform::LastRecording().pages) {
      if (!report_test::FindText(page, TextTables.Message[kTableHeadingRow])) continue;
      for (int row : kWeightRows) {
        const platform::RecordedText* label = report_test::FindText(page, TextTables.Message[row]);
        const platform::RecordedText* value = label ? TextAt(page, kWeightValueX, label->y) : nullptr;
        if (value) shown.lines[row] = value->text;
      }
      const platform::RecordedText* head = report_test::FindText(page, TextTables.Message[kLayerHeadRow]);
      const platform::RecordedText* timber = report_test::FindText(page, TextTables.Message[kTimberRow]);
      if (head && timber) shown.tableTimber = TableTimber(page, head->y, timber->y);
    }
    return shown;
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

// In R-0 the table is the element as built: its timber, the extra dead load
// and the total. In every fire class the table is the residual section: its
// timber line is what the table's rows add up to and its weight is named as
// the residual section's; the weight the design carries follows, named so,
// with the extra dead load in it: the total and the extra of the R-0 twin,
// the total being the self weight of page 1.
TEST_F(FireSelfWeightReport, LongReportWeighsTheResidualSectionAndTheElementAsBuilt) {
  struct Case {
    element_test::ElementChoice element;
    std::vector<const char*> fireClasses;
  };
  const Case cases[] = {{kRippeNsi230, {"R-30", "R-60"}},
                        {kBlockAbsorber250, {"R-30", "R-60", "R-90"}},
                        {kRippeR25Z80P26230, {"R-30", "R-60", "R-90"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element.model + " " + c.element.variant + " " + c.element.profile + " " + c.element.height);
    test_support::EnterAndCalculate(OneSpanDesign(c.element, "R-0", "4200"));
    LayerTablePage built = PrintedLayerTablePage();
    ASSERT_EQ(built.lines.size(), 3u);
    const double builtTotal = LineWeight(built.lines[kTotalRow]);
    const double builtExtra = LineWeight(built.lines[kExtraRow]);
    ASSERT_GT(builtTotal, 0) << built.lines[kTotalRow];
    EXPECT_NEAR(LineWeight(built.lines[kTimberRow]), built.tableTimber, 0.01);
    EXPECT_NEAR(builtTotal, LineWeight(built.lines[kTimberRow]) + builtExtra, 0.0101);
    // kg/m x 9.81 / 1000 = kN/m, over the element's 0.625 m.
    const std::string areaText = [&] {
      char text[48];
      std::snprintf(text, sizeof text, "g          = %.2f kN/m", builtTotal * 9.81 / 1000.0 / 0.625);
      return std::string(text);
    }();
    for (const char* fireClass : c.fireClasses) {
      SCOPED_TRACE(fireClass);
      test_support::EnterAndCalculate(OneSpanDesign(c.element, fireClass, "4200"));
      LayerTablePage fire = PrintedLayerTablePage();
      EXPECT_EQ(fire.lines.count(kTotalRow), 0u);
      ASSERT_EQ(fire.lines.size(), 5u);
      const double timber = LineWeight(fire.lines[kTimberRow]);
      EXPECT_NEAR(timber, fire.tableTimber, 0.01);
      EXPECT_LT(timber, LineWeight(built.lines[kTimberRow]));  // the fire takes layers
      EXPECT_NEAR(LineWeight(fire.lines[kResidualRow]), timber + LineWeight(fire.lines[kExtraRow]), 0.0101);
      EXPECT_EQ(fire.lines[kCarriedRow], built.lines[kTotalRow]);
      EXPECT_EQ(fire.lines[kCarriedExtraRow], built.lines[kExtraRow]);
      EXPECT_EQ(PrintedSelfWeight(), areaText);
    }
  }
}

// Worked from the catalogue's build-ups at 5 kN/m³, 1 mm² = 5e-6 kN/m =
// 5,0968e-4 kg/m.
// "RippeK5 r25 z80 p26 a0 230" as built: 12 x 625, 20 x 625 cross (100 %),
// 26,5 x 327, 80 x 617, 20 x 617 cross (100 %), 20 x 215, 26,5 x 275 and a
// top block of 25 x 525 at 50 %: 108 515,5 mm² = 55,31 kg/m. R-60 leaves
// 24 x 617, 20 x 617 cross (100 %), 20 x 215, 26,5 x 275 and the block:
// 45 298 mm² = 23,09 kg/m. No extra dead load in either.
// "RippeK5 z0 p0 NSI 230" as built: 80 114,5 mm² = 40,83 kg/m.
// "BlockK5 z80 p26 a50g Akustik 250" carries an absorber of 1 kg/m as built.
// "AkustikK5klassik z0 ql d 130 625 105 20" in R-30 leaves 26,5 x 375,
// 20 x 575 cross (50 %), 26,5 x 225, 20 x 575 cross (50 %) and 18 x 463:
// 35 734 mm² = 18,21 kg/m of timber, with the residual section's extra dead
// load of 1 kg/m 19,21 kg/m; as built it carries 1,85 kg/m.
TEST_F(FireSelfWeightReport, LongReportWeightsWorkedByHand) {
  test_support::EnterAndCalculate(OneSpanDesign(kRippeR25Z80P26230, "R-60", "4200"));
  const LayerTablePage page = PrintedLayerTablePage();
  EXPECT_NEAR(page.tableTimber, 45298 * 5.09684e-4, 0.001);
  EXPECT_EQ(page.lines, (std::map<int, std::string>{{kTimberRow, "g = 23.09 kg/m"},
                                                    {kExtraRow, "g = 0.00 kg/m"},
                                                    {kResidualRow, "g = 23.09 kg/m"},
                                                    {kCarriedRow, "g = 55.31 kg/m"},
                                                    {kCarriedExtraRow, "g = 0.00 kg/m"}}));
  test_support::EnterAndCalculate(OneSpanDesign(kRippeNsi230, "R-60", "4200"));
  EXPECT_EQ(PrintedLayerTablePage().lines[kCarriedRow], KgPerMetre(kRippeNsi230Weight * 1000.0 / 9.81));
  test_support::EnterAndCalculate(OneSpanDesign(kBlockAbsorber250, "R-90", "4200"));
  EXPECT_EQ(PrintedLayerTablePage().lines[kCarriedExtraRow], KgPerMetre(1.0));

  test_support::EnterAndCalculate(OneSpanDesign(kAcousticK5Classic130, "R-30", "4200"));
  LayerTablePage acoustic = PrintedLayerTablePage();
  EXPECT_NEAR(acoustic.tableTimber, 35734 * 5.09684e-4, 0.001);
  EXPECT_EQ(acoustic.lines[kTimberRow], "g = 18.21 kg/m");
  EXPECT_EQ(acoustic.lines[kExtraRow], "g = 1.00 kg/m");
  EXPECT_EQ(acoustic.lines[kResidualRow], "g = 19.21 kg/m");
  EXPECT_EQ(acoustic.lines[kCarriedExtraRow], "g = 1.85 kg/m");
}

}  // namespace
