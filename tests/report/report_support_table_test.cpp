// The support resistance table and the finger-joint note, drawn from 5.0 cm
// on the recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/report_support_table.h"
#include "report_section_fixture.h"

namespace {

using namespace report_test;

class SupportTable : public ReportSection {
 protected:
  void SetUp() override {
    ReportSection::SetUp();
    ReportState.CursorY = 5.0f;
    SetOn(kNormEnOption, true);
    SetOn(kNormDinOption, false);
  }
  static void SetBeam(int spanItem, bool left, bool right) {
    platform::SetState(kMainWindow, kSpanCountCombo, spanItem);
    SetOn(kLeftCantileverCheck, left);
    SetOn(kRightCantileverCheck, right);
    StaticSystem.SpanCount = float(spanItem + 1);
  }
};

struct LettersCase {
  int spanItem;
  bool left, right;
  std::vector<std::string> letters;
};

class SupportLetters : public SupportTable, public ::testing::WithParamInterface<LettersCase> {};

TEST_P(SupportLetters, OneLinePerSupportOfTheSpans) {
  const LettersCase& c = GetParam();
  SetBeam(c.spanItem, c.left, c.right);
  DrawSupportResistances();
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "Stütze", Px(4.6), PxDown(5.4), kNormalHeight);
  // From 4.4 cm at 5.9 cm to 0.1 cm past the last head, past 16.0 cm.
  ASSERT_EQ(page.lines.size(), 1u);
  EXPECT_EQ(page.lines[0].x1, Px(4.4));
  EXPECT_NEAR(page.lines[0].x2, Px(14.9 + ReportTextWidth(ReportState.Fonts.Normal, "V    [kN]")), 1);
  EXPECT_GT(page.lines[0].x2, Px(16.0));
  EXPECT_EQ(page.lines[0].y1, PxDown(5.9));
  for (size_t k = 0; k < c.letters.size(); ++k) ExpectText(page, c.letters[k], Px(5.0), PxDown(6.2 + 0.4 * k), kNormalHeight);
  EXPECT_TRUE(TextsAt(page, PxDown(6.2 + 0.4 * c.letters.size())).empty());  // the note's empty line
  EXPECT_EQ(ReportState.LastSupportLetter, c.letters.back());
  // Table, one empty line and the two note lines.
  EXPECT_NEAR(ReportState.CursorY, 6.2 + 0.4 * (c.letters.size() + 3), 1e-4);
}

const LettersCase kLettersCases[] = {
    {0, true, false, {"a", "b"}},
    {0, false, true, {"a", "b"}},
    {4, false, false, {"a", "b", "c", "d", "e", "f"}},
    {2, false, true, {"a", "b", "c", "d"}},
};
INSTANTIATE_TEST_SUITE_P(Beams, SupportLetters, ::testing::ValuesIn(kLettersCases));

TEST_F(SupportTable, SingleSpanWithoutCantileversHasOnlyTheNoteAndKeepsTheLetter) {
  SetBeam(0, false, false);
  ReportState.LastSupportLetter = "e";
  DrawSupportResistances();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(FindText(page, "Stütze"), nullptr);
  ExpectText(page, TextTables.Message[679], Px(4.5), PxDown(5.4), kSmallHeight);
  EXPECT_TRUE(page.lines.empty());
  EXPECT_EQ(ReportState.LastSupportLetter, "e");
  EXPECT_NEAR(ReportState.CursorY, 6.2, 1e-4);
}

TEST_F(SupportTable, ResistancesInKilonewtonMetresAndKilonewtons) {
  SetBeam(1, false, false);
  BeamModel.ReportResistance = {150000000, -45678901, 56789, 38123456, -100000000, 999999, 1, -5000, 4994};
  DrawSupportResistances();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(TextsAt(page, PxDown(6.2)), (std::vector<std::string>{"a", "150.00", "-45.68", "56.79"}));
  EXPECT_EQ(TextsAt(page, PxDown(6.6)), (std::vector<std::string>{"b", "38.12", "-100.00", "1000.00"}));
  EXPECT_EQ(TextsAt(page, PxDown(7.0)), (std::vector<std::string>{"c", "0.00", "-0.01", "4.99"}));
}

