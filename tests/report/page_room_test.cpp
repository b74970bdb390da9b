// The page's room: a text placed between the text before it and its right
// limit, a row of texts at their columns, a line whose number is written
// shorter where it does not fit, and a deflection row written in one way.
// The places are worked out by hand from the frame's right end at 19.3 cm,
// the 0.3 cm a placed text keeps from its neighbours on its line and the
// least gap of 0.1 cm, which a row's cells keep as a table's columns do.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "read_number.h"
#include "report/deflection_section.h"
#include "report/long_report_formulas.h"
#include "report/page_room.h"
#include "result_sections_fixture.h"
#include "catalogue/current_element.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr double kRuleEnd = 19.3;

struct TextCase {
  const char* name;
  double x, width, before, end;
  double placed;
  bool fits;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class PlacedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PlacedText, StandsAtItsPlaceOrMovesTheLeast) {
  const TextCase& c = GetParam();
  const double x = PlaceText(c.x, c.width, c.before, c.end);
  EXPECT_NEAR(x, c.placed, 1e-9);
  EXPECT_EQ(Fits(x, c.width, c.before, c.end), c.fits);
}

const TextCase kTextCases[] = {
    {"FitsAtItsPlace", 15.6, 2.0, 14.0, kRuleEnd, 15.6, true},
    {"EndsAtTheRule", 17.0, 3.0, 14.0, kRuleEnd, 16.3, true},
    {"MovesLeftAsFarAsTheGap", 17.0, 5.0, 14.0, kRuleEnd, 14.3, true},
    // The text before reaches past its place: it stands a gap after it.
    {"TheTextBeforeReachesPastItsPlace", 15.6, 2.0, 15.8, kRuleEnd, 16.1, true},
    // Too narrow a room for 0.3 cm: as near as 0.1 cm, ending at the rule.
    {"GivesWayToTheLeastGap", 17.0, 5.1, 14.0, kRuleEnd, 14.2, false},
    {"TooWideForItsRoom", 17.0, 6.0, 14.0, kRuleEnd, 14.1, false},
    {"EndsBeforeTheNextText", 8.5, 2.5, 5.7, 11.4, 8.5, true},
    {"MovesLeftBeforeTheNextText", 8.5, 3.5, 5.7, 11.4, 7.9, true},
};
INSTANTIATE_TEST_SUITE_P(Texts, PlacedText, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
  const char* name;
  std::vector<RowText> texts;
  double before;
  std::vector<double> placed;
  bool fits;
};

void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class PlacedRowOfTexts : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlacedRowOfTexts, KeepsItsColumnsOrMovesInFromTheRight) {
  const RowCase& c = GetParam();
  const PlacedRow row = PlaceRow(c.texts, c.before, kRuleEnd);
  EXPECT_EQ(row.fits, c.fits);
  ASSERT_EQ(row.x.size(), c.placed.size());
  for (std::size_t i = 0; i < c.placed.size(); ++i) EXPECT_NEAR(row.x[i], c.placed[i], 1e-9) << "text " << i;
}

