// The help popups' topics: which message rows each help icon shows, in
// which version of the norm, where the popup stands and how wide it is.
#pragma once

#include <array>
#include <cstdint>

// A topic for one norm only follows the toolbar's norm options; a topic
// for both opens whatever they show.
enum class HelpVersion { Din, En, Both };

constexpr int kLongestHelpTopic = 30;

struct HelpTopic {
  int icon;
  HelpVersion version;
  int lineCount;
  // Message rows of lines 1..lineCount; 0 leaves the line empty.
  std::array<std::int16_t, kLongestHelpTopic> rows;
  // From the main window's outer top left corner to the popup's, px; fixed
  // per topic, wherever the icon lies.
  float offsetX;
  float offsetY;
  float width;
};

// The topic that the icon opens: its "both" topic, else its DIN topic while
// DIN is chosen, else its EC topic while EC is chosen; nullptr when none.
const HelpTopic* FindHelpTopic(int icon, bool dinChosen, bool enChosen);
