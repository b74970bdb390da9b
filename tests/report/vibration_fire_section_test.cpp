// The vibration section and the fire-design note on the recording printer:
// the DIN and EC forms, their verdicts decided as the result panel decides
// them, the note without a check, and the end of the short report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/fire_design_note.h"
#include "report/formula_line.h"
#include "report/report_body.h"
#include "report/report_output.h"
#include "report/vibration_section.h"
#include "result_sections_fixture.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"

namespace {

using report_test::ExpectAt;
using report_test::FindText;
using report_test::Px;
using report_test::PxDown;
using report_test::TextsOnLine;
using Lines = std::vector<std::string>;

enum class Norm { Din, Ec, None };

// The vibration choice ("nein" 0, "ja" 1) and the norm options.
void SetChoice(int vibration, Norm norm) {
  platform::SetState(kMainWindow, kVibrationCombo, vibration);
  platform::SetState(kMainWindow, kNormDinOption, norm == Norm::Din ? 1 : 0);
  platform::SetState(kMainWindow, kNormEnOption, norm == Norm::Ec ? 1 : 0);
}

void SetSpanLengths(std::vector<float> lengths) {
  StaticSystem.SpanCount = float(lengths.size());
  StaticSystem.Length = {};
  for (std::size_t i = 0; i < lengths.size(); ++i) StaticSystem.Length[i + 1] = lengths[i];
}

using Vibration = report_test::ResultSections;

double NormalWidth(const std::string& text) { return ReportTextWidth(ReportState.Fonts.Normal, text); }

// The texts of a line at y cm in the line's font (the largest there), in
// the order they stand, joined: a text that an index broke reads whole
// again.
std::string LineText(const platform::RecordedPage& page, double y) {
  std::vector<const platform::RecordedText*> line;
  int height = 0;
  for (const platform::RecordedText& t : page.texts)
    if (t.y == PxDown(y)) {
      line.push_back(&t);
      height = std::max(height, t.pixelHeight);
    }
  std::sort(line.begin(), line.end(), [](const auto* a, const auto* b) { return a->x < b->x; });
  std::string joined;
  for (const platform::RecordedText* t : line)
    if (t->pixelHeight == height) joined += t->text;
  return joined;
}

// (f1·ζ - 1) raised after the letter ending at `letterEnd` on the line at
// y cm: the exponent the rule's gap after the letter, the 1 of f1 the rule's
// gap after its "f", the dot and ζ the least room after what stands before
// them. `y` as the cursor holds it. The right end of the exponent, cm.
double ExpectLimitExponent(const platform::RecordedPage& page, double letterEnd, float y) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const auto index = [&](const std::string& text) { return ReportTextWidth(f.Index, text); };
  const double first = letterEnd + kIndexGap;
  const double one = first + index("(f") + kIndexGap;
  const double dotInPlace = first + index("(f  ");
  const double dot = std::max(dotInPlace, one + ReportTextWidth(f.IndexSmall, "1") + kIndexClearance);
  ExpectAt(page, "1", one, y - 0.15 + 0.145);
  if (dot > dotInPlace) {
    ExpectAt(page, "(f  ", first, y - 0.15);
    ExpectAt(page, "·", dot, y - 0.15);
  } else {
    ExpectAt(page, "(f  ·", first, y - 0.15);
  }
  const double zeta = dot + index("·") + kIndexClearance;
  ExpectAt(page, "z", zeta, y - 0.15);
  EXPECT_EQ(FindText(page, "z")->face, "Symbol");
  const double rest = zeta + ReportTextWidth(f.SymbolIndex, "z");
  ExpectAt(page, " - 1)", rest, y - 0.15);
  return rest + index(" - 1)");
}

