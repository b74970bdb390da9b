// The checks of the expected-value tables: a row that differs is named with
// the column and both values, and a fault that changes every row reports
// the first few rows and how many differ, not thousands of messages.
#include "catalogue/expected_rows.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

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

}  // namespace
