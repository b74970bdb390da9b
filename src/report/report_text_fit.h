// Texts shaped to the room of a printed line: running text broken into
// lines that end within the header rule.
#pragma once

#include <string>
#include <vector>

#include "platform/fonts.h"

// The lines of `text` drawn at x cm in `font`: the whole text where it ends
// within the header rule; else its words (parted by blanks) on as few lines
// as that takes, each line as many words as end within the rule, the next
// line beginning with the first that does not. A word too wide for a line
// of its own stands alone on one.
std::vector<std::string> LinesWithinRule(platform::FontHandle font, double x, const std::string& text);