// w = 6.0 mm reaches the limit and fails, as on the result panel.
TEST_F(Vibration, DinFormWithTwoSpansFailsAtSixMillimetres) {
  SetChoice(1, Norm::Din);
  SetSpanLengths({4000, 4500});
  VibrationResults.MidspanW = {0, 4.0f, 6.0f, 0, 0, 0};
  VibrationResults.GoverningMidspanW = 6.0f;
  Begin();
  DrawVibrationSection();
  const auto& page = Finish().at(0);
  const ReportFontsRecord& fonts = ReportState.Fonts;

  ExpectAt(page, "Schwingungsnachweis:", 2.0, 3.0);
  EXPECT_TRUE(FindText(page, "Schwingungsnachweis:")->underline);
  ExpectAt(page, "Feld Nr.", 5.0, 3.8);
  ExpectAt(page, "w       + ", 7.5, 3.8);
  // Each index the rule's gap after its letter, ψ measured in the Symbol
  // font; each text after the one before it, clear of its index.
  const double gInstEnd = 7.5 + NormalWidth("w") + kIndexGap + ReportTextWidth(fonts.Index, "G,inst");
  ExpectAt(page, "G,inst", gInstEnd - ReportTextWidth(fonts.Index, "G,inst"), 4.0);
  const auto* psi = FindText(page, "y    ");
  ASSERT_NE(psi, nullptr);
  EXPECT_EQ(psi->face, "Symbol");
  const double psiX = std::max(7.5 + NormalWidth("w       + "), gInstEnd);
  EXPECT_EQ(psi->x, Px(psiX));
  const double twoI = psiX + ReportTextWidth(fonts.Symbol, "y") + kIndexGap;
  ExpectAt(page, "2,i", twoI, 4.0);
  const double wQ = std::max(psiX + ReportTextWidth(fonts.Symbol, "y    "), twoI + ReportTextWidth(fonts.Index, "2,i"));
  ExpectAt(page, "·w          [mm]", wQ, 3.8);
  ExpectAt(page, "Q,i,inst", wQ + NormalWidth("·w") + kIndexGap, 4.0);
  ASSERT_EQ(page.lines.size(), 1u);
  EXPECT_EQ(page.lines[0].x1, Px(4.8));
  EXPECT_EQ(page.lines[0].x2, Px(4.8) + Px(11.5));  // its start and length each in whole px

  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"1", "4.0   <   6 mm"}));
  EXPECT_EQ(TextsOnLine(page, 5.0), (Lines{"2", "6.0   >   6 mm", "Der Träger ist schwingungsanfällig."}));
  ExpectAt(page, "6.0   >   6 mm", 8.5, 5.0);
  ExpectAt(page, "Der Träger ist schwingungsanfällig.", 11.5, 5.0);
  EXPECT_TRUE(TextsOnLine(page, 5.4).empty());  // spans 3 to 5 take no line

  const auto* verdict = FindText(page, "ACHTUNG: Der Träger ist mit w = 6.0 mm > 6 mm");
  ASSERT_NE(verdict, nullptr);
  EXPECT_TRUE(verdict->bold);
  EXPECT_EQ(verdict->x, Px(5.0));
  EXPECT_EQ(verdict->y, PxDown(5.8));
  ExpectAt(page, "nach DIN 1052:2008-12, Abschnitt 9.3 schwingungsanfällig.",
           5.0 + ReportTextWidth(fonts.Bold, "ACHTUNG: "), 6.2);
  ExpectAt(page, "Hinweise zur Schwingungsuntersuchung:", 2.0, 7.0);
  ExpectAt(page, TextTables.Message[813], 2.0, 7.56);
  ExpectAt(page, "direkt benachbarter Innenfelder mit den zugehörigen Biegesteifigkeiten ermittelt.", 2.0, 8.36);
}

