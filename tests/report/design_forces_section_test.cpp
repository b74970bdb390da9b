// Governing design forces and the ultimate-limit-state summary on the
// recording printer: rows, heads with their indices, numbers and verdicts.
#include "report/design_forces_section.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "catalogue/current_element.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/formula_line.h"
#include "report/ultimate_limit_section.h"
#include "result_sections_fixture.h"

namespace {

using report_test::ExpectAt;
using report_test::FindText;
using report_test::Px;
using report_test::PxDown;
using report_test::TextsOnLine;
using Lines = std::vector<std::string>;

// n spans of 4 m; cantilevers of 1 m where asked, else switched off (the
// calculation leaves 1 mm).
void SetBeam(int spans, bool left, bool right) {
  StaticSystem.SpanCount = float(spans);
  StaticSystem.Length = {};
  StaticSystem.Length[0] = left ? 1000.0f : 1.0f;
  for (int e = 1; e <= 5; ++e) StaticSystem.Length[e] = e <= spans ? 4000.0f : 0.5f;
  StaticSystem.Length[6] = right ? 1000.0f : 1.0f;
  ReportState.LastSupportLetter = std::string(1, char('a' + spans));
  CurrentElement.WidthCm = 62.5f;
}

void SetColdFactors() {
  DesignFactors.GammaM = 1.3f;
  DesignFactors.KmodOfCombination = {0, 0.6f, 0.9f, 0.8f, 0.9f, 0.9f};
}

using DesignForces = report_test::ResultSections;

// Two spans and a right cantilever: the three tables one below the other.
TEST_F(DesignForces, ColdRowsShowTheDesignForceItsCombinationAndKmod) {
  SetBeam(2, false, true);
  SetColdFactors();
  UtilisationSummaryRecord& u = UtilisationSummary;
  u.ElementMomentPos[1] = 13000000;  // / 1e6 / 1.3 x 0.8 = 8.00 kNm
  u.ElementCombinationMomentPos[1] = 3;
  u.ElementMomentPos[2] = 3250000;  // / 1e6 / 1.3 x 0.9 = 2.25
  u.ElementCombinationMomentPos[2] = 2;
  u.ElementMomentNeg[2] = -6500000;  // / 1e6 / 1.3 x 0.6 = -3.00
  u.ElementCombinationMomentNeg[2] = 1;
  u.ElementShear[6] = 26000;  // / 1e3 / 1.3 x 0.9 = 18.00 kN
  u.ElementCombinationShear[6] = 5;
  Begin();
  // The note's first row, lengthened by blanks and letters until it would
  // end past the header rule from 4.5 cm.
  while (4.5 + ReportTextWidth(ReportState.Fonts.Small, TextTables.Message[749]) <= 19.4)
    TextTables.Message[749] += " x";
  DrawDesignForcesSection();
  const auto& pages = Finish();
  ASSERT_EQ(pages.size(), 1u);
  const auto& page = pages[0];

  ExpectAt(page, "Maßgebende Schnittgrößen (Bemessungswerte):", 2.0, 3.0);
  const auto* heading = FindText(page, "Maßgebende Schnittgrößen (Bemessungswerte):");
  ASSERT_NE(heading, nullptr);
  EXPECT_TRUE(heading->underline);
  ExpectAt(page, "Momente mit positivem Vorzeichen", 4.5, 3.8);
  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"Feld Nr.", "Stützen", "+M         [kNm]", "LFK", "k"}));
  ExpectAt(page, "+M         [kNm]", 9.2, 4.6);
  const double plusM = ReportTextWidth(ReportState.Fonts.Normal, "+M");
  const double k = ReportTextWidth(ReportState.Fonts.Normal, "k");
  const auto* index = FindText(page, "d,maßg");
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->x, Px(9.25 + plusM));
  EXPECT_EQ(index->y, PxDown(4.8));
  EXPECT_EQ(index->pixelHeight, report_test::kIndexPx);
  ExpectAt(page, "mod", 15.05 + k, 4.8);
  ASSERT_GE(page.lines.size(), 3u);
  EXPECT_EQ(page.lines[0].x1, Px(4.4));
  EXPECT_EQ(page.lines[0].x2, Px(4.4) + Px(11.6));  // its start and length each in whole px
  EXPECT_EQ(page.lines[0].y1, PxDown(5.1));

  EXPECT_EQ(TextsOnLine(page, 5.4), (Lines{"1", "a, b", "8.00", "g+q", "0.80"}));
  ExpectAt(page, "8.00", 10.0, 5.4);
  ExpectAt(page, "g+q", 12.8, 5.4);
  ExpectAt(page, "0.80", 15.0, 5.4);
  EXPECT_EQ(TextsOnLine(page, 5.8), (Lines{"2", "b, c", "2.25", "g+s", "0.90"}));
  // No positive moment on the cantilever: label and supports only.
  EXPECT_EQ(TextsOnLine(page, 6.2), (Lines{"Kragarm re.", "c"}));
  ExpectAt(page, "Kragarm re.", 4.5, 6.2);

  ExpectAt(page, "Momente mit negativem Vorzeichen", 4.5, 7.4);
  EXPECT_EQ(TextsOnLine(page, 8.2), (Lines{"Feld Nr.", "Stützen", "-M         [kNm]", "LFK", "k"}));
  EXPECT_EQ(TextsOnLine(page, 9.0), (Lines{"1", "a, b"}));
  EXPECT_EQ(TextsOnLine(page, 9.4), (Lines{"2", "b, c", "-3.00", "g", "0.60"}));

  ExpectAt(page, "Querkräfte", 4.5, 11.0);
  EXPECT_EQ(TextsOnLine(page, 11.8), (Lines{"Feld Nr.", "Stützen", "V         [kN]", "LFK", "k"}));
  EXPECT_EQ(TextsOnLine(page, 13.4), (Lines{"Kragarm re.", "c", "18.00", "g+q+s", "0.90"}));

  const std::string width = "ANMERKUNG: Alle Schnittgrößen beziehen sich auf die Elementbreite b = 625 mm.";
  ExpectAt(page, width, 4.5, 14.2);
  const auto* widthNote = FindText(page, width);
  ASSERT_NE(widthNote, nullptr);
  EXPECT_EQ(widthNote->pixelHeight, report_test::kSmallPx);
  // The note's first row, as lengthened, would end past the header rule
  // from 4.5 cm: the note moves left to end that row at the rule, its second
  // row still under the text after "ANMERKUNG: ".
  const std::string& first = TextTables.Message[749];
  const double moved = 4.5 + ReportTextWidth(ReportState.Fonts.Small, first) - 19.3;
  ASSERT_GT(moved, 0) << "the case no longer moves the note";
  ExpectAt(page, first, 4.5 - moved, 14.6);
  ExpectAt(page, TextTables.Message[750],
           4.5 + 0.8 * ReportTextWidth(ReportState.Fonts.Normal, "ANMERKUNG: ") - moved, 15.0);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 15.8f);
}

