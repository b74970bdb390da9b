// Deflections and support reactions on the recording printer: heads with
// their indices, cells and ratios, verdicts in the norm's wording, the note
// on large deflections and the page-break lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "report/deflection_section.h"
#include "report/reaction_section.h"
#include "result_sections_fixture.h"
#include "results/result_panel_state.h"
#include "serviceability/serviceability_results.h"

namespace {

using report_test::ExpectAt;
using report_test::FindText;
using report_test::Px;
using report_test::PxDown;
using report_test::TextsOnLine;
using Lines = std::vector<std::string>;

enum class Norm { Din, Ec, None };

void SetNorm(Norm norm) {
  platform::SetState(kMainWindow, kNormDinOption, norm == Norm::Din ? 1 : 0);
  platform::SetState(kMainWindow, kNormEnOption, norm == Norm::Ec ? 1 : 0);
}

// Spans of 5 m, an optional left cantilever of 1 m.
void SetSpans(int spans, bool left) {
  StaticSystem.SpanCount = float(spans);
  StaticSystem.Length = {};
  StaticSystem.Length[0] = left ? 1000.0f : 1.0f;
  for (int e = 1; e <= spans; ++e) StaticSystem.Length[e] = 5000.0f;
  StaticSystem.Length[6] = 1.0f;
  CurrentElement.WidthCm = 62.5f;
}

using Deflections = report_test::ResultSections;

TEST_F(Deflections, DinFormShowsHeadsCellsRatiosAndThePassingVerdict) {
  SetNorm(Norm::Din);
  SetSpans(1, true);
  DesignFactors.Kdef = 0.6f;
  auto& w = ServiceabilityResults.ElementCheckW;
  w[1][0] = -0.1f;  // within ±0.1: the cantilever's cells stay empty
  w[3][0] = 0.1f;
  w[1][1] = 5.0f;  // 5000 / 5 = 1000
  w[2][1] = 0.1f;
  w[3][1] = -2.5f;                                        // upward: 5000 / -2.5 = -2000
  UtilisationSummary.Deflection = {0, 0.5f, 1.0f, 0.2f};  // exactly 1.0 passes
  Begin();
  DrawDeflectionSection();
  const auto& page = Finish().at(0);

  const ReportFontsRecord& fonts = ReportState.Fonts;
  // Underlined before and after the index, not under it.
  const double kWidth = ReportTextWidth(fonts.Heading, "Verformungen mit k");
  ExpectAt(page, "Verformungen mit k", 2.0, 3.0);
  EXPECT_TRUE(FindText(page, "Verformungen mit k")->underline);
  ExpectAt(page, "def", 2.05 + kWidth, 3.2);
  EXPECT_FALSE(FindText(page, "def")->underline);
  ExpectAt(page, " = 0.6:", 2.1 + kWidth + ReportTextWidth(fonts.Index, "def"), 3.0);
  EXPECT_TRUE(FindText(page, " = 0.6:")->underline);
  EXPECT_EQ(TextsOnLine(page, 3.8), (Lines{"Feld Nr.", "w       [mm]", "w    - w       [mm]", "w     [mm]"}));
  ExpectAt(page, "Feld Nr.", 4.5, 3.8);
  ExpectAt(page, "w       [mm]", 8.0, 3.8);
  ExpectAt(page, "w    - w       [mm]", 10.5, 3.8);
  ExpectAt(page, "w     [mm]", 14.0, 3.8);
  const double wWidth = ReportTextWidth(fonts.Normal, "w");
  ExpectAt(page, "Q,inst", 8.05 + wWidth, 4.0);
  ExpectAt(page, "G,inst", 10.55 + ReportTextWidth(fonts.Normal, "w    - w"), 4.0);
  std::vector<int> finX;
  for (const auto& t : page.texts)
    if (t.text == "fin") finX.push_back(t.x);
  EXPECT_EQ(finX, (std::vector<int>{Px(10.55 + wWidth), Px(14.05 + wWidth)}));

  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"Kragarm li."}));
  EXPECT_EQ(TextsOnLine(page, 5.0), (Lines{"1", "5.0", " (L/1000)", "-2.5", " (L/-2000)"}));
  ExpectAt(page, "5.0", 8.0, 5.0);
  ExpectAt(page, " (L/1000)", 8.8, 5.0);
  ExpectAt(page, "-2.5", 14.0, 5.0);
  ExpectAt(page, " (L/-2000)", 14.8, 5.0);

  ExpectAt(page, "Die in DIN 1052:2008-12, Abschnitt 9.2 empfohlenen Grenzwerte ", 4.5, 5.8);
  ExpectAt(page, "der Durchbiegung sind eingehalten.", 4.5, 6.2);
  EXPECT_FALSE(FindText(page, "der Durchbiegung sind eingehalten.")->bold);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 7.0f);
}

