// The page header's rule on a recorded report, whose right end no printed
// text passes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording.h"

namespace report_test {

// The page header's rule: the topmost horizontal line of a recorded page;
// null when the page has none.
inline const platform::RecordedLine* HeaderRule(const platform::RecordedPage& page) {
  const platform::RecordedLine* top = nullptr;
  for (const platform::RecordedLine& line : page.lines)
    if (line.y1 == line.y2 && (!top || line.y1 < top->y1)) top = &line;
  return top;
}

// One line for each text of the recording that ends past the right end of
// its page's header rule, and for each page without that rule.
inline std::vector<std::string> TextsPastHeaderRule(const platform::Recording& drawn) {
  std::vector<std::string> faults;
  for (std::size_t p = 0; p < drawn.pages.size(); ++p) {
    const platform::RecordedPage& page = drawn.pages[p];
    const std::string where = "page " + std::to_string(p + 1) + ": ";
    const platform::RecordedLine* header = HeaderRule(page);
    if (!header) {
      faults.push_back(where + "no header rule");
      continue;
    }
    const int rightEnd = std::max(header->x1, header->x2);
    for (const platform::RecordedText& text : page.texts)
      if (text.x + text.width > rightEnd)
        faults.push_back(where + "\"" + text.text + "\" (" + std::to_string(text.x) + ".." +
                         std::to_string(text.x + text.width) + " px) runs " + std::to_string(text.x + text.width - rightEnd) +
                         " px past the header rule's end at " + std::to_string(rightEnd) + " px");
  }
  return faults;
}

}  // namespace report_test