// The same section begun 8 cm lower: the shear table ends below the break
// line, and its closing notes still stand under it; the page ends after them.
TEST_F(DesignForces, ClosingNotesStayUnderTheShearTableBelowTheBreakLine) {
  SetBeam(2, false, true);
  SetColdFactors();
  Begin(11.0f);
  DrawDesignForcesSection();
  const auto& pages = Finish();
  ASSERT_EQ(pages.size(), 2u);
  const std::string width = "ANMERKUNG: Alle Schnittgrößen beziehen sich auf die Elementbreite b = 625 mm.";
  const platform::RecordedText* note = FindText(pages[0], width);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->y, PxDown(22.2));
  ASSERT_NE(FindText(pages[0], TextTables.Message[750]), nullptr);
  EXPECT_EQ(FindText(pages[1], width), nullptr);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 3.0f);
}

TEST_F(DesignForces, FireRowsCarryTheFireIndexAndKfiTimesKmod) {
  SetBeam(1, false, false);
  ReportState.FireClassIndex = 1;
  DesignFactors.GammaM = 1.0f;
  DesignFactors.KmodOfCombination = {0, 1.15f, 1.15f, 1.15f, 1.15f, 1.15f};
  UtilisationSummary.ElementMomentPos[1] = 2000000;  // / 1e6 / 1.0 x 1.15 = 2.30
  UtilisationSummary.ElementCombinationMomentPos[1] = 2;
  Begin();
  DrawDesignForcesSection();
  const auto& page = Finish().at(0);

  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"Feld Nr.", "Stützen", "+M           [kNm]", "LFK", "k  ·k"}));
  ExpectAt(page, "k  ·k", 14.8, 4.6);
  const double k = ReportTextWidth(ReportState.Fonts.Normal, "k");
  const double kk = ReportTextWidth(ReportState.Fonts.Normal, "k  ·k");
  ExpectAt(page, "fi", 14.85 + k, 4.8);
  ExpectAt(page, "mod", 14.85 + kk, 4.8);
  ExpectAt(page, "fi,d,maßg", 9.25 + ReportTextWidth(ReportState.Fonts.Normal, "+M"), 4.8);
  EXPECT_EQ(TextsOnLine(page, 5.4), (Lines{"1", "a, b", "2.30", "g+s", "1.15·1.00"}));
  ExpectAt(page, "1.15·1.00", 14.7, 5.4);
  // No kmod note: the width note, then two line steps.
  EXPECT_EQ(FindText(page, TextTables.Message[749]), nullptr);
  // Rows of each table at 5.4, 8.2 and 11.0; the width note at 11.8.
  ExpectAt(page, "ANMERKUNG: Alle Schnittgrößen beziehen sich auf die Elementbreite b = 625 mm.", 4.5, 11.8);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 13.0f);
}

