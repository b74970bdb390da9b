// Texts of a recorded print job that meet: two texts of one size whose ink
// boxes (their cells, for texts on a white background) share a pixel. An
// index or exponent, which stands in the blanks of its line's text, is of
// another size and not compared with it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "support/drawing_clearance.h"

namespace report_test {

inline bool InkMeets(const platform::RecordedText& a, const platform::RecordedText& b) {
  return test_support::BoxesMeet(test_support::BoxOf(a), test_support::BoxOf(b));
}

// One line for each pair of texts of one size that meet, page by page.
inline std::vector<std::string> TextsOfOneSizeThatMeet(const platform::Recording& drawn) {
  std::vector<std::string> faults;
  for (std::size_t p = 0; p < drawn.pages.size(); ++p) {
    const std::vector<platform::RecordedText>& texts = drawn.pages[p].texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
      for (std::size_t j = i + 1; j < texts.size(); ++j)
        if (texts[i].pixelHeight == texts[j].pixelHeight && InkMeets(texts[i], texts[j]))
          faults.push_back("page " + std::to_string(p + 1) + ": \"" + texts[i].text + "\" meets \"" + texts[j].text +
                           "\"");
  }
  return faults;
}

}  // namespace report_test
