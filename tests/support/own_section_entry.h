// A cross-section of one's own as a user makes it: the access box's code,
// the editor opened from the element tab, the layers typed and applied.
#pragma once

#include <string>
#include <vector>

namespace test_support {

struct OwnSectionLayer {
  const char* thickness;  // mm as typed
  bool crossLayer = false;
};

// The element tab brought to the front, the editor reached through the
// access box on it, its norm chosen (DIN or EC), the layers typed from the
// bottom up without board detail (625 mm net, 600 mm in contact, both
// finger joints on as the editor starts), applied, the editor closed; the
// main window takes the editor's norm. Call it inside
// ASSERT_NO_FATAL_FAILURE.
void EnterOwnSection(const std::vector<OwnSectionLayer>& layers, bool din = false);

}  // namespace test_support
