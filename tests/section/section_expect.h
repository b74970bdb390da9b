// Comparison of analysis results with independently worked-out values.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

namespace section_test {

// Within 1e-5 of the expected value, relative: the analysis keeps 4-byte
// floats between its steps, the expected values hold many more digits.
inline ::testing::AssertionResult Close(double actual, double expected) {
  if (std::fabs(actual - expected) <= 1e-5 * std::fabs(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " differs from " << expected << " by more than 1e-5 relative";
}

}  // namespace section_test