TEST_F(Vibration, DinFormPassesBelowSixMillimetres) {
  SetChoice(1, Norm::Din);
  SetSpanLengths({4000});
  VibrationResults.MidspanW[1] = 5.95f;
  VibrationResults.GoverningMidspanW = 5.95f;
  Begin();
  DrawVibrationSection();
  const auto& page = Finish().at(0);
  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"1", "5.9   <   6 mm"}));  // 5.95f is 5.9499998
  ExpectAt(page, "Der Träger ist mit w = 5.9 mm <= 6 mm nicht schwingungsanfällig.", 5.0, 5.4);
  ExpectAt(page, "Hinweise zur Schwingungsuntersuchung:", 2.0, 6.2);
}

// Two spans of the longest length, their frequency below 8 Hz.
TEST_F(Vibration, EcFormBelowEightHertzShowsNoVelocityAndTheNotPossibleRow) {
  SetChoice(1, Norm::Ec);
  SetSpanLengths({4500, 3000, 4500.4f});
  VibrationResults.LongestSpan = 4500;
  VibrationResults.UnitLoadW = {0, 0.25f, 0.1f, 0.2516f, 0, 0};
  VibrationResults.Frequency = {0, 7.5f, 12.0f, 7.456f, 0, 0};
  VibrationResults.SpanVelocity[1] = {1.0f, 0.01f, 0.02f};
  VibrationResults.MinFrequency = 7.456f;
  Begin();
  DrawVibrationSection();
  const auto& page = Finish().at(0);
  const ReportFontsRecord& fonts = ReportState.Fonts;

  ExpectAt(page, "Schwingungsnachweis:", 2.0, 3.0);
  EXPECT_EQ(TextsOnLine(page, 3.8),
            (Lines{"Feld Nr.", "w/F [mm/kN]", "f   [Hz]", "v [m/(Ns²)]", "b          [m/(Ns²)]"}));
  ExpectAt(page, "Feld Nr.", 4.5, 3.8);
  ExpectAt(page, "b          [m/(Ns²)]", 14.4, 3.8);
  ExpectLimitExponent(page, 14.4 + NormalWidth("b"), 3.8f);

  EXPECT_EQ(TextsOnLine(page, 4.6), (Lines{"1", "0.250", "7.50"}));
  EXPECT_EQ(TextsOnLine(page, 5.0), (Lines{"3", "0.252", "7.46"}));
  ExpectAt(page, "0.250", 6.6, 4.6);
  ExpectAt(page, "7.50", 9.4, 4.6);
  // The 1 of f1 the rule's gap after its "f", the "=" the least room after
  // the 1.
  const std::string row = "Schwingungsnachweis nach EN 1995-1-1 nicht möglich (min f = 7.46 Hz < 8 Hz)";
  EXPECT_EQ(LineText(page, 5.8), row);
  const double one = 4.5 + NormalWidth(TextTables.Message[823]) + kIndexGap;
  ExpectAt(page, "1", one, 6.0);
  ExpectAt(page, "= 7.46 Hz < 8 Hz)",
           std::max(4.5 + NormalWidth(TextTables.Message[823] + " "),
                    one + ReportTextWidth(fonts.Index, "1") + kIndexClearance),
           5.8);
  ExpectAt(page, "Hinweise zur Schwingungsuntersuchung:", 2.0, 6.6);
  ExpectAt(page, "Für Systeme mit einer Eigenfrequenz von mehr als 8,0 Hz wird der Schwingungsnachweis", 2.0, 7.16);
  ExpectAt(page, " - die Massen der Nachbarfelder werden nicht berücksichtigt", 2.0, 7.16 + 0.4 * 6.4);
}

struct BoundaryCase {
  const char* name;
  float frequency, velocity, limit;
  int reportRow;     // message row of the report's verdict
  bool panelPasses;  // the result panel's verdict worked out by hand
};

class EcVerdictBoundary : public report_test::ResultSections, public ::testing::WithParamInterface<BoundaryCase> {};

