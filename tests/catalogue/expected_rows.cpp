#include "catalogue/expected_rows.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace catalogue_test {

namespace {

std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::stringstream cells(line);
  for (std::string cell; std::getline(cells, cell, '\t');) columns.push_back(cell);
  return columns;
}

}  // namespace

std::string FirstColumnDifference(const std::string& expected, const std::string& actual,
                                  std::span<const char* const> names) {
  const std::vector<std::string> want = Columns(expected);
  const std::vector<std::string> made = Columns(actual);
  const std::string row = made.empty() ? "(no row)" : made[0];
  for (std::size_t k = 0; k < std::max(want.size(), made.size()); ++k) {
    const std::string wanted = k < want.size() ? want[k] : "(no column)";
    const std::string got = k < made.size() ? made[k] : "(no column)";
    if (wanted == got) continue;
    const std::string name = k < names.size() ? names[k] : "column " + std::to_string(k + 1);
    return row + ": " + name + " " + wanted + " expected, " + got + " made";
  }
  return "";
}

void ExpectedRows::Check(const std::string& expected, const std::string& made, const std::string& context) {
  ++checked_;
  const std::string difference = FirstColumnDifference(expected, made, names_);
  if (!difference.empty() && ++differing_ <= kReportedRows) reported_.push_back(difference + context);
}

::testing::AssertionResult ExpectedRows::Agree() const {
  if (differing_ == 0) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (const std::string& row : reported_) failure << row << "\n";
  failure << differing_ << " of " << checked_ << " rows differ";
  if (differing_ > reported_.size()) failure << ", the first " << reported_.size() << " shown";
  return failure;
}

}  // namespace catalogue_test
