// A note's rows stay as they are where they end within the header rule;
// where a row would pass it, the whole note moves left by the least that
// ends that row there, as far as the headings' left edge, so that its rows
// keep their hanging indent; the words of a row too long even for that
// begin the row below, and those of the last row lines of their own, every
// word kept in its order.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/printing.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "report/page_room.h"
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
// On the page: the headings begin at 2 cm, the header rule ends at 19.3 cm.
constexpr double kHeadingsX = 2.0;
constexpr double kRuleEnd = 19.3;

TEST_P(NoteLines, RowsKeepTheirWordsWithinTheRule) {
  const NoteCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(report_test::BeginRecordedReport());
  const platform::FontHandle font = ReportState.Fonts.Small;
  const std::vector<NoteLine> lines = ::NoteLines(font, kFirstX, kNextX, c.rows);
  if (c.rowsKept == c.rows.size()) {
    EXPECT_EQ(lines.size(), c.rows.size());
  } else {
    EXPECT_GE(lines.size(), c.rows.size());
    EXPECT_NE(lines[c.rowsKept].text, c.rows[c.rowsKept]) << "a row past the rule stands as it was";
  }
  std::string all, shown;
  for (const std::string& row : c.rows) all += row + " ";
  const double firstX = lines[0].x;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The first row at its place or moved left, the others indented under
    // it as they were, none left of the headings nor past the rule.
    EXPECT_LE(firstX, kFirstX);
    if (i > 0) {
      EXPECT_NEAR(lines[i].x - firstX, kNextX - kFirstX, 1e-9) << "the hanging indent is lost: " << lines[i].text;
    }
    EXPECT_GE(lines[i].x, kHeadingsX);
    EXPECT_LE(lines[i].x + ReportTextWidth(font, lines[i].text), kRuleEnd + 1e-9) << lines[i].text;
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

// The longest rows of numbered words that end within the rule from the
// headings' left edge pass it from their places: the note moves left by the
// least that ends the row needing most at the rule, the other row keeping
// its indent under the first, whichever row it is.
TEST_F(NoteLines, ANoteWhoseRowWouldPassTheRuleMovesLeftTheLeastAsAWhole) {
  ASSERT_NO_FATAL_FAILURE(report_test::BeginRecordedReport());
  const platform::FontHandle font = ReportState.Fonts.Small;
  int n = 1;
  while (kNextX - kFirstX + kHeadingsX + ReportTextWidth(font, NumberedWords(n + 1)) <= kRuleEnd) ++n;
  const std::string row = NumberedWords(n);
  struct Moved {
    std::vector<std::string> rows;
    double rowX;  // where the long row starts, relative to its place
    std::size_t longRow;
  };
  for (const Moved& c : {Moved{{row, "Ende."}, kFirstX, 0}, Moved{{"ANMERKUNG: w1", row}, kNextX, 1}}) {
    ASSERT_GT(c.rowX + ReportTextWidth(font, row), kRuleEnd);
    const std::vector<NoteLine> lines = ::NoteLines(font, kFirstX, kNextX, c.rows);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, c.rows[0]);
    EXPECT_EQ(lines[1].text, c.rows[1]);
    EXPECT_NEAR(lines[c.longRow].x + ReportTextWidth(font, row), kRuleEnd, 1e-9);
    EXPECT_NEAR(lines[1].x - lines[0].x, kNextX - kFirstX, 1e-9);
    EXPECT_GE(lines[0].x, kHeadingsX);
  }
}

// A row that would need the note to stand left of the headings to keep its
// line (it would end within the rule from 1 cm, not from 2 cm) breaks
// instead: no row of the note stands left of 2 cm.
TEST_F(NoteLines, NoRowStandsLeftOfTheHeadings) {
  ASSERT_NO_FATAL_FAILURE(report_test::BeginRecordedReport());
  const platform::FontHandle font = ReportState.Fonts.Small;
  int n = 1;
  while (1.0 + ReportTextWidth(font, NumberedWords(n + 1)) <= kRuleEnd) ++n;
  const std::string row = NumberedWords(n);
  ASSERT_GT(kHeadingsX + ReportTextWidth(font, row), kRuleEnd) << "the row would keep its line from 2 cm";
  const std::vector<NoteLine> lines = ::NoteLines(font, kFirstX, kNextX, {row, "Ende."});
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].text, row) << "the row kept its line";
  for (const NoteLine& line : lines) {
    EXPECT_GE(line.x, kHeadingsX) << line.text;
    EXPECT_LE(line.x + ReportTextWidth(font, line.text), kRuleEnd + 1e-9) << line.text;
  }
  EXPECT_EQ(lines[0].x, kFirstX);
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteLines, ::testing::ValuesIn(kNoteCases),
                         [](const ::testing::TestParamInfo<NoteCase>& info) { return std::string(info.param.name); });

}  // namespace
