// Formula lines: every index at its measured letter plus the rule's gap, at
// the line's y plus its own offset; a text after an index that would touch
// it moves right just far enough, and what stands behind it keeps clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/recording.h"
#include "report/formula_line.h"
#include "report/report_fonts.h"
#include "report/report_state.h"
#include "report_fixture.h"

namespace {

using report_test::FindText;

// Width of a text in cm at the 100 px per cm of the fixture.
double Width(platform::FontHandle font, const std::string& text) { return platform::TextWidthIn(font, text) / 100.0; }

class FormulaLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportState.UnitX = 100;
    ReportState.UnitY = 100;
    MakeReportFonts();
    ASSERT_TRUE(platform::StartDrawingRecording(2100, 2970));
  }
  void TearDown() override { platform::StopDrawing(); }

  static const platform::RecordedPage& Page() { return platform::LastRecording().pages.at(0); }
  // x of a drawn text in cm; NaN when it is not drawn.
  static double XOf(const std::string& text) {
    const platform::RecordedText* shown = FindText(Page(), text);
    return shown ? shown->x / 100.0 : std::nan("");
  }
};

TEST_F(FormulaLine, IndicesExponentsAndGreekLettersStandAfterTheirLetters) {
  const ReportFontsRecord& f = ReportState.Fonts;
  DrawFormulaTexts(10.0, {{f.Normal, 2.0, "M    = 12.30 kNm", {{f.Index, "Rk", 1}}},
                          {f.Symbol, 8.0, "g", {{f.Index, "M", 1}}},
                          {f.Normal, 12.0, "EI", {Exponent("2", 2)}},
                          {f.Normal, 14.0, "N/mm", {{f.IndexSmall, "ef", 1, -0.15}}}});

  struct Expected {
    const char* text;
    double x;  // cm
    int y;
    int pixelHeight;
    const char* face;
  };
  const Expected expected[] = {
      {"M    = 12.30 kNm", 2.0, 1000, 33, "Tahoma"},
      {"Rk", 2.0 + Width(f.Normal, "M") + 0.05, 1020, 21, "Tahoma"},  // 16 points
      {"g", 8.0, 1000, 33, "Symbol"},
      {"M", 8.0 + Width(f.Symbol, "g") + 0.05, 1020, 21, "Tahoma"},
      {"2", 12.0 + Width(f.Normal, "EI") + 0.05, 990, 21, "Tahoma"},
      {"ef", 14.0 + Width(f.Normal, "N") + 0.05, 985, 17, "Tahoma"},  // 13 points, at 10 - 0.15 cm
  };
  for (const Expected& e : expected) {
    const platform::RecordedText* shown = FindText(Page(), e.text);
    ASSERT_NE(shown, nullptr) << e.text;
    EXPECT_EQ(shown->x, int(std::nearbyint(e.x * 100))) << e.text;
    EXPECT_EQ(shown->y, e.y) << e.text;
    EXPECT_EQ(shown->pixelHeight, e.pixelHeight) << e.text;
    EXPECT_EQ(shown->face, e.face) << e.text;
  }
  // The measured letters push the indices right: wider than nothing.
  EXPECT_GT(FindText(Page(), "Rk")->x, 205);
}

// Where the parts of a line stand, cm, worked out from the widths of its
// texts: `expected` gives each drawn text with its x.
struct LineCase {
  const char* name;
  std::function<std::vector<FormulaText>()> line;
  std::function<std::vector<std::pair<std::string, double>>()> expected;
};

class FormulaLineCases : public FormulaLine, public ::testing::WithParamInterface<LineCase> {};

// At 100 px per cm the least room after an index is 2 px; the rounding of
// each text's x to a pixel may take one of them.
TEST_P(FormulaLineCases, TextsStandWhereTheRulePutsThem) {
  const std::vector<FormulaText> line = GetParam().line();
  const double measured = FormulaTextsEnd(line);
  EXPECT_TRUE(Page().texts.empty()) << "measuring draws nothing";
  const double end = DrawFormulaTexts(10.0, line);
  EXPECT_DOUBLE_EQ(end, measured);
  for (const auto& [text, x] : GetParam().expected()) EXPECT_NEAR(XOf(text), x, 0.01) << '"' << text << '"';
}

