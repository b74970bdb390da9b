// Lines of the expected-value tables, tab-separated with the row's name
// first, compared column by column so that a failure names the row, the
// column and both values.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace catalogue_test {

// "" when the lines agree; else "<row>: <column> <expected> expected, <actual>
// made" for the first column that differs, the columns named by `names`.
std::string FirstColumnDifference(const std::string& expected, const std::string& actual,
                                  std::span<const char* const> names);

// The lines of a table checked one after another. A fault that changes every
// row reports the first few rows that differ and how many differ in all, not
// a message for each of thousands of rows.
class ExpectedRows {
 public:
  explicit ExpectedRows(std::span<const char* const> names) : names_(names) {}

  // The line made for a row against the line expected of it; `context`
  // follows the row's difference when it is reported.
  void Check(const std::string& expected, const std::string& made, const std::string& context = "");

  // Success when every row checked agreed; else the first rows that differ,
  // each on a line, and how many of all checked differ.
  ::testing::AssertionResult Agree() const;

  static constexpr std::size_t kReportedRows = 3;

 private:
  std::span<const char* const> names_;
  std::vector<std::string> reported_;
  std::size_t checked_ = 0;
  std::size_t differing_ = 0;
};

}  // namespace catalogue_test