TEST_F(Deflections, EcFormFailsInBoldWithTheSecondLineUnderTheWordAfterAchtung) {
  SetNorm(Norm::Ec);
  SetSpans(1, false);
  DesignFactors.Kdef = 2.0f;
  UtilisationSummary.Deflection = {0, 0.5f, 1.01f, 0.2f};
  ResultPanelState.ExceededDeflectionChecks = 1;
  Begin();
  DrawDeflectionSection();
  const auto& page = Finish().at(0);
  const ReportFontsRecord& fonts = ReportState.Fonts;
  ExpectAt(page, "Verformungen mit k", 2.0, 3.0);
  EXPECT_NE(FindText(page, " = 2.0:"), nullptr);
  EXPECT_EQ(TextsOnLine(page, 3.8), (Lines{"Feld Nr.", "w       [mm]", "w       [mm]", "w       [mm]"}));
  const double wWidth = ReportTextWidth(fonts.Normal, "w");
  ExpectAt(page, "inst", 8.05 + wWidth, 4.0);
  ExpectAt(page, "fin", 11.05 + wWidth, 4.0);
  ExpectAt(page, "net,fin", 14.05 + wWidth, 4.0);
  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"1"}));
  const auto* first = FindText(page, "ACHTUNG: Die in EN 1995-1-1/NA:2010-12 empfohlenen Grenzwerte der ");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->bold);
  EXPECT_EQ(first->y, PxDown(5.4));
  ExpectAt(page, "Durchbiegung sind nicht eingehalten.", 4.5 + ReportTextWidth(fonts.Bold, "ACHTUNG: "), 5.8);
  EXPECT_TRUE(FindText(page, "Durchbiegung sind nicht eingehalten.")->bold);
  EXPECT_EQ(FindText(page, "HINWEIS"), nullptr);  // a check exceeded: never the note
}

TEST_F(Deflections, FireDesignDrawsNothingAndKeepsTheCursor) {
  SetNorm(Norm::Din);
  SetSpans(2, false);
  ServiceabilityResults.MaxCheckW[3] = 30.0f;  // would call for the note in cold design
  ReportState.FireClassIndex = 1;
  Begin(21.9f);
  DrawDeflectionSection();
  const auto& pages = Finish();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].texts.empty());
  EXPECT_TRUE(pages[0].lines.empty());
  EXPECT_FLOAT_EQ(ReportState.CursorY, 21.9f);
}

struct NoteCase {
  const char* name;
  int exceeded;
  float maxW, governingW, governingLength;  // check 3, mm
  bool drawn;
};

class LargeDeflectionNote : public report_test::ResultSections, public ::testing::WithParamInterface<NoteCase> {};

// Without a norm the section is only its two line steps, so the note starts
// at 3.8 cm.
TEST_P(LargeDeflectionNote, IsDrawnOnlyWhenAllChecksPassAndTheFinalDeflectionIsLarge) {
  const NoteCase& c = GetParam();
  SetNorm(Norm::None);
  ResultPanelState.ExceededDeflectionChecks = c.exceeded;
  ServiceabilityResults.MaxCheckW[3] = c.maxW;
  ServiceabilityResults.GoverningW[3] = c.governingW;
  ServiceabilityResults.GoverningLength[3] = c.governingLength;
  Begin();
  DrawDeflectionSection();
  const auto& page = Finish().at(0);
  if (!c.drawn) {
    EXPECT_TRUE(page.texts.empty());
    EXPECT_FLOAT_EQ(ReportState.CursorY, 3.8f);
    return;
  }
  ExpectAt(page, "HINWEIS", 4.5, 3.8);
  EXPECT_TRUE(FindText(page, "HINWEIS")->underline);
  ExpectAt(page, "Die nach Norm empfohlene Grenzdurchbiegung wurde nicht überschritten.", 4.5, 4.4);
  ExpectAt(page, TextTables.Message[1043], 4.5, 5.0);
  ExpectAt(page, "optisch und konstruktiv zu berücksichtigen ist.", 4.5, 5.6);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 6.4f);
}

