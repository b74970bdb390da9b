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

// A line of a note at x cm.
struct NoteLine {
  double x = 0;
  std::string text;
};
// Where a note's row may begin at the furthest left: where the headings
// begin, cm.
constexpr double kNoteLeftEdge = 2.0;
// The lines of a note whose rows stand one below the other in `font`, the
// first at firstX, the others at nextX. A row that would pass the header
// rule moves left by the least that ends it there, as far as kNoteLeftEdge,
// so that it keeps its line; one too long even for that keeps its place,
// and its words that would pass the rule begin the next row; those the last
// row cannot take follow on lines of their own at nextX, each as
// LinesWithinRule breaks them.
std::vector<NoteLine> NoteLinesWithinRule(platform::FontHandle font, double firstX, double nextX,
                                          const std::vector<std::string>& rows);

// `lead` + `name` where that is at most `width` cm wide in `font`. Else the
// name loses characters from its middle, which an ellipsis ("…") stands
// for: the first and the last characters stay, about as many of each, as
// many as fit, since a file's name tells most at its start and at its end
// (its variant, its extension). A name in UTF-8 loses whole characters,
// and a letter keeps its combining accents.
std::string WithNameWithin(platform::FontHandle font, const std::string& lead, const std::string& name, double width);
