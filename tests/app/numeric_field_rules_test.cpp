#include "app/numeric_field_rules.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PointCase {
  const char* why;
  FieldText before;
  FieldText after;
};

const PointCase kPointCases[] = {
    {"a typed comma becomes a point", {"1,", 2}, {"1.", 2}},
    {"a second point typed at the end goes", {"1.5.", 4}, {"1.5", 3}},
    {"a point typed beside the first goes", {"1..5", 2}, {"1.5", 1}},
    {"a point typed in front of the number goes", {".1.5", 1}, {"1.5", 0}},
    {"a comma typed after a point goes", {"1.5,", 4}, {"1.5", 3}},
    {"a pasted comma becomes a point", {"1,5", 3}, {"1.5", 3}},
    {"a written text keeps its first separator", {"1,5,3", 0}, {"1.53", 0}},
    {"the caret follows the characters it stood after", {"1,5,3", 5}, {"1.53", 4}},
    {"a point that was not just typed keeps its place", {"1.2.3", 1}, {"1.23", 1}},
    {"a number with one point is left alone", {"12.5", 2}, {"12.5", 2}},
    {"an empty text is left alone", {"", 0}, {"", 0}},
    {"the caret counts characters, not bytes", {"\xC3\xA4,5", 2}, {"\xC3\xA4.5", 2}},
};

void PrintTo(const PointCase& c, std::ostream* out) { *out << c.why; }

class DecimalPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(DecimalPointTest, MendsTheTextAndKeepsTheCaretInPlace) {
  const PointCase& c = GetParam();
  const FieldText mended = WithOneDecimalPoint(c.before);
  EXPECT_EQ(mended.text, c.after.text) << c.why;
  EXPECT_EQ(mended.caret, c.after.caret) << c.why;
  // The handler sees its own rewrite again: that pass must change nothing.
  const FieldText again = WithOneDecimalPoint(mended);
  EXPECT_EQ(again.text, mended.text) << c.why;
  EXPECT_EQ(again.caret, mended.caret) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, DecimalPointTest, ::testing::ValuesIn(kPointCases));

TEST(LeadingZeroTest, OnlyALeadingPointGainsAZero) {
  const FieldText mended = WithLeadingZero({".8", 2});
  EXPECT_EQ(mended.text, "0.8");
  EXPECT_EQ(mended.caret, 2);
  EXPECT_EQ(WithLeadingZero({"0.8", 1}).text, "0.8");
  EXPECT_EQ(WithLeadingZero({"", 0}).text, "");
}

}  // namespace