const ReportFontsRecord& Fonts() { return ReportState.Fonts; }

const LineCase kLineCases[] = {
    // "0,mean" is wider than the run of two blanks left for it: the text
    // breaks at "=", which stands the least room after the index.
    {"WideIndexBreaksTheText",
     [] { return std::vector<FormulaText>{{Fonts().Normal, 2.0, "E  = 1 N/mm", {{Fonts().Index, "0,mean", 1}}}}; },
     [] {
       const double indexEnd = 2.0 + Width(Fonts().Normal, "E") + kIndexGap + Width(Fonts().Index, "0,mean");
       return std::vector<std::pair<std::string, double>>{
           {"E  ", 2.0},
           {"0,mean", indexEnd - Width(Fonts().Index, "0,mean")},
           {"= 1 N/mm", indexEnd + kIndexClearance}};
     }},
    // "R" fits in its run of eight blanks: the text stays whole.
    {"NarrowIndexLeavesTheTextWhole",
     [] { return std::vector<FormulaText>{{Fonts().Normal, 2.0, "E        = 2 N/mm", {{Fonts().Index, "R", 1}}}}; },
     [] {
       return std::vector<std::pair<std::string, double>>{{"E        = 2 N/mm", 2.0},
                                                          {"R", 2.0 + Width(Fonts().Normal, "E") + kIndexGap}};
     }},
    // The letter of the second index stands behind the break the first one
    // made: its index keeps the rule's gap after the letter where it is
    // drawn.
    {"LaterLetterMovedByABreakCarriesItsIndex",
     [] {
       return std::vector<FormulaText>{
           {Fonts().Normal, 2.0, "E  * S    = 3", {{Fonts().Index, "0,mean", 1}, {Fonts().Index, "k", 6}}}};
     },
     [] {
       const double breakX = 2.0 + Width(Fonts().Normal, "E") + kIndexGap + Width(Fonts().Index, "0,mean") +
                             kIndexClearance;
       return std::vector<std::pair<std::string, double>>{
           {"* S    = 3", breakX}, {"k", breakX + Width(Fonts().Normal, "* S") + kIndexGap}};
     }},
    // An index and an exponent on one letter, the wide index first: what
    // follows keeps its room from the wider of the two.
    {"RoomAfterTheWidestIndexOfALetter",
     [] {
       return std::vector<FormulaText>{
           {Fonts().Normal, 2.0, "l  )) = 0.50", {{Fonts().Index, "ef", 1}, Exponent("2", 1)}}};
     },
     [] {
       const double letterEnd = 2.0 + Width(Fonts().Normal, "l");
       return std::vector<std::pair<std::string, double>>{
           {"ef", letterEnd + kIndexGap},
           {"2", letterEnd + kIndexGap},
           {")) = 0.50", letterEnd + kIndexGap + Width(Fonts().Index, "ef") + kIndexClearance}};
     }},
    // A text of its own after an index keeps the same room from it.
    {"TextOfItsOwnClearOfTheIndexBeforeIt",
     [] {
       return std::vector<FormulaText>{{Fonts().Symbol, 2.0, "t", {{Fonts().Index, "F,k", 1}}},
                                       {Fonts().Normal, 2.1, "< f", {}}};
     },
     [] {
       return std::vector<std::pair<std::string, double>>{
           {"< f", 2.0 + Width(Fonts().Symbol, "t") + kIndexGap + Width(Fonts().Index, "F,k") + kIndexClearance}};
     }},
    // "B" stood 0.05 cm, less than a blank, after the text; the index's
    // break moves the text's end right, and "B" with it.
    {"TextCloseBehindAMovedTextMovesWithIt",
     [] {
       return std::vector<FormulaText>{{Fonts().Normal, 2.0, "E  = 1 N/mm", {{Fonts().Index, "0,mean", 1}}},
                                       {Fonts().Normal, 2.0 + Width(Fonts().Normal, "E  = 1 N/mm") + 0.05, "B", {}}};
     },
     [] {
       const double rest = 2.0 + Width(Fonts().Normal, "E") + kIndexGap + Width(Fonts().Index, "0,mean") +
                           kIndexClearance;
       return std::vector<std::pair<std::string, double>>{{"= 1 N/mm", rest},
                                                          {"B", rest + Width(Fonts().Normal, "= 1 N/mm") + 0.05}};
     }},
    // "B" stood 0.3 cm after it: it moves only to keep a blank's room after
    // the moved end; "C" further right stays at its x.
    {"TextFurtherBehindKeepsABlankFromTheMovedText",
     [] {
       const double end = 2.0 + Width(Fonts().Normal, "E  = 1 N/mm");
       return std::vector<FormulaText>{{Fonts().Normal, 2.0, "E  = 1 N/mm", {{Fonts().Index, "0,mean", 1}}},
                                       {Fonts().Normal, end + 0.3, "B", {}},
                                       {Fonts().Normal, 6.0, "C", {}}};
     },
     [] {
       const double movedEnd = 2.0 + Width(Fonts().Normal, "E") + kIndexGap + Width(Fonts().Index, "0,mean") +
                               kIndexClearance + Width(Fonts().Normal, "= 1 N/mm");
       return std::vector<std::pair<std::string, double>>{{"B", movedEnd + Width(Fonts().Normal, " ")},
                                                          {"C", 6.0}};
     }},
    // "B" stood 0.05 cm after the text's end with two blanks before it: its
    // room is counted from its letter, so the letter moves along with the
    // moved text and keeps those 0.05 cm.
    {"TextWithLeadingBlanksKeepsTheRoomOfItsFirstLetter",
     [] {
       const double end = 2.0 + Width(Fonts().Normal, "E  = 1 N/mm");
       return std::vector<FormulaText>{{Fonts().Normal, 2.0, "E  = 1 N/mm", {{Fonts().Index, "0,mean", 1}}},
                                       {Fonts().Normal, end + 0.05 - Width(Fonts().Normal, "  "), "  B", {}}};
     },
     [] {
       const double movedEnd = 2.0 + Width(Fonts().Normal, "E") + kIndexGap + Width(Fonts().Index, "0,mean") +
                               kIndexClearance + Width(Fonts().Normal, "= 1 N/mm");
       return std::vector<std::pair<std::string, double>>{
           {"  B", movedEnd + 0.05 - Width(Fonts().Normal, "  ")}};
     }},
    // "< f" moves clear of the index before it; "E" behind it goes along,
    // and so does the text that follows the line, and "B" behind that.
    {"TextsBehindAMovedTextOfItsOwnGoAlong",
     [] {
       const double e = 2.1 + Width(Fonts().Normal, "< f") + 0.05;
       const double n = e + Width(Fonts().Normal, "E");
       return std::vector<FormulaText>{{Fonts().Symbol, 2.0, "t", {{Fonts().Index, "F,k", 1}}},
                                       {Fonts().Normal, 2.1, "< f", {}},
                                       {Fonts().Normal, e, "E", {}},
                                       TextAfterLine(Fonts().Normal, 0, " N"),
                                       {Fonts().Normal, n + Width(Fonts().Normal, " N") + 0.05, "B", {}}};
     },
     [] {
       const double lessThan =
           2.0 + Width(Fonts().Symbol, "t") + kIndexGap + Width(Fonts().Index, "F,k") + kIndexClearance;
       const double e = lessThan + Width(Fonts().Normal, "< f") + 0.05;
       const double n = e + Width(Fonts().Normal, "E");
       return std::vector<std::pair<std::string, double>>{
           {"< f", lessThan}, {"E", e}, {" N", n}, {"B", n + Width(Fonts().Normal, " N") + 0.05}};
     }},
    // A text of its own that would run into the text before it stands the
    // least room after its last letter, as after an index.
    {"OverlappingTextStandsClearOfTheTextBeforeIt",
     [] {
       return std::vector<FormulaText>{{Fonts().Normal, 2.0, "AB  ", {}},
                                       {Fonts().Normal, 2.0 + Width(Fonts().Normal, "A"), "C", {}}};
     },
     [] {
       return std::vector<std::pair<std::string, double>>{
           {"C", 2.0 + Width(Fonts().Normal, "AB") + kIndexClearance}};
     }},
    // A text that follows the line stands its room after the index that
    // ends it; the next one right after it, and its index by the rule.
    {"TextsFollowTheLine",
     [] {
       return std::vector<FormulaText>{{Fonts().Heading, 2.0, "mit k", {{Fonts().Index, "def", 5}}},
                                       TextAfterLine(Fonts().Heading, kIndexGap, " = 0.6:"),
                                       TextAfterLine(Fonts().Symbol, 0, "y ", {{Fonts().Index, "2", 1}})};
     },
     [] {
       const double defEnd = 2.0 + Width(Fonts().Heading, "mit k") + kIndexGap + Width(Fonts().Index, "def");
       const double equals = defEnd + kIndexGap;
       const double psi = equals + Width(Fonts().Heading, " = 0.6:");
       return std::vector<std::pair<std::string, double>>{
           {" = 0.6:", equals}, {"y ", psi}, {"2", psi + Width(Fonts().Symbol, "y") + kIndexGap}};
     }},
    // "Rk" reaches past "M", and "= 5" follows the line after it: nothing
    // has moved, so "kNm", 0.05 cm after "= 5", stays at its x.
    {"TextAfterAnIndexThatEndsTheLineHasNotMoved",
     [] {
       const double equals =
           2.0 + Width(Fonts().Normal, "M") + kIndexGap + Width(Fonts().Index, "Rk") + kIndexGap;
       return std::vector<FormulaText>{{Fonts().Normal, 2.0, "M", {{Fonts().Index, "Rk", 1}}},
                                       TextAfterLine(Fonts().Normal, kIndexGap, "= 5"),
                                       {Fonts().Normal, equals + Width(Fonts().Normal, "= 5") + 0.05, "kNm", {}}};
     },
     [] {
       const double equals =
           2.0 + Width(Fonts().Normal, "M") + kIndexGap + Width(Fonts().Index, "Rk") + kIndexGap;
       return std::vector<std::pair<std::string, double>>{
           {"= 5", equals}, {"kNm", equals + Width(Fonts().Normal, "= 5") + 0.05}};
     }},
    // An exponent in pieces is a line of its own: the smaller index after
    // its letter by the rule, the Greek letter clear of what stands before
    // it, and what follows the exponent clear of its end.
    {"ExponentInPieces",
     [] {
       const ReportFontsRecord& f = Fonts();
       return std::vector<FormulaText>{
           {f.Normal, 2.0, "b  )",
            {IndexInPieces({{f.Index, 0, "(f  ·", {{f.IndexSmall, "1", 2, 0.145}}},
                            TextAfterLine(f.SymbolIndex, kIndexClearance, "z"), TextAfterLine(f.Index, 0, " - 1)")},
                           1, -0.15)}}};
     },
     [] {
       const ReportFontsRecord& f = Fonts();
       const double first = 2.0 + Width(f.Normal, "b") + kIndexGap;
       const double one = first + Width(f.Index, "(f") + kIndexGap;
       const double dot = std::max(first + Width(f.Index, "(f  "), one + Width(f.IndexSmall, "1") + kIndexClearance);
       const double zeta = dot + Width(f.Index, "·") + kIndexClearance;
       const double rest = zeta + Width(f.SymbolIndex, "z");
       return std::vector<std::pair<std::string, double>>{{"1", one},
                                                          {"z", zeta},
                                                          {" - 1)", rest},
                                                          {")", rest + Width(f.Index, " - 1)") + kIndexClearance}};
     }},
    // An index in pieces whose first piece follows the line stands where
    // the index does, not at the page's edge.
    {"IndexInPiecesThatStartsFollowingTheLine",
     [] {
       const ReportFontsRecord& f = Fonts();
       return std::vector<FormulaText>{
           {f.Normal, 2.0, "b  )", {IndexInPieces({TextAfterLine(f.Index, 0.1, "x")}, 1, -0.15)}}};
     },
     [] {
       const double x = 2.0 + Width(Fonts().Normal, "b") + kIndexGap + 0.1;
       return std::vector<std::pair<std::string, double>>{
           {"x", x},
           {")", std::max(2.0 + Width(Fonts().Normal, "b  "), x + Width(Fonts().Index, "x") + kIndexClearance)}};
     }},
};

INSTANTIATE_TEST_SUITE_P(Lines, FormulaLineCases, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
