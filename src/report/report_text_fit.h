// Texts shaped to the room of a printed line: running text broken into
// lines that end within the header rule, and a name shortened in its
// middle to a width.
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

// `lead` + `name` where that is at most `width` cm wide in `font`. Else the
// name loses characters from its middle, which an ellipsis ("…") stands
// for: the first and the last characters stay, about as many of each, as
// many as fit, since a file's name tells most at its start and at its end
// (its variant, its extension). A name in UTF-8 loses whole characters,
// and a letter keeps its combining accents.
std::string WithNameWithin(platform::FontHandle font, const std::string& lead, const std::string& name, double width);