// Columns at 8, 11 and 14 cm after a label that ends at 6 cm.
const RowCase kRowCases[] = {
    {"AtTheirColumns", {{8, 2}, {11, 2}, {14, 2}}, 6, {8, 11, 14}, true},
    // 8 + 3.5 + 0.1: the second text follows the first.
    {"ATextReachingTheNextColumnPushesIt", {{8, 3.5}, {11, 2}, {14, 2}}, 6, {8, 11.6, 14}, true},
    // 19.3 - 6 = 13.3; the others keep their columns.
    {"TheLastEndsAtTheRule", {{8, 2}, {11, 2}, {14, 6}}, 6, {8, 11, 13.3}, true},
    // 19.3 - 5 = 14.3, 14.3 - 0.1 - 4 = 10.2, 10.2 - 0.1 - 3 = 7.1.
    {"EachMovesTheLeast", {{8, 3}, {11, 4}, {14, 5}}, 6, {7.1, 10.2, 14.3}, true},
    // 7.1 would come nearer the label's end at 7.05 than 0.1: from the
    // label on, 7.15, 7.15 + 3.1 = 10.25, 10.25 + 4.1 = 14.35.
    {"TooWideForTheRoomKeepsClearOfTheLabel", {{8, 3}, {11, 4}, {14, 5}}, 7.05, {7.15, 10.25, 14.35}, false},
};
INSTANTIATE_TEST_SUITE_P(Rows, PlacedRowOfTexts, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A line 0.25 cm wide per character of its number.
double LineWidth(const std::string& number) { return 0.25 * double(number.size()); }

TEST(PlacedNumberLine, WrittenShorterOnlyWhereItDoesNotFitAfterMovingLeft) {
  // "123456.78" is 2.25 cm: from 18 cm it moves to 19.3 - 2.25 = 17.05.
  PlacedLine line = PlaceLine(18.0, 15.0, kRuleEnd, "123456.78", {123456.78, 2, ""}, LineWidth);
  EXPECT_NEAR(line.x, 17.05, 1e-9);
  EXPECT_EQ(line.number, "123456.78");
  // After a text ending at 17.5 cm it starts at 17.8 at the furthest left
  // and has 1.5 cm: eight characters do not fit ("123456.8" needs 2 cm),
  // six just do.
  line = PlaceLine(18.0, 17.5, kRuleEnd, "123456.78", {123456.78, 2, ""}, LineWidth);
  EXPECT_NEAR(line.x, 17.8, 1e-9);
  EXPECT_EQ(line.number, "123457");
  // Room for nothing: the shortest text, the least gap after the text
  // before it.
  line = PlaceLine(18.0, 19.2, kRuleEnd, "123456.78", {123456.78, 2, ""}, LineWidth);
  EXPECT_NEAR(line.x, 19.3, 1e-9);
  EXPECT_EQ(line.number, "1E5");
}

// How a number is written: its decimals in plain, its significant digits
// in powers of ten.
struct Written {
  bool powerOfTen = false;
  int digits = 0;
  bool operator==(const Written&) const = default;
};

Written WayOf(const std::string& number) {
  const std::size_t e = number.find('E');
  if (e == std::string::npos) {
    const std::size_t point = number.find('.');
    return {false, point == std::string::npos ? 0 : int(number.size() - point - 1)};
  }
  int digits = 0;
  for (std::size_t i = 0; i < e; ++i) digits += std::isdigit(static_cast<unsigned char>(number[i])) ? 1 : 0;
  return {true, digits};
}

struct NotationCase {
  const char* name;
  bool din;
  float w[3];  // mm, columns 1..3, on a span of 18 m
};

void PrintTo(const NotationCase& c, std::ostream* out) { *out << c.name; }

class DeflectionRowNotation : public report_test::ResultSections,
                              public ::testing::WithParamInterface<NotationCase> {};

// A row too wide for its room is written shorter all alike: its values in
// one notation, its ratios in plain where the values are, else in powers of
// ten with as many digits; each reads w and 18000 / w rounded.
TEST_P(DeflectionRowNotation, ValuesAndRatiosOfARowAreWrittenAlike) {
  const NotationCase& c = GetParam();
  platform::SetState(kMainWindow, kNormDinOption, c.din ? 1 : 0);
  platform::SetState(kMainWindow, kNormEnOption, c.din ? 0 : 1);
  StaticSystem.SpanCount = 1;
  StaticSystem.Length = {};
  StaticSystem.Length[1] = 18000;
  CurrentElement.WidthCm = 62.5f;
  DesignFactors.Kdef = 0.6f;
  UtilisationSummary.Deflection = {0, 0.5f, 0.5f, 0.5f};
  for (int k = 0; k < 3; ++k) ServiceabilityResults.ElementCheckW[k + 1][1] = c.w[k];
  Begin();
  DrawDeflectionSection();
  // The heads at 3.8 cm, the span's row two line steps of 0.4 cm below.
  const std::vector<std::string> row = report_test::TextsOnLine(Finish().at(0), 4.6);
  ASSERT_EQ(row.size(), 7u);  // the label, then value and ratio of each cell
  const Written values = WayOf(row[1]);
  for (int cell = 0; cell < 3; ++cell) {
    const std::string& value = row[std::size_t(1 + 2 * cell)];
    const std::string& ratio = row[std::size_t(2 + 2 * cell)];
    EXPECT_EQ(WayOf(value), values) << value << " beside " << row[1];
    EXPECT_TRUE(report_test::ReadsRounded(value, c.w[cell])) << value;
    ASSERT_EQ(ratio.rfind(" (L/", 0), 0u) << ratio;
    const std::string quotient = ratio.substr(4, ratio.size() - 5);
    EXPECT_EQ(WayOf(quotient).powerOfTen, values.powerOfTen) << ratio << " beside " << value;
    if (values.powerOfTen) {
      EXPECT_EQ(WayOf(quotient).digits, values.digits) << ratio << " beside " << value;
    }
    EXPECT_TRUE(report_test::ReadsRounded(quotient, 18000.0 / c.w[cell])) << ratio;
  }
}

// The deflections of sections of one's own of 0.1 mm and of 1 mm layers on
// 18 m, which wrote "55227273183232 (L/0.0000000003)" beside
// "1.15E14 (L/2E-10)" and "110455373824" beside "153533153280.0".
const NotationCase kNotationCases[] = {
    {"TenthMillimetreLayersDin", true, {5.5227273e13f, 9.8304596e13f, 1.15e14f}},
    {"TenthMillimetreLayersEc", false, {5.5227273e13f, 9.8304596e13f, 1.15e14f}},
    {"MillimetreLayersDin", true, {1.1045537e11f, 1.5353315e11f, 2.6398853e11f}},
    {"MillimetreLayersEc", false, {1.1045537e11f, 1.5353315e11f, 2.6398853e11f}},
};
INSTANTIATE_TEST_SUITE_P(Rows, DeflectionRowNotation, ::testing::ValuesIn(kNotationCases),
                         [](const auto& info) { return std::string(info.param.name); });

class BendingResultRoom : public report_test::ResultSections, public ::testing::WithParamInterface<double> {};

// A bending check's result after an inequality that a strength of more
// digits makes longer: at 15.6 cm where the inequality ends 0.3 cm before
// it or earlier, else 0.3 cm after it, never on it or nearer.
TEST_P(BendingResultRoom, StandsAGapAfterItsInequality) {
  BendingCheck check;
  check.stressIndex = "m,k";
  check.strength = GetParam();
  check.reduced = true;
  check.factor = 0.85;
  check.resistance = 12.34;
  Begin();
  DrawBendingCheckLine(check);
  const platform::RecordedPage& page = Finish().at(0);
  const platform::RecordedText* result = nullptr;
  for (const platform::RecordedText& t : page.texts)
    if (t.text.rfind("-> +M", 0) == 0) result = &t;
  ASSERT_NE(result, nullptr);
  int inequalityEnd = 0;  // px, the right end of the texts before the result
  for (const platform::RecordedText& t : page.texts)
    if (t.order < result->order && t.x < result->x) inequalityEnd = std::max(inequalityEnd, t.x + t.width);
  EXPECT_GE(result->x, inequalityEnd + report_test::Px(0.3) - 1) << result->text;
}

// N/mm²: 24.0 ends the reduced inequality well before 15.6 cm; 124.0 and
// 1240.0 end it near and past it.
INSTANTIATE_TEST_SUITE_P(Strengths, BendingResultRoom, ::testing::Values(24.0, 124.0, 1240.0));

class ReferenceStressSweep : public report_test::ResultSections, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    CopyLanguageColumn(1);
    ResultSections::TearDown();
  }
};

