// Lines of the expected-value tables, tab-separated with the row's name
// first, compared column by column so that a failure names the row, the
// column and both values. A column may hold records member by member: the
// first row lists every member as "name=value", each row after it those
// whose values changed since the row before, so that a table of thousands
// of records stays small and a review reads what changed.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "support/record_fields.h"

namespace catalogue_test {

// A cell of a row made by the program: a text, or records' members.
using MadeCell = std::variant<std::string, test_support::record_fields::Listing>;
using MadeRow = std::vector<MadeCell>;

// "" when the lines agree; else "<row>: <column> <expected> expected, <actual>
// made" for the first column that differs, the columns named by `names`.
std::string FirstColumnDifference(const std::string& expected, const std::string& actual,
                                  std::span<const char* const> names);

// The members a column of the table expects, rebuilt row by row.
class ExpectedMembers {
 public:
  // The row's changes taken; "" or what in `cell` is no change of a member.
  std::string Take(const std::string& cell);

  // "" when `made` holds the members expected, with their values; else
  // "Record.Member[i]: <expected> expected, <made> made" for the first
  // member that differs.
  std::string FirstDifference(const test_support::record_fields::Listing& made) const;

 private:
  std::vector<std::pair<std::string, std::string>> members_;  // name, value
  std::map<std::string, std::size_t> index_;
};

// The lines of a table checked one after another. A fault that changes every
// row reports the first few rows that differ and how many differ in all, not
// a message for each of thousands of rows.
class ExpectedRows {
 public:
  explicit ExpectedRows(std::span<const char* const> names) : names_(names) {}

  // The line made for a row against the line expected of it; `context`
  // follows the row's difference when it is reported.
  void Check(const std::string& expected, const std::string& made, const std::string& context = "");
  void Check(const std::string& expected, const MadeRow& made, const std::string& context = "");

  // Success when every row checked agreed; else the first rows that differ,
  // each on a line, and how many of all checked differ.
  ::testing::AssertionResult Agree() const;

  static constexpr std::size_t kReportedRows = 3;

 private:
  std::span<const char* const> names_;
  std::map<std::size_t, ExpectedMembers> members_;  // by column
  std::vector<std::string> reported_;
  std::size_t checked_ = 0;
  std::size_t differing_ = 0;
};

// The lines of a table written anew from the rows the program makes, each
// column of members as the changes since the row written before.
class ChangedMembersLines {
 public:
  std::string Line(const MadeRow& row);

 private:
  std::map<std::size_t, test_support::record_fields::Listing> before_;  // by column
};

}  // namespace catalogue_test