TEST_F(DesignForces, EnglishHeadsTheMomentTablesLoadCombAndTheShearTableLfk) {
  TextTables.Language = 4;
  CopyLanguageColumn(4);
  SetBeam(1, false, false);
  SetColdFactors();
  Begin();
  DrawDesignForcesSection();
  const auto& page = Finish().at(0);
  // Short enough to end before k_mod at 15 cm.
  EXPECT_EQ(report_test::CountOf(page, "Load comb."), 2);
  EXPECT_EQ(report_test::CountOf(page, "LFK"), 1);
  ExpectAt(page, "LFK", 12.8, 10.2);  // the shear table's heads
}

TEST_F(DesignForces, CombinationArraysAreRebuiltFromTheLastCalculation) {
  SetBeam(1, false, false);
  SetColdFactors();
  ReportState.CombinationKmod[6] = 7.0f;
  ReportState.CombinationShortName[0] = "alt";
  Begin();
  DrawDesignForcesSection();
  Finish();
  const std::vector<float> kmod(ReportState.CombinationKmod.begin(), ReportState.CombinationKmod.end());
  EXPECT_EQ(kmod, (std::vector<float>{0, 0.6f, 0.9f, 0.8f, 0.9f, 0.9f, 0, 0}));
  const std::vector<std::string> names(ReportState.CombinationShortName.begin(),
                                       ReportState.CombinationShortName.end());
  EXPECT_EQ(names, (Lines{"", "g", "g+s", "g+q", "g+s+q", "g+q+s", "", ""}));
}

using UltimateLimit = report_test::ResultSections;

// A utilisation head: its symbol with an index, blanks left for the index,
// the rest with an index after it.
struct UtilisationHead {
  double x;
  std::string symbol, blanks, rest, index, lastIndex;
};

// Each index the rule's gap after its letter; the rest of the head stays
// where it stands in the whole text unless the index would come closer than
// the least room to it: then it stands that room after the index.
void ExpectHead(const platform::RecordedPage& page, const UtilisationHead& h) {
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  const double indexX = h.x + ReportTextWidth(normal, h.symbol) + kIndexGap;
  const double restInPlace = h.x + ReportTextWidth(normal, h.symbol + h.blanks);
  const double restX = indexX + ReportTextWidth(ReportState.Fonts.Index, h.index) + kIndexClearance;
  ExpectAt(page, h.index, indexX, 4.0);
  if (restX <= restInPlace) {
    ExpectAt(page, h.symbol + h.blanks + h.rest, h.x, 3.8);
    ExpectAt(page, h.lastIndex, h.x + ReportTextWidth(normal, h.symbol + h.blanks + h.rest) + kIndexGap, 4.0);
    return;
  }
  ExpectAt(page, h.symbol + h.blanks, h.x, 3.8);
  ExpectAt(page, h.rest, restX, 3.8);
  ExpectAt(page, h.lastIndex, restX + ReportTextWidth(normal, h.rest) + kIndexGap, 4.0);
}

