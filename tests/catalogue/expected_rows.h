// Lines of the expected-value tables, tab-separated with the row's name
// first, compared column by column so that a failure names the row, the
// column and both values.
#pragma once

#include <span>
#include <string>

namespace catalogue_test {

// "" when the lines agree; else "<row>: <column> <expected> expected, <actual>
// made" for the first column that differs, the columns named by `names`.
std::string FirstColumnDifference(const std::string& expected, const std::string& actual,
                                  std::span<const char* const> names);

}  // namespace catalogue_test