TEST_F(SupportTable, FireDesignHeadsHaveSixBlanksAndTheFireIndex) {
  SetBeam(1, false, false);
  ReportState.FireClassIndex = 3;
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  DrawSupportResistances();
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "+M      [kNm]", Px(9.5), PxDown(5.4), kNormalHeight);
  ExpectText(page, "-M      [kNm]", Px(12.0), PxDown(5.4), kNormalHeight);
  ExpectText(page, "V      [kN]", Px(14.8), PxDown(5.4), kNormalHeight);
  EXPECT_EQ(TextsAt(page, PxDown(5.6)), (std::vector<std::string>{"fi,Rk", "fi,Rk", "fi,Rk"}));
  std::vector<int> xs;
  for (const platform::RecordedText& shown : page.texts)
    if (shown.y == PxDown(5.6)) xs.push_back(shown.x);
  EXPECT_EQ(xs, (std::vector<int>{Px(9.55 + Width(normal, "+M")), Px(12.05 + Width(normal, "-M")),
                                  Px(14.85 + Width(normal, "V"))}));
}

// A language, or the German notes with their first rows lengthened.
class FingerJointNote : public SupportTable, public ::testing::WithParamInterface<int> {};
constexpr int kLengthenedRows = 0;

// Each note's second line starts under the text after "ANMERKUNG: ". A
// note with a row that would pass the header rule from its place moves left
// as a whole, by the least that ends that row at the rule, its second line
// still under the text after the note's word. No language's row passes the
// rule at the PDF printer's resolution: the last case lengthens the first
// row of each note (German) until it does.
TEST_P(FingerJointNote, SecondLineIndentedByTheNoteWordInEveryLanguage) {
  const int language = GetParam() == kLengthenedRows ? 1 : GetParam();
  TextTables.Language = language;
  CopyLanguageColumn(language);
  if (GetParam() == kLengthenedRows) {
    for (std::size_t row : {677u, 679u})
      while (4.5 + Width(ReportState.Fonts.Small, TextTables.Message[row]) <= 19.4) TextTables.Message[row] += " x";
  }
  SetBeam(0, false, false);
  const double indent = 0.8 * Width(ReportState.Fonts.Normal, TextTables.Message[676]);
  for (bool din : {true, false}) {
    SetOn(kNormDinOption, din);
    SetOn(kNormEnOption, !din);
    DrawSupportResistances();
  }
  const platform::RecordedPage& page = Page1();
  // How far left the note of rows `row` and `row` + 1 stands.
  const auto moved = [&](int row) {
    const auto width = [&](int r) { return Width(ReportState.Fonts.Small, TextTables.Message[std::size_t(r)]); };
    return std::max({0.0, 4.5 + width(row) - 19.3, 4.5 + indent + width(row + 1) - 19.3});
  };
  ExpectText(page, TextTables.Message[677], Px(4.5 - moved(677)), PxDown(5.4), kSmallHeight);
  ExpectText(page, TextTables.Message[678], Px(4.5 + indent - moved(677)), PxDown(5.8), kSmallHeight);
  ExpectText(page, TextTables.Message[679], Px(4.5 - moved(679)), PxDown(6.6), kSmallHeight);
  ExpectText(page, TextTables.Message[680], Px(4.5 + indent - moved(679)), PxDown(7.0), kSmallHeight);
  if (GetParam() == kLengthenedRows) {
    EXPECT_GT(moved(677), 0.0) << "the case no longer moves the first note";
    EXPECT_GT(moved(679), 0.0) << "the case no longer moves the second note";
  }
  EXPECT_NE(TextTables.Message[677].find("3.2.1.4"), std::string::npos);
  EXPECT_NE(TextTables.Message[679].find("2.1.2.1"), std::string::npos);
}
INSTANTIATE_TEST_SUITE_P(Languages, FingerJointNote, ::testing::Values(1, 2, 3, 4, kLengthenedRows));

TEST_F(SupportTable, NeitherNormOptionDrawsNoNote) {
  SetBeam(0, false, false);
  SetOn(kNormEnOption, false);
  DrawSupportResistances();
  for (const platform::RecordedText& shown : Page1().texts) ADD_FAILURE() << shown.text;
  EXPECT_NEAR(ReportState.CursorY, 5.4, 1e-4);
}

}  // namespace
