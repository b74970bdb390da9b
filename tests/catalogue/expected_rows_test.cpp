// The checks of the expected-value tables: a row that differs is named with
// the column and both values, or the member and both values, and a fault
// that changes every row reports the first few rows and how many differ,
// not thousands of messages. Records are listed member by member as the
// tables hold them.
#include "catalogue/expected_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "support/record_fields.h"

namespace {

constexpr std::array<const char*, 3> kColumns = {"type code", "EI_ef", "model"};

TEST(ExpectedRows, ADifferingRowNamesItsFirstDifferingColumnAndBothValues) {
  struct Case {
    const char* name;
    const char* expected;
    const char* made;
    const char* difference;
  };
  const Case cases[] = {
      {"alike", "A 150\t2.5e+11\tc0ef", "A 150\t2.5e+11\tc0ef", ""},
      {"a value", "A 150\t2.5e+11\tc0ef", "A 150\t2.5e+11\t34d3", "A 150: model c0ef expected, 34d3 made"},
      {"two values, the first named", "A 150\t2.5e+11\tc0ef", "A 150\t2.6e+11\t34d3",
       "A 150: EI_ef 2.5e+11 expected, 2.6e+11 made"},
      {"a column short", "A 150\t2.5e+11\tc0ef", "A 150\t2.5e+11", "A 150: model c0ef expected, (no column) made"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(catalogue_test::FirstColumnDifference(c.expected, c.made, kColumns), c.difference);
  }
}

TEST(ExpectedRows, OnlyTheFirstFewDifferingRowsAreShownAndAllAreCounted) {
  catalogue_test::ExpectedRows rows(kColumns);
  rows.Check("A 150\t1\tc0ef", "A 150\t1\tc0ef");
  EXPECT_TRUE(rows.Agree());
  for (int height : {170, 190, 210, 230, 250}) {
    const std::string code = "A " + std::to_string(height);
    rows.Check(code + "\t1\tc0ef", code + "\t1\t34d3", " after B");
  }
  const ::testing::AssertionResult agree = rows.Agree();
  EXPECT_FALSE(agree);
  EXPECT_EQ(std::string(agree.message()),
            "A 170: model c0ef expected, 34d3 made after B\n"
            "A 190: model c0ef expected, 34d3 made after B\n"
            "A 210: model c0ef expected, 34d3 made after B\n"
            "5 of 6 rows differ, the first 3 shown");
}

TEST(ExpectedRows, AFewDifferingRowsAreAllShown) {
  catalogue_test::ExpectedRows rows(kColumns);
  rows.Check("A 150\t1\tc0ef", "A 150\t2\tc0ef");
  rows.Check("A 170\t1\tc0ef", "A 170\t1\tc0ef");
  EXPECT_EQ(std::string(rows.Agree().message()), "A 150: EI_ef 1 expected, 2 made\n1 of 2 rows differ");
}

struct Inner {
  std::int32_t count = 0;
  float width = 0;
};

struct Sample {
  std::uint8_t flag = 0;
  float value = 0;
  std::array<std::array<float, 2>, 2> grid{};
  Inner inner;
  std::string text;
};

const test_support::RecordFields<Inner>& InnerFields() {
  static const auto fields = test_support::RecordFields<Inner>("Inner")
                                 .Add(&Inner::count, "count")
                                 .Add(&Inner::width, "width");
  return fields;
}

const test_support::RecordFields<Sample>& SampleFields() {
  static const auto fields = test_support::RecordFields<Sample>("Sample")
                                 .Add(&Sample::flag, "flag")
                                 .Add(&Sample::value, "value")
                                 .Add(&Sample::grid, "grid")
                                 .Add(&Sample::inner, "inner", InnerFields())
                                 .Add(&Sample::text, "text");
  return fields;
}

std::string Shown(const test_support::record_fields::Listing& listing) {
  std::string shown;
  for (const auto& member : listing) {
    shown += std::string(member.record) + "." + member.member + "=" + member.value + " ";
  }
  return shown;
}

// Each element on its own, a float as the shortest text that reads back to
// its bits (-0 too), a struct member by its own list's members.
TEST(RecordFieldsListing, AListingShowsEveryElementByTheNameAComparisonGivesIt) {
  Sample a;
  a.flag = 200;
  a.value = 0.1f;
  a.grid[1][0] = -0.0f;
  a.grid[1][1] = 1e-45f;
  a.inner = {-3, 62.5f};
  a.text = "GL 24h";
  EXPECT_EQ(Shown(SampleFields().Listing(a)),
            "Sample.flag=200 Sample.value=0.1 Sample.grid[0][0]=0 Sample.grid[0][1]=0 Sample.grid[1][0]=-0 "
            "Sample.grid[1][1]=1e-45 Sample.inner.count=-3 Sample.inner.width=62.5 Sample.text=\"GL 24h\" ");
  Sample b = a;
  b.inner.width = 63;
  EXPECT_EQ(SampleFields().FirstDifference(a, b), "Sample.inner.width: 62.5 vs 63");
  EXPECT_EQ(SampleFields().Uncovered(), "");
  // A struct member's list checked too.
  const auto partial = test_support::RecordFields<Inner>("Inner").Add(&Inner::count, "count");
  EXPECT_EQ(test_support::RecordFields<Sample>("Sample")
                .Add(&Sample::flag, "flag")
                .Add(&Sample::value, "value")
                .Add(&Sample::grid, "grid")
                .Add(&Sample::inner, "inner", partial)
                .Add(&Sample::text, "text")
                .Uncovered(),
            "Sample.inner: Inner bytes 4..8 follow the last member listed");
}

// A struct listed by its members folds into a digest as its bytes do.
TEST(RecordFieldsListing, AStructListedByItsMembersKeepsItsDigest) {
  Sample a;
  a.inner = {7, 2.5f};
  const auto bytes = test_support::RecordFields<Sample>("Sample")
                         .Add(&Sample::flag, "flag")
                         .Add(&Sample::value, "value")
                         .Add(&Sample::grid, "grid")
                         .Add(&Sample::inner, "inner")
                         .Add(&Sample::text, "text");
  test_support::record_fields::Digest whole, members;
  bytes.AddTo(whole, a);
  SampleFields().AddTo(members, a);
  EXPECT_EQ(members.Value(), whole.Value());
}

constexpr std::array<const char*, 3> kMemberColumns = {"type code", "EI_ef", "model"};

catalogue_test::MadeRow SampleRow(const std::string& code, const std::string& stiffness, const Sample& sample) {
  return {code, stiffness, SampleFields().Listing(sample)};
}

// A table written from rows lists every member in its first row, then the
// members that changed; read back, every row agrees.
TEST(ExpectedRows, AColumnOfMembersHoldsTheChangesSinceTheRowBefore) {
  Sample a;
  a.text = "a \"b\" c";
  Sample b = a;
  b.grid[0][1] = 4;
  b.text = "";
  const std::vector<catalogue_test::MadeRow> made = {SampleRow("A 150", "1", a), SampleRow("A 170", "2", b),
                                                      SampleRow("A 190", "2", b)};
  catalogue_test::ChangedMembersLines lines;
  std::vector<std::string> written;
  for (const catalogue_test::MadeRow& row : made) written.push_back(lines.Line(row));
  EXPECT_EQ(written[0],
            "A 150\t1\tflag=0 value=0 grid[0][0]=0 grid[0][1]=0 grid[1][0]=0 grid[1][1]=0 inner.count=0 "
            "inner.width=0 text=\"a \\\"b\\\" c\"");
  EXPECT_EQ(written[1], "A 170\t2\tgrid[0][1]=4 text=\"\"");
  EXPECT_EQ(written[2], "A 190\t2\t");
  catalogue_test::ExpectedRows rows(kMemberColumns);
  for (std::size_t k = 0; k < made.size(); ++k) rows.Check(written[k], made[k]);
  EXPECT_TRUE(rows.Agree());
}

// A member that differs is named with both values; the rows after it still
// read their own changes, even when another column of the row differs first.
TEST(ExpectedRows, ADifferingMemberIsNamedWithBothValues) {
  Sample a, b, c;
  b.grid[1][0] = 62;
  c.grid[1][0] = 62;
  c.flag = 1;
  catalogue_test::ChangedMembersLines lines;
  const std::vector<std::string> expected = {lines.Line(SampleRow("A 150", "1", a)),
                                             lines.Line(SampleRow("A 170", "1", b)),
                                             lines.Line(SampleRow("A 190", "1", c))};
  Sample faulty = b;
  faulty.grid[1][0] = 63;
  catalogue_test::ExpectedRows rows(kMemberColumns);
  rows.Check(expected[0], SampleRow("A 150", "1", a));
  rows.Check(expected[1], SampleRow("A 170", "2", faulty));
  rows.Check(expected[2], SampleRow("A 190", "1", c));
  EXPECT_EQ(std::string(rows.Agree().message()), "A 170: EI_ef 1 expected, 2 made\n1 of 3 rows differ");
  catalogue_test::ExpectedRows members(kMemberColumns);
  members.Check(expected[0], SampleRow("A 150", "1", a));
  members.Check(expected[1], SampleRow("A 170", "1", faulty));
  EXPECT_EQ(std::string(members.Agree().message()),
            "A 170: Sample.grid[1][0]: 62 expected, 63 made\n1 of 2 rows differ");
}

TEST(ExpectedRows, ACellThatChangesNoMemberIsNamed) {
  struct Case {
    const char* name;
    const char* second;
    const char* difference;
  };
  const Case cases[] = {
      {"a member the first row lacks", "A 170\t1\tflag=1 size=2", "A 170: model size is no member the first row lists"},
      {"no value", "A 170\t1\tflag", "A 170: model \"flag\" is no name=value"},
      {"a text without its end", "A 170\t1\ttext=\"open", "A 170: model the text of text has no end"},
      {"no column", "A 170\t1", "A 170: model (no column) expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    catalogue_test::ChangedMembersLines lines;
    catalogue_test::ExpectedRows rows(kMemberColumns);
    rows.Check(lines.Line(SampleRow("A 150", "1", Sample())), SampleRow("A 150", "1", Sample()));
    rows.Check(c.second, SampleRow("A 170", "1", Sample()));
    EXPECT_EQ(std::string(rows.Agree().message()), std::string(c.difference) + "\n1 of 2 rows differ");
  }
}

}  // namespace