// Resistances of 10 kNm, -10 kNm and 20 kN on every element.
void SetResistances() {
  BeamModel.MomentResistancePos.fill(10000000);
  BeamModel.MomentResistanceNeg.fill(-10000000);
  BeamModel.ShearResistance.fill(20000);
}

TEST_F(UltimateLimit, OneSpanGivesOneLineAndThePassingSentence) {
  SetBeam(1, false, false);
  SetResistances();
  UtilisationSummary.ElementMomentPos[1] = 5000000;  // 0.50
  UtilisationSummary.ElementShear[1] = 5000;         // 0.25
  UtilisationSummary.BendingPositive = 0.5f;
  UtilisationSummary.Shear = 1.0f;  // exactly 1.0 passes
  Begin();
  DrawUltimateLimitSection();
  const auto& page = Finish().at(0);

  ExpectAt(page, "Nachweis der Tragfähigkeit:", 2.0, 3.0);
  EXPECT_EQ(TextsOnLine(page, 3.8).front(), "Feld Nr.");
  EXPECT_EQ(TextsOnLine(page, 3.8).at(1), "Stützen");
  ExpectHead(page, {9.2, "+M", "        ", "/ +M", "d,maßg", "Rd"});
  ExpectHead(page, {12.1, "-M", "        ", "/ -M", "d,maßg", "Rd"});
  ExpectHead(page, {14.6, "|V", "  ", "| / V", "d", "Rd"});
  // One line only; no hogging moment prints 0.00.
  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"1", "a, b", "0.50", "0.00", "0.25"}));
  EXPECT_TRUE(TextsOnLine(page, 5.0).empty());
  ExpectAt(page, "Der Nachweis der Tragfähigkeit ist erfüllt.", 4.5, 5.4);
  const auto* verdict = FindText(page, "Der Nachweis der Tragfähigkeit ist erfüllt.");
  ASSERT_NE(verdict, nullptr);
  EXPECT_FALSE(verdict->bold);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 6.2f);
}

TEST_F(UltimateLimit, SlightlyAboveOneFailsInBoldWhileItsLineShowsOne) {
  SetBeam(3, false, true);
  SetResistances();
  UtilisationSummary.ElementMomentNeg[6] = -10000001;  // 1.0000001, printed 1.00
  UtilisationSummary.BendingNegative = 1.0000001f;
  Begin();
  DrawUltimateLimitSection();
  const auto& page = Finish().at(0);
  // Spans 1 to 3 and the right cantilever behind them at "d".
  EXPECT_EQ(TextsOnLine(page, 5.8), (Lines{"Kragarm re.", "d", "0.00", "1.00", "0.00"}));
  const auto* verdict = FindText(page, "ACHTUNG: Der Nachweis der Tragfähigkeit ist nicht erfüllt.");
  ASSERT_NE(verdict, nullptr);
  EXPECT_TRUE(verdict->bold);
  EXPECT_EQ(verdict->y, PxDown(6.6));
}

// A utilisation that is not a number fails here as on the panel and the
// calculate button.
TEST_F(UltimateLimit, AUtilisationThatIsNotANumberFails) {
  SetBeam(1, false, false);
  SetResistances();
  UtilisationSummary.Shear = std::numeric_limits<float>::quiet_NaN();
  Begin();
  DrawUltimateLimitSection();
  const auto& page = Finish().at(0);
  EXPECT_NE(FindText(page, "ACHTUNG: Der Nachweis der Tragfähigkeit ist nicht erfüllt."), nullptr);
  EXPECT_EQ(FindText(page, "Der Nachweis der Tragfähigkeit ist erfüllt."), nullptr);
}

