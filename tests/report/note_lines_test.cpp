// A note's rows stay as they are where they end within the header rule; a
// row that would pass it moves left to end there, as far as the headings'
// left edge; the words of a row too long even for that begin the row below,
// and those of the last row lines of their own, every word kept in its
// order.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printing.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "report/report_text_fit.h"
#include "report_fixture.h"

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Numbered words, "w1 w2 ... wn".
std::string NumberedWords(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += (i > 1 ? " w" : "w") + std::to_string(i);
  return text;
}

struct NoteCase {
  const char* name;
  std::vector<std::string> rows;
  std::size_t rowsKept;  // the first rows, which stand unchanged
};

void PrintTo(const NoteCase& c, std::ostream* out) { *out << c.name; }

class NoteLines : public ::testing::TestWithParam<NoteCase> {
 protected:
  void TearDown() override { platform::EndPrintJob(); }
};

constexpr double kFirstX = 4.5;
constexpr double kNextX = 6.0;

TEST_P(NoteLines, RowsKeepTheirWordsWithinTheRule) {
  const NoteCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(report_test::BeginRecordedReport());
  const platform::FontHandle font = ReportState.Fonts.Small;
  const std::vector<NoteLine> lines = NoteLinesWithinRule(font, kFirstX, kNextX, c.rows);
  if (c.rowsKept == c.rows.size()) {
    EXPECT_EQ(lines.size(), c.rows.size());
  } else {
    EXPECT_GE(lines.size(), c.rows.size());
    EXPECT_NE(lines[c.rowsKept].text, c.rows[c.rowsKept]) << "a row past the rule stands as it was";
  }
  std::string all, shown;
  for (const std::string& row : c.rows) all += row + " ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // At its place, or moved left to end at the rule.
    const double place = i == 0 ? kFirstX : kNextX;
    EXPECT_LE(lines[i].x, place);
    EXPECT_GE(lines[i].x, kNoteLeftEdge);
    if (lines[i].x < place) {
      EXPECT_NEAR(lines[i].x + ReportTextWidth(font, lines[i].text), HeaderRuleEnd(), 1e-9);
    }
    EXPECT_LE(lines[i].x + ReportTextWidth(font, lines[i].text), HeaderRuleEnd()) << lines[i].text;
    if (i < c.rowsKept) {
      EXPECT_EQ(lines[i].text, c.rows[i]);
    }
    shown += lines[i].text + " ";
  }
  EXPECT_EQ(Words(shown), Words(all)) << "a word lost or moved out of its order";
}

// A line from 2 cm in the report's Small font holds fewer than 50 of these
// words.
const NoteCase kNoteCases[] = {
    {"RowsThatFit", {"ANMERKUNG: w1 w2", "w3 w4."}, 2},
    {"FirstRowTooLong", {NumberedWords(50), "Ende."}, 0},
    {"LastRowTooLong", {"ANMERKUNG: w1", NumberedWords(60)}, 1},
    {"EveryRowTooLong", {NumberedWords(50), NumberedWords(50)}, 0},
};

// The longest row of numbered words that ends within the rule from the
// headings' left edge passes it from 4.5 cm: it moves left to end at the
// rule, on its own line, and the row below keeps its place.
TEST_F(NoteLines, ARowThatWouldPassTheRuleMovesLeftTheLeast) {
  ASSERT_NO_FATAL_FAILURE(report_test::BeginRecordedReport());
  const platform::FontHandle font = ReportState.Fonts.Small;
  int n = 1;
  while (kNoteLeftEdge + ReportTextWidth(font, NumberedWords(n + 1)) <= HeaderRuleEnd()) ++n;
  const std::string row = NumberedWords(n);
  ASSERT_GT(kFirstX + ReportTextWidth(font, row), HeaderRuleEnd());
  const std::vector<NoteLine> lines = NoteLinesWithinRule(font, kFirstX, kNextX, {row, "Ende."});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, row);
  EXPECT_NEAR(lines[0].x + ReportTextWidth(font, row), HeaderRuleEnd(), 1e-9);
  EXPECT_GE(lines[0].x, kNoteLeftEdge);
  EXPECT_EQ(lines[1].x, kNextX);
  EXPECT_EQ(lines[1].text, "Ende.");
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteLines, ::testing::ValuesIn(kNoteCases),
                         [](const ::testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

}  // namespace
