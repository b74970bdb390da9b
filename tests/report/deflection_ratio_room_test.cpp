// The deflection table's cells: every digit of a deflection stays in sight
// and its ratio reads true. A value wider than its 0.8 cm pushes the ratio
// to its end, a cell that would run into the next column pushes that one,
// and a ratio that rounds to 0 gets the decimals that show it. On the
// recording printer from the records, and on the PDF of a design entered as
// a user enters it, whose deflections far beyond use are worked by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/recording.h"
#include "platform/text.h"
#include "report/deflection_section.h"
#include "read_number.h"
#include "result_sections_fixture.h"
#include "texts_apart.h"
#include "serviceability/serviceability_results.h"
#include "support/design_case.h"
#include "support/pdf_tools.h"
#include "support/temporary_folder.h"

namespace {

using report_test::Px;
using report_test::PxDown;
using test_support::PdfWord;

// The texts of the row drawn with their top at y cm, left to right.
std::vector<const platform::RecordedText*> Row(const platform::RecordedPage& page, double y) {
  std::vector<const platform::RecordedText*> row;
  for (const platform::RecordedText& t : page.texts)
    if (t.y == PxDown(y)) row.push_back(&t);
  std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
  return row;
}

// One span and the EC form, drawn from 3 cm: the first element row at 4.6 cm.
class DeflectionCells : public report_test::ResultSections {
 protected:
  void SetUp() override {
    ResultSections::SetUp();
    platform::SetState(kMainWindow, kNormDinOption, 0);
    platform::SetState(kMainWindow, kNormEnOption, 1);
    StaticSystem.SpanCount = 1;
    StaticSystem.Length = {};
    StaticSystem.Length[0] = StaticSystem.Length[6] = 1.0f;
    CurrentElement.WidthCm = 62.5f;
    DesignFactors.Kdef = 0.6f;
    UtilisationSummary.Deflection = {0, 0.5f, 0.5f, 0.5f};
  }
  static std::vector<const platform::RecordedText*> DrawSpanRow() {
    Begin();
    DrawDeflectionSection();
    return Row(Finish().at(0), 4.6);
  }
};

struct CellCase {
  const char* name;
  float w;  // mm
  float l;  // mm
  const char* value;
  const char* ratio;
};

class DeflectionCell : public DeflectionCells, public ::testing::WithParamInterface<CellCase> {};

// The ratio's text begins with its blank: it stands 0.8 cm after the value,
// or, for a wider value, at the value's end, its blank then apart from the
// value's last digit as in "15010.5 (L/1)".
TEST_P(DeflectionCell, ValueInFullAndTheRatioAfterIt) {
  const CellCase& c = GetParam();
  StaticSystem.Length[1] = c.l;
  ServiceabilityResults.ElementCheckW[1][1] = c.w;
  const auto row = DrawSpanRow();
  ASSERT_EQ(row.size(), 3u);
  const platform::RecordedText& value = *row[1];
  const platform::RecordedText& ratio = *row[2];
  EXPECT_EQ(value.text, c.value);
  EXPECT_EQ(ratio.text, c.ratio);
  EXPECT_EQ(value.x, Px(8.0));
  EXPECT_EQ(ratio.x, Px(8.0) + std::max(Px(0.8), value.width)) << value.width;
  EXPECT_EQ(ratio.y, value.y);
}

// Ratios l / w by hand, 0 decimals unless they read 0: then one
// significant digit.
// 1000 / 2000 = 0.5 ("0" by halves to even), 11000 / 25000 = 0.44,
// 1000 / 16000 = 0.0625, 1000 / 25000 = 0.04, 1000 / 30000 = 0.0333,
// 900 / 125000 = 0.0072, 960 / 100000 = 0.0096, 1000 / 3000000 = 0.00033.
const CellCase kCellCases[] = {
    {"FitsItsRoom", 5.0f, 5000, "5.0", " (L/1000)"},
    {"ThreeDigits", 123.4f, 5000, "123.4", " (L/41)"},
    {"FourDigits", 1234.5f, 5000, "1234.5", " (L/4)"},
    {"FiveDigitsWholeRatio", 15010.5f, 11000, "15010.5", " (L/1)"},
    {"AboveHalfStaysWhole", 1500.0f, 1000, "1500.0", " (L/1)"},
    {"ExactlyTwiceTheSpan", 2000.0f, 1000, "2000.0", " (L/0.5)"},
    {"MoreThanTwiceTheSpan", 25000.0f, 11000, "25000.0", " (L/0.4)"},
    {"UpwardKeepsItsSign", -25000.0f, 11000, "-25000.0", " (L/-0.4)"},
    {"OneDigitNotOneDecimal", 16000.0f, 1000, "16000.0", " (L/0.06)"},
    {"OneDecimalStillZero", 25000.0f, 1000, "25000.0", " (L/0.04)"},
    {"UpwardTwoDecimals", -30000.0f, 1000, "-30000.0", " (L/-0.03)"},
    {"DownToTheFirstDigit", 125000.0f, 900, "125000.0", " (L/0.007)"},
    {"FirstDigitRoundsUp", 100000.0f, 960, "100000.0", " (L/0.01)"},
    {"FourDecimals", 3000000.0f, 1000, "3000000.0", " (L/0.0003)"},
};
INSTANTIATE_TEST_SUITE_P(Cells, DeflectionCell, ::testing::ValuesIn(kCellCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Span 18 m, the largest the system takes, w = 25 km in the first column
// (a section of one's own can be that weak): "25000000.0 (L/0.0007)" runs
// past 11 cm, where the second column's value stands. That value then starts
// the least gap of 0.1 cm after the ratio's end; the third column keeps its
// place. (At 100 px/cm that gap was one blank of the Normal font, 10 px; at
// the PDF printer's resolution the blank is 25 px, the gap 24 px.)
TEST_F(DeflectionCells, ACellRunningIntoTheNextColumnPushesIt) {
  StaticSystem.Length[1] = 18000;
  ServiceabilityResults.ElementCheckW[1][1] = 25000000.0f;
  ServiceabilityResults.ElementCheckW[2][1] = 3.0f;
  ServiceabilityResults.ElementCheckW[3][1] = 2.0f;
  const auto row = DrawSpanRow();
  ASSERT_EQ(row.size(), 7u);
  EXPECT_EQ(row[1]->text, "25000000.0");
  EXPECT_EQ(row[2]->text, " (L/0.0007)");
  ASSERT_GT(row[2]->x + row[2]->width, Px(11.0)) << "the case no longer runs into the second column";
  const int gap = Px(0.1);
  EXPECT_EQ(row[3]->text, "3.0");
  EXPECT_EQ(row[3]->x, row[2]->x + row[2]->width + gap);
  EXPECT_EQ(row[4]->text, " (L/6000)");
  EXPECT_EQ(row[4]->x, row[3]->x + Px(0.8));
  EXPECT_EQ(row[5]->text, "2.0");
  EXPECT_EQ(row[5]->x, Px(14.0));
  EXPECT_EQ(row[6]->x, Px(14.8));
}

// A row whose last cell would run past the header rule's end (19.3 cm)
// moves in from the right: the last cell ends at the rule, each cell before
// it ends the least gap (0.1 cm) before the next one begins where it would
// end later, and
// the cells with room to spare keep their columns (8, 11 cm).
struct CrowdedRow {
  const char* name;
  float w[3];        // mm, columns 1..3, on the span of 18 m
  int keptColumns;   // the first cells, which keep their columns
};

void PrintTo(const CrowdedRow& c, std::ostream* out) { *out << c.name; }

class CrowdedDeflectionRow : public DeflectionCells, public ::testing::WithParamInterface<CrowdedRow> {};

TEST_P(CrowdedDeflectionRow, MovesInFromTheRightToEndAtTheRule) {
  const CrowdedRow& c = GetParam();
  StaticSystem.Length[1] = 18000;
  for (int k = 0; k < 3; ++k) ServiceabilityResults.ElementCheckW[k + 1][1] = c.w[k];
  const auto row = DrawSpanRow();
  ASSERT_EQ(row.size(), 7u);  // the label, then value and ratio of each cell
  const int blank = Px(0.1);  // the least gap between two texts
  const platform::RecordedText& lastRatio = *row[6];
  EXPECT_LE(lastRatio.x + lastRatio.width, Px(19.3));
  EXPECT_GE(lastRatio.x + lastRatio.width, Px(19.3) - 1) << "the last cell ends at the rule";
  const double columns[] = {8.0, 11.0};
  for (int cell = 0; cell < c.keptColumns; ++cell) EXPECT_EQ(row[std::size_t(2 * cell + 1)]->x, Px(columns[cell]));
  // Each value the least gap or more after the ratio before it; exactly that among
  // the cells that moved.
  for (int cell = 1; cell < 3; ++cell) {
    const platform::RecordedText& ratio = *row[std::size_t(2 * cell)];
    const platform::RecordedText& value = *row[std::size_t(2 * cell + 1)];
    const int gap = value.x - (ratio.x + ratio.width);
    EXPECT_GE(gap, blank - 1) << value.text << " after " << ratio.text;
    if (cell > c.keptColumns) {
      EXPECT_LE(gap, blank + 1) << value.text << " after " << ratio.text;
    }
  }
  EXPECT_GT(row[1]->x, row[0]->x + row[0]->width) << "clear of the span's label";
}

// Value and ratio of 10^15 mm run past the rule from 14 cm alone; 10^12 mm
// from 11 cm pushes the third cell past it; 6 x 10^8 mm in every column,
// the largest inputs' deflection, packs the row from the first cell on.
const CrowdedRow kCrowdedRows[] = {
    {"OnlyTheLastCellMoves", {3.0f, 2.0f, 1e15f}, 2},
    {"TheLastTwoCellsMove", {3.0f, 1e12f, 6e8f}, 1},
    {"PackedCellsMoveTogether", {6e8f, 6e8f, 6e8f}, 0},
};
INSTANTIATE_TEST_SUITE_P(Rows, CrowdedDeflectionRow, ::testing::ValuesIn(kCrowdedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A cantilever's row far beyond use, each cell 10^10 mm or 10^16 mm on a
// cantilever of 2 m: moved in from the rule it ran into the cantilever's
// label, the longest of the row's labels, and from 10^16 mm off the page.
// It keeps a blank from its label and ends within the rule, its numbers
// written shorter as the panel writes them, the values rounded, where
// their own texts need more room, in each language's label and form.
struct LabelRoomCase {
  int language;
  bool din;
  float w;  // mm, in each of the three columns
};

void PrintTo(const LabelRoomCase& c, std::ostream* out) {
  *out << "language " << c.language << (c.din ? " DIN " : " EC ") << c.w << " mm";
}

class DeflectionRowAtItsLabel : public DeflectionCells, public ::testing::WithParamInterface<LabelRoomCase> {
 protected:
  void TearDown() override {
    CopyLanguageColumn(1);
    DeflectionCells::TearDown();
  }
};

TEST_P(DeflectionRowAtItsLabel, KeepsABlankFromItsLabelWithNumbersWrittenShorter) {
  const LabelRoomCase& c = GetParam();
  CopyLanguageColumn(c.language);
  platform::SetState(kMainWindow, kNormDinOption, c.din ? 1 : 0);
  platform::SetState(kMainWindow, kNormEnOption, c.din ? 0 : 1);
  const float length = 2000;
  StaticSystem.Length[0] = length;
  StaticSystem.Length[1] = 5000;
  for (int k = 1; k <= 3; ++k) ServiceabilityResults.ElementCheckW[k][0] = c.w;
  // The heads and the cantilever's row at 4.6 cm.
  Begin();
  DrawDeflectionSection();
  const auto row = Row(Finish().at(0), 4.6);
  ASSERT_EQ(row.size(), 7u);
  const platform::RecordedText& label = *row[0];
  EXPECT_EQ(label.text, TextTables.Message[c.din ? 765 : 775]);
  const int blank = platform::TextWidthIn(ReportState.Fonts.Normal, " ");
  EXPECT_GE(row[1]->x - (label.x + label.width), blank - 1) << row[1]->text << " after the label";
  for (std::size_t i = 0; i < row.size(); ++i) {
    EXPECT_GE(row[i]->x, 0) << row[i]->text;
    EXPECT_LE(row[i]->x + row[i]->width, Px(19.3)) << row[i]->text;
    for (std::size_t j = i + 1; j < row.size(); ++j)
      EXPECT_FALSE(report_test::InkMeets(*row[i], *row[j]))
          << row[i]->text << " meets " << row[j]->text;
  }
  // Each value reads w and each ratio L / w = 2000 / w, rounded.
  for (int cell = 0; cell < 3; ++cell) {
    const std::string& value = row[std::size_t(1 + 2 * cell)]->text;
    const std::string& ratio = row[std::size_t(2 + 2 * cell)]->text;
    EXPECT_TRUE(report_test::ReadsRounded(value, c.w)) << value;
    ASSERT_EQ(ratio.rfind(" (L/", 0), 0u) << ratio;
    ASSERT_EQ(ratio.back(), ')') << ratio;
    EXPECT_TRUE(report_test::ReadsRounded(ratio.substr(4, ratio.size() - 5), 2000.0 / c.w)) << ratio;
  }
}

std::vector<LabelRoomCase> LabelRoomCases() {
  std::vector<LabelRoomCase> cases;
  for (int language = 1; language <= kLanguageCount; ++language)
    for (bool din : {false, true})
      for (float w : {1e10f, 1e16f}) cases.push_back({language, din, w});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, DeflectionRowAtItsLabel, ::testing::ValuesIn(LabelRoomCases()));

// 200 kN/m² of dead load on one span of 11 m of the 150 mm Rippe K5, EC,
// service class 1. By hand, with the span's stiffness EI from the beam
// model and q = g + 200 x 0.625 N/mm: w,inst = 5 q L⁴ / (384 EI), and
// with permanent load only w,fin = w,net,fin = (1 + kdef) w,inst, kdef 0.6.
class DeflectionFarBeyondUse : public element_test::ElementTabFixture {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    folder_ = test_support::MakeTemporaryFolder("kvt-ratio-room");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    ElementTabFixture::TearDown();
  }
  std::filesystem::path folder_;
};

// The PDF words of the line whose words include one that begins "(L/".
std::vector<PdfWord> RatioLine(const std::string& pdf, int pages) {
  for (int page = 1; page <= pages; ++page) {
    const std::vector<PdfWord> words = test_support::PdfPageWords(pdf, page);
    for (const PdfWord& ratio : words) {
      if (ratio.text.rfind("(L/", 0) != 0) continue;
      std::vector<PdfWord> line;
      for (const PdfWord& word : words)
        if (std::abs(word.yMax - ratio.yMax) < 0.5) line.push_back(word);
      std::sort(line.begin(), line.end(), [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
      return line;
    }
  }
  return {};
}

TEST_F(DeflectionFarBeyondUse, EveryDigitShowsAndTheRatiosReadTrue) {
  test_support::DesignCase c = test_support::RippeK5NsiCase("150");
  c.serviceClass = "1";
  c.vibration = "nein";
  c.spanCount = "1";
  c.lengths[1] = "11000";
  c.deadLoads = {{1, "200"}};
  test_support::EnterAndCalculate(c);
  ASSERT_EQ(CalculationState.AnalysisDone, 1);

  const double L = 11000;
  const double q = CurrentElement.SelfWeightLine + 200 * CurrentElement.WidthCm / 100;
  const double inst = 5 * q * L * L * L * L / (384 * BeamModel.BendingStiffness[1]);
  const double fin = 1.6 * inst;
  ASSERT_GT(inst, 1000.0) << "four digits at least";
  ASSERT_GT(fin, 2 * L) << "a ratio below one half";
  // The ratios by hand: L / inst lies between 0.5 and 1.5, L / fin below
  // 0.5, with its first digit one place after the point.
  ASSERT_TRUE(L / inst > 0.5 && L / inst < 1.5) << L / inst;
  ASSERT_TRUE(L / fin >= 0.05 && L / fin < 0.5) << L / fin;
  const std::string finDigits = "0." + std::to_string(int(std::lround(10 * L / fin)));
  const std::string finRatio = "(L/" + finDigits + ")";

  // The panel writes the same ratios as the reports below.
  EXPECT_EQ(platform::GetText(kMainWindow, kInstantDeflectionRatioField), "1");
  EXPECT_EQ(platform::GetText(kMainWindow, kCreepDeflectionRatioField), finDigits);
  EXPECT_EQ(platform::GetText(kMainWindow, kFinalDeflectionRatioField), finDigits);

  for (int option : {kShortReportOption, kLongReportOption}) {
    SCOPED_TRACE(option == kShortReportOption ? "short report" : "long report");
    const std::string pdf = (folder_ / "report.pdf").string();
    report_test::PrintReportOn(option, report_test::PdfPrinter(pdf));
    const std::vector<PdfWord> line = RatioLine(pdf, std::stoi(test_support::PdfInfo(pdf, "Pages")));
    ASSERT_EQ(line.size(), 7u);
    EXPECT_EQ(line[0].text, "1");
    const double expected[] = {inst, fin, fin};
    for (int k = 0; k < 3; ++k) {
      const PdfWord& value = line[std::size_t(1 + 2 * k)];
      EXPECT_EQ(value.text.find_first_not_of("0123456789."), std::string::npos) << value.text;
      EXPECT_NEAR(platform::DecimalValue(value.text), expected[k], 1e-4 * expected[k]) << value.text;
    }
    EXPECT_EQ(line[2].text, "(L/1)");
    EXPECT_EQ(line[4].text, finRatio);
    EXPECT_EQ(line[6].text, finRatio);
    // The words stand apart, by about a blank of the body font (2.5 pt).
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
      EXPECT_GT(line[i + 1].xMin - line[i].xMax, 1.8) << line[i].text << " | " << line[i + 1].text;
  }
}

}  // namespace
