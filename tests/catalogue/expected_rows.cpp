#include "catalogue/expected_rows.h"

#include <algorithm>

namespace catalogue_test {

namespace {

using test_support::record_fields::Listing;

// The cells of a line; a last empty cell counts: a row may list no change.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    columns.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return columns;
    start = tab + 1;
  }
}

MadeRow TextRow(const std::string& line) {
  MadeRow row;
  for (std::string& cell : Columns(line)) row.emplace_back(std::move(cell));
  return row;
}

// The row's name and its first cell that differs; every column of members
// takes the row's changes, also after a difference, so that the rows after
// it are read right.
std::string RowDifference(const std::vector<std::string>& want, const MadeRow& made, std::span<const char* const> names,
                          std::map<std::size_t, ExpectedMembers>& members) {
  const auto* name = made.empty() ? nullptr : std::get_if<std::string>(&made[0]);
  const std::string row = name ? *name : "(no row)";
  std::string difference;
  for (std::size_t k = 0; k < std::max(want.size(), made.size()); ++k) {
    const std::string column = k < names.size() ? names[k] : "column " + std::to_string(k + 1);
    const std::string wanted = k < want.size() ? want[k] : "(no column)";
    std::string cell;
    if (const auto* listing = k < made.size() ? std::get_if<Listing>(&made[k]) : nullptr) {
      const std::string unread = k < want.size() ? members[k].Take(want[k]) : wanted + " expected";
      cell = unread.empty() ? members[k].FirstDifference(*listing) : column + " " + unread;
    } else {
      const std::string got = k < made.size() ? std::get<std::string>(made[k]) : "(no column)";
      if (wanted != got) cell = column + " " + wanted + " expected, " + got + " made";
    }
    if (difference.empty()) difference = cell;
  }
  return difference.empty() ? "" : row + ": " + difference;
}

}  // namespace

std::string FirstColumnDifference(const std::string& expected, const std::string& actual,
                                  std::span<const char* const> names) {
  std::map<std::size_t, ExpectedMembers> members;
  return RowDifference(Columns(expected), TextRow(actual), names, members);
}

std::string ExpectedMembers::Take(const std::string& cell) {
  const bool first = members_.empty();
  for (std::size_t at = 0; at < cell.size();) {
    const std::size_t equals = cell.find('=', at);
    if (equals == std::string::npos) return "\"" + cell.substr(at) + "\" is no name=value";
    // A text runs in quotes to the first quote not after a backslash.
    std::size_t end = cell.find(' ', equals);
    if (cell.compare(equals + 1, 1, "\"") == 0) {
      end = equals + 2;
      while (end < cell.size() && cell[end] != '"') end += cell[end] == '\\' ? 2 : 1;
      if (end >= cell.size()) return "the text of " + cell.substr(at, equals - at) + " has no end";
      ++end;
    }
    end = std::min(end, cell.size());
    std::string name = cell.substr(at, equals - at);
    std::string value = cell.substr(equals + 1, end - equals - 1);
    at = end + 1;
    if (first) {
      if (!index_.emplace(name, members_.size()).second) return name + " listed twice";
      members_.emplace_back(std::move(name), std::move(value));
      continue;
    }
    const auto member = index_.find(name);
    if (member == index_.end()) return name + " is no member the first row lists";
    members_[member->second].second = std::move(value);
  }
  return "";
}

std::string ExpectedMembers::FirstDifference(const Listing& made) const {
  for (std::size_t k = 0; k < std::max(members_.size(), made.size()); ++k) {
    if (k >= made.size()) return members_[k].first + ": " + members_[k].second + " expected, (no member) made";
    const std::string name = std::string(made[k].record) + "." + made[k].member;
    if (k >= members_.size()) return name + ": (no member) expected, " + made[k].value + " made";
    if (members_[k].first != made[k].member) return name + ": " + members_[k].first + " expected in its place";
    if (members_[k].second != made[k].value) {
      return name + ": " + members_[k].second + " expected, " + made[k].value + " made";
    }
  }
  return "";
}

void ExpectedRows::Check(const std::string& expected, const std::string& made, const std::string& context) {
  Check(expected, TextRow(made), context);
}

void ExpectedRows::Check(const std::string& expected, const MadeRow& made, const std::string& context) {
  ++checked_;
  const std::string difference = RowDifference(Columns(expected), made, names_, members_);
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

std::string ChangedMembersLines::Line(const MadeRow& row) {
  std::string line;
  for (std::size_t k = 0; k < row.size(); ++k) {
    if (k > 0) line += '\t';
    if (const auto* text = std::get_if<std::string>(&row[k])) {
      line += *text;
      continue;
    }
    const Listing& listing = std::get<Listing>(row[k]);
    Listing& before = before_[k];
    std::string changes;
    for (std::size_t m = 0; m < listing.size(); ++m) {
      const bool same = before.size() == listing.size() && before[m].member == listing[m].member &&
                        before[m].value == listing[m].value;
      if (same) continue;
      if (!changes.empty()) changes += ' ';
      changes += listing[m].member + "=" + listing[m].value;
    }
    line += changes;
    before = listing;
  }
  return line;
}

}  // namespace catalogue_test