// The verdict follows the overall utilisations, not the element quotients.
TEST_F(UltimateLimit, ResistanceOfZeroPrintsNoNumberAndTheOverallValuesDecide) {
  SetBeam(1, true, false);
  SetResistances();
  BeamModel.ShearResistance[1] = 0;
  UtilisationSummary.ElementShear[1] = 100;
  UtilisationSummary.Shear = 0.3f;
  Begin();
  DrawUltimateLimitSection();
  const auto& page = Finish().at(0);
  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"Kragarm li.", "a", "0.00", "0.00", "0.00"}));
  EXPECT_EQ(TextsOnLine(page, 5.0), (Lines{"1", "a, b", "0.00", "0.00", "∞"}));
  EXPECT_NE(FindText(page, "∞: kein Widerstand (R = 0), die Einwirkung kann nicht aufgenommen werden"), nullptr);
  EXPECT_NE(FindText(page, "Der Nachweis der Tragfähigkeit ist erfüllt."), nullptr);
}

// Two spans, span 1 with no resistance on one side: the lines show ∞ only
// where an action meets it, and the words under the table follow the
// lines, also when a bounded line comes after the unbounded one.
struct ZeroResistanceLines {
  const char* name;
  float hoggingOfSpan1;  // stored, N·mm, on a hogging resistance of 0
  float shearOfSpan1;    // stored, N, on a shear resistance of 0
  Lines span1;
  bool words;
};

const ZeroResistanceLines kZeroResistanceLines[] = {
    {"HoggingMomentMeetsIt", -100.0f, 0.0f, {"1", "a, b", "0.00", "∞", "0.00"}, true},
    {"ShearMeetsIt", 0.0f, 100.0f, {"1", "a, b", "0.00", "0.00", "∞"}, true},
    {"NothingMeetsIt", 0.0f, 0.0f, {"1", "a, b", "0.00", "0.00", "0.00"}, false},
};

class UltimateLimitZeroResistance : public UltimateLimit, public ::testing::WithParamInterface<ZeroResistanceLines> {};

TEST_P(UltimateLimitZeroResistance, InfinityOnlyWhereAnActionMeetsIt) {
  const ZeroResistanceLines& c = GetParam();
  SetBeam(2, false, false);
  SetResistances();
  BeamModel.MomentResistancePos[1] = 0;
  BeamModel.MomentResistanceNeg[1] = 0;
  BeamModel.ShearResistance[1] = 0;
  UtilisationSummary.ElementMomentNeg[1] = c.hoggingOfSpan1;
  UtilisationSummary.ElementShear[1] = c.shearOfSpan1;
  UtilisationSummary.ElementMomentNeg[2] = -5000000;  // 0.50
  Begin();
  DrawUltimateLimitSection();
  const auto& page = Finish().at(0);
  EXPECT_EQ(TextsOnLine(page, 4.6), c.span1);
  EXPECT_EQ(TextsOnLine(page, 5.0), (Lines{"2", "b, c", "0.00", "0.50", "0.00"}));
  const auto* words = FindText(page, "∞: kein Widerstand (R = 0), die Einwirkung kann nicht aufgenommen werden");
  EXPECT_EQ(words != nullptr, c.words);
  if (words != nullptr) {
    EXPECT_EQ(words->y, PxDown(5.4));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UltimateLimitZeroResistance, ::testing::ValuesIn(kZeroResistanceLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UltimateLimit, FireHeadsStandAtTheirOwnPlacesWithFiIndices) {
  SetBeam(1, false, false);
  SetResistances();
  ReportState.FireClassIndex = 2;
  Begin();
  DrawUltimateLimitSection();
  const auto& page = Finish().at(0);
  ExpectHead(page, {8.8, "+M", "         ", "/ +M", "fi,d,maßg", "fi,Rd"});
  ExpectHead(page, {12.1, "-M", "         ", "/ -M", "fi,d,maßg", "fi,Rd"});
  ExpectHead(page, {15.0, "|V", "   ", "| / V", "fi,d", "fi,Rd"});
  EXPECT_EQ(report_test::CountOf(page, "fi,d,maßg"), 2);
  EXPECT_EQ(report_test::CountOf(page, "fi,Rd"), 3);
  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"1", "a, b", "0.00", "0.00", "0.00"}));
}

}  // namespace