// The reference-stress line after each edge's label in the language, for
// stresses of one digit to 25 before the point: whether it stands at its
// place, ends at the rule or is written shorter, σ keeps 0.3 cm from the
// label, whichever of the label's ends the value meets.
TEST_P(ReferenceStressSweep, SigmaKeepsTheGapFromTheLabel) {
  CopyLanguageColumn(GetParam());
  Begin();
  struct Line {
    std::string label;
    double value;
  };
  std::vector<Line> lines;
  for (int row : {1038, 1040})
    for (int digits = 0; digits < 25; ++digits) lines.push_back({TextTables.Message[row], -1.2345678 * std::pow(10.0, digits)});
  for (const Line& line : lines) DrawReferenceStressLine(line.label, "  = ", line.value, "m,k", 1);
  const platform::RecordedPage& page = Finish().at(0);
  int checked = 0;
  for (const platform::RecordedText& label : page.texts) {
    if (label.text != TextTables.Message[1038] && label.text != TextTables.Message[1040]) continue;
    for (const platform::RecordedText& sigma : page.texts)
      if (sigma.y == label.y && sigma.text == "s") {
        EXPECT_GE(sigma.x, label.x + label.width + report_test::Px(0.3) - 1) << label.text << " at " << label.y;
        ++checked;
      }
  }
  EXPECT_EQ(checked, int(lines.size()));
}

INSTANTIATE_TEST_SUITE_P(Languages, ReferenceStressSweep, ::testing::Values(1, 2, 3, 4));

}  // namespace
