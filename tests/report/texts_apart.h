// Whether two texts of a recorded page meet: their ink boxes (their cells,
// for texts on a white background) share a pixel.
#pragma once

#include "platform/recording.h"
#include "support/drawing_clearance.h"

namespace report_test {

inline bool InkMeets(const platform::RecordedText& a, const platform::RecordedText& b) {
  return test_support::BoxesMeet(test_support::BoxOf(a), test_support::BoxOf(b));
}

}  // namespace report_test