// The report and the result panel judge the same records alike.
TEST_P(EcVerdictBoundary, ReportRowAgreesWithTheResultPanel) {
  const BoundaryCase& c = GetParam();
  SetChoice(1, Norm::Ec);
  SetSpanLengths({4000});
  VibrationResults.LongestSpan = 4000;
  VibrationResults.Frequency[1] = c.frequency;
  VibrationResults.SpanVelocity[1] = {1.0f, c.velocity, c.limit};
  VibrationResults.MinFrequency = c.frequency;
  VibrationResults.GoverningVelocity = {1.0f, c.velocity, c.limit};
  Begin();
  DrawVibrationSection();
  const auto& page = Finish().at(0);

  const std::string verdict = LineText(page, 5.4);
  const std::string& text = TextTables.Message[c.reportRow];
  EXPECT_EQ(verdict.substr(0, text.size()), text);
  const EnVerdictRow panelRow =
      DecideEnVerdict(VibrationResults.MinFrequency, VibrationResults.GoverningVelocity.Velocity,
                      VibrationResults.GoverningVelocity.Limit, VibrationResults.UnitLoadCheck);
  EXPECT_EQ(panelRow == EnVerdictRow::Met, c.panelPasses);
  EXPECT_EQ(c.reportRow == 824, c.panelPasses);

  // Each index the rule's gap after its letter.
  if (c.reportRow == 828) {
    EXPECT_EQ(verdict, text + platform::FormatFixed(c.frequency, 2) + " Hz < 8 Hz)");
    ExpectAt(page, "1", 4.5 + NormalWidth(TextTables.Message[823]) + kIndexGap, 5.6);
  } else if (c.reportRow == 824) {
    ExpectAt(page, "1", 4.5 + NormalWidth(TextTables.Message[820]) + kIndexGap, 5.6);
    ExpectLimitExponent(page, 4.5 + NormalWidth(TextTables.Message[822]), 5.4f);
  } else {
    ExpectLimitExponent(page, 4.5 + NormalWidth(TextTables.Message[821]), 5.4f);
  }
  // The table shows v and its limit from 8 Hz on, and no frequency that is
  // not a number.
  const bool shown = c.frequency >= 8.0f;
  EXPECT_EQ(TextsOnLine(page, 4.6).size(), shown ? 5u : std::isnan(c.frequency) ? 2u : 3u);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const BoundaryCase kBoundaryCases[] = {
    {"EightHertzVelocityAbove", 8.0f, 0.03f, 0.02f, 828, false},
    {"EightHertzVelocityBelow", 8.0f, 0.01f, 0.02f, 828, false},
    {"EightHertzVelocityEqual", 8.0f, 0.02f, 0.02f, 828, false},
    {"VelocityEqualToItsLimit", 9.0f, 0.02f, 0.02f, 824, true},
    {"VelocityBelow", 9.0f, 0.01f, 0.02f, 824, true},
    {"VelocityAbove", 9.0f, 0.03f, 0.02f, 826, false},
    {"FrequencyNotANumber", kNaN, 0.01f, 0.02f, 828, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, EcVerdictBoundary, ::testing::ValuesIn(kBoundaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vibration, NeinGivesOnlyTheNoteAfterItsFourLineCheck) {
  SetChoice(0, Norm::Ec);
  SetSpanLengths({4000});
  for (const float start : {23.9f, 24.0f}) {
    Begin(start);
    ReportState.LineStep = 0.5f;  // the check breaks from 22 + 4 x 0.5 = 24 cm
    DrawVibrationSection();
    const auto& pages = Finish();
    const bool broke = start == 24.0f;
    ASSERT_EQ(pages.size(), broke ? 2u : 1u);
    const auto& page = pages.back();
    const auto* note = FindText(page, "Der Schwingungsnachweis wurde nicht geführt!");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->underline);
    EXPECT_EQ(note->x, Px(2.0));
    EXPECT_EQ(note->y, PxDown(broke ? 3.0 : 23.9));
    EXPECT_FLOAT_EQ(ReportState.CursorY, broke ? 3.0f : 23.9f);
    EXPECT_EQ(page.texts.size(), broke ? 10u : 1u);  // on a new page behind its header
  }
}

TEST_F(Vibration, NothingInFireDesignOrWithoutANorm) {
  struct Case {
    int fireClass;
    int vibration;
    Norm norm;
  };
  for (const Case c : {Case{1, 1, Norm::Din}, Case{3, 0, Norm::Ec}, Case{0, 0, Norm::None}, Case{0, 1, Norm::None}}) {
    SetChoice(c.vibration, c.norm);
    ReportState.FireClassIndex = c.fireClass;
    Begin(10.0f);
    DrawVibrationSection();
    EXPECT_TRUE(Finish().at(0).texts.empty());
    EXPECT_FLOAT_EQ(ReportState.CursorY, 10.0f);
  }
}

using FireNote = report_test::ResultSections;

TEST_F(FireNote, ColdDesignHasNone) {
  Begin(10.0f);
  DrawFireDesignNote();
  EXPECT_TRUE(Finish().at(0).texts.empty());
  EXPECT_FLOAT_EQ(ReportState.CursorY, 10.0f);
}

TEST_F(FireNote, NamesTheFireClassAndUnderlinesItsFifthLine) {
  // The list as an element offers it.
  platform::ClearItems(kMainWindow, kFireClassCombo);
  for (const char* item : {"R-0", "R-30", "R-60", "R-90"}) platform::AddItem(kMainWindow, kFireClassCombo, item);
  platform::SetState(kMainWindow, kFireClassCombo, 3);
  ReportState.FireClassIndex = 3;
  Begin(10.0f);
  DrawFireDesignNote();
  const auto& page = Finish().at(0);
  ExpectAt(page, "HINWEIS ZUR BERECHNUNG:", 2.0, 10.0);
  EXPECT_TRUE(FindText(page, "HINWEIS ZUR BERECHNUNG:")->underline);
  ExpectAt(page, "Die Berechnung beinhaltet nur die Tragfähigkeitsnachweise für R-90 mit dem Restquerschnitt.", 4.5,
           10.8);
  ExpectAt(page, "Die Nachweise wurden nach der Methode mit reduziertem Querschnitt nach", 4.5, 11.2);
  ExpectAt(page, "EN 1995-1-2:2010-12, 4.2.2 geführt.", 4.5, 11.6);
  const std::string fifth = "Die Nachweise für R-0 (Kaltbemessung) mit dem Vollquerschnitt sind getrennt zu führen.";
  ExpectAt(page, fifth, 4.5, 12.0);
  EXPECT_TRUE(FindText(page, fifth)->underline);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 12.4f);
}

// Five spans with both cantilevers fill more than a page; whether or not a
// check breaks the page just before the end, the last page has one footer.
TEST_F(FireNote, EveryPageOfTheShortReportHasExactlyOneFooter) {
  platform::ClearItems(kMainWindow, kFireClassCombo);
  for (const char* item : {"R-0", "R-30", "R-60", "R-90"}) platform::AddItem(kMainWindow, kFireClassCombo, item);
  StaticSystem.SpanCount = 5;
  StaticSystem.Length = {1000, 4000, 4000, 4000, 4000, 4000, 1000};
  for (const int fireClass : {0, 3}) {
    platform::SetState(kMainWindow, kFireClassCombo, fireClass);
    SetChoice(1, Norm::Ec);
    test_support::ScriptedDialogs().Answer(report_test::RecordingPrinter(report_test::kPdfWidth, report_test::kPdfHeight));
    PrintReport();
    const auto& pages = platform::LastRecording().pages;
    ASSERT_GE(pages.size(), 2u);
    for (const auto& page : pages) EXPECT_EQ(report_test::CountOf(page, "Datei: Decke.kvt"), 1);
    EXPECT_EQ(FindText(pages.back(), "HINWEIS ZUR BERECHNUNG:") != nullptr, fireClass == 3);
  }
}

}  // namespace