const NoteCase kNoteCases[] = {
    {"TenMillimetresAndRatio500", 0, 10.0f, 10.0f, 5000.0f, false},
    {"AboveTenMillimetres", 0, 10.1f, 10.1f, 6000.0f, true},
    {"RatioBelow500", 0, 8.0f, 8.0f, 3999.0f, true},
    {"ACheckExceeded", 1, 20.0f, 20.0f, 2000.0f, false},
    {"NoDeflection", 0, 0.0f, 0.0f, 5000.0f, false},
    {"GoverningZeroButLargeMaximum", 0, 10.5f, 0.0f, 5000.0f, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, LargeDeflectionNote, ::testing::ValuesIn(kNoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Line steps of 0.5 cm add up exactly: the note ends at 22.0 cm when it
// starts at 18.75 and the section at 17.75.
TEST_F(Deflections, ANoteEndingOnTheBreakLineIsFollowedByANewPage) {
  SetNorm(Norm::None);
  ServiceabilityResults.MaxCheckW[3] = 12.0f;
  for (const float start : {17.75f, 17.7f}) {
    Begin(start);
    ReportState.LineStep = 0.5f;
    DrawDeflectionSection();
    const auto& pages = Finish();
    const bool broke = start == 17.75f;
    ASSERT_EQ(pages.size(), broke ? 2u : 1u) << start;
    EXPECT_NE(FindText(pages[0], "optisch und konstruktiv zu berücksichtigen ist."), nullptr);
    EXPECT_EQ(FindText(pages[0], "Datei: Decke.kvt") != nullptr, broke);
    EXPECT_FLOAT_EQ(ReportState.CursorY, broke ? 3.0f : 21.95f);
  }
}

using Reactions = report_test::ResultSections;

TEST_F(Reactions, OneSpanListsTheFirstAndTheLastSupportPerMetreOfWidth) {
  SetSpans(1, true);
  ReactionResults.Permanent[1] = 6250;  // / 1000 / 62.5 x 100 = 10.00 kN/m
  ReactionResults.LiveMax[1] = 3125;    // 5.00
  ReactionResults.Permanent[2] = 9999;  // an inner support, not listed for one span
  ReactionResults.Permanent[6] = 1250;  // 2.00
  ReactionResults.Snow[6] = 625;        // 1.00
  ReactionResults.LiveMin[6] = -1250;   // -2.00
  Begin();
  DrawReactionSection();
  const auto& page = Finish().at(0);
  const ReportFontsRecord& fonts = ReportState.Fonts;

  ExpectAt(page, "Auflagerkräfte: (charakteristische Werte)", 2.0, 3.0);
  EXPECT_EQ(TextsOnLine(page, 3.8),
            (Lines{"Stütze", "aus g  [kN/m]", "aus s  [kN/m]", "aus q       [kN/m]", "aus q       [kN/m]"}));
  ExpectAt(page, "aus g  [kN/m]", 6.1, 3.8);
  ExpectAt(page, "aus s  [kN/m]", 8.9, 3.8);
  ExpectAt(page, "max,k", 11.75 + ReportTextWidth(fonts.Normal, "aus q"), 4.0);
  // The last head stands a step right of 14.5 cm, clear of the third's unit.
  ExpectAt(page, "min,k", 14.65 + ReportTextWidth(fonts.Normal, "aus q"), 4.0);
  std::vector<int> kX;
  for (const auto& t : page.texts)
    if (t.text == "k") kX.push_back(t.x);
  EXPECT_EQ(kX, (std::vector<int>{Px(6.15 + ReportTextWidth(fonts.Normal, "aus g")),
                                  Px(8.95 + ReportTextWidth(fonts.Normal, "aus s"))}));
  // The rule spans the heads: 0.1 cm past the last one, as it starts 0.1 cm
  // before the first.
  ASSERT_EQ(page.lines.size(), 1u);
  EXPECT_EQ(page.lines[0].x1, Px(4.4));
  EXPECT_NEAR(page.lines[0].x2, Px(14.7 + ReportTextWidth(fonts.Normal, "aus q       [kN/m]")), 1);

  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"a", "10.00", "0.00", "5.00", "0.00"}));
  EXPECT_EQ(TextsOnLine(page, 5.0), (Lines{"b", "2.00", "1.00", "0.00", "-2.00"}));
  ExpectAt(page, "a", 5.0, 4.6);
  ExpectAt(page, "10.00", 6.6, 4.6);
  ExpectAt(page, "1.00", 9.4, 5.0);
  ExpectAt(page, "5.00", 12.2, 4.6);
  ExpectAt(page, "-2.00", 15.2, 5.0);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 6.2f);
}

// Cantilevers add no supports; fire design draws the same table.
TEST_F(Reactions, FiveSpansListSixSupportsTheLastFromIndexSix) {
  for (const int fireClass : {0, 2}) {
    SetSpans(5, true);
    ReportState.FireClassIndex = fireClass;
    for (int i = 1; i <= 6; ++i) ReactionResults.Permanent[i] = 625.0f * float(i);  // i kN/m
    ReactionResults.Permanent[6] = 62.5f;                                           // 0.10
    Begin();
    DrawReactionSection();
    const auto& page = Finish().at(0);
    const char* letters[] = {"a", "b", "c", "d", "e", "f"};
    const char* permanent[] = {"1.00", "2.00", "3.00", "4.00", "5.00", "0.10"};
    for (int s = 0; s < 6; ++s)
      EXPECT_EQ(TextsOnLine(page, 4.6 + 0.4 * s), (Lines{letters[s], permanent[s], "0.00", "0.00", "0.00"})) << s;
    EXPECT_TRUE(TextsOnLine(page, 7.0).empty());
  }
}

// The section breaks the page only from 26 cm: with steps of 0.5 cm one
// span takes 4 cm.
TEST_F(Reactions, BreaksThePageOnlyFromTwentySixCentimetres) {
  SetSpans(1, false);
  for (const float start : {21.9f, 22.0f}) {
    Begin(start);
    ReportState.LineStep = 0.5f;
    DrawReactionSection();
    const auto& pages = Finish();
    EXPECT_EQ(pages.size(), start == 22.0f ? 2u : 1u) << start;
  }
}

}  // namespace
