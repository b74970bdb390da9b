// The room of a printed page, in one place: where its frame ends, the least
// room between two texts on one line, the left edge no text passes, and the
// operations by which every text of the report keeps to them: a text or a
// line that ends in a number placed between the text before it and its
// right limit, a row of texts, running text broken into lines, a note's
// rows, a name shortened in its middle. A number that must be written
// shorter is written as the result panel writes it (ShorterTexts).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "results/result_number_text.h"

// The header rule runs from kFrameLeft to kFrameRight (cm across the 21 cm
// sheet): no text of a page ends past its right end, whether the page
// carries the header or is a part of the report drawn alone (the tables'
// own rules reach 19.5 cm).
constexpr double kFrameLeft = 1.8;
constexpr double kFrameRight = 19.3;
// Where the headings begin: the furthest left a text stands.
constexpr double kTextLeft = 2.0;
// The least room (cm) between two texts on one line, about a blank of the
// Normal font: the tables' columns keep it, and no printed page shows two
// texts of a line nearer.
constexpr double kTextGap = 0.1;
// The room (cm) a text placed here keeps from its neighbours on its line:
// more than the least, so that a number moved left towards its label, or
// pushed along by the text before it, still reads apart from it.
constexpr double kPlacingGap = 0.3;

// The right limit of a text that the text at `nextX` follows on its line.
double EndBefore(double nextX);

// Where a text `width` cm wide that wants to start at x stands: at x, or
// further left by the least that makes it end at `end`; never nearer the
// text before it, which ends at `before`, than kPlacingGap, where it then
// moves right. In a room too narrow for that it comes as near that text as
// kTextGap, and only then ends past `end`.
double PlaceText(double x, double width, double before, double end);
// Whether a text placed at x keeps kPlacingGap after `before` and ends
// within `end`.
bool Fits(double x, double width, double before, double end);
// A text `width` cm wide that wants to start at x, within the frame.
double WithinFrame(double x, double width);

// Texts of one line, each wanting to start at its column.
struct RowText {
  double x = 0;  // cm
  double width = 0;
};
struct PlacedRow {
  std::vector<double> x;  // cm, the start of each text
  bool fits = false;      // all within `before` and `end`, kTextGap apart
};
// A row of cells, kept apart as a table's columns are, by the least gap:
// from the left, each text at its column or kTextGap after the text before
// it, whichever lies further right; then from the right, each that would
// end past `end` or nearer the next than kTextGap moves left by the least.
// Where the row then comes nearer `before` than kTextGap, it does not fit:
// each text then moves right by the least that keeps it kTextGap from the
// text before it, and the row ends past `end`.
PlacedRow PlaceRow(const std::vector<RowText>& texts, double before, double end);

struct PlacedLine {
  double x = 0;        // cm
  std::string number;  // the number's text as written
};
// A line that ends in a number, placed as PlaceText places it; where it
// does not fit so (Fits), its number is written shorter: the first of
// ShorterTexts(writing) with which it fits, the shortest where none does.
// `own` is the number's own text, `width(number)` the line's width (cm)
// with that text for its number; the number returned is the last that
// `width` was asked of, so that a caller may keep what it measured for
// drawing.
PlacedLine PlaceLine(double x, double before, double end, const std::string& own, const NumberWriting& writing,
                     const std::function<double(const std::string&)>& width);

// The lines of `text` drawn at x cm in `font`: the whole text where it ends
// within the frame; else its words (parted by blanks) on as few lines as
// that takes, each line as many words as end within the frame, the next
// line beginning with the first that does not. A word too wide for a line
// of its own stands alone on one.
std::vector<std::string> LinesWithinFrame(platform::FontHandle font, double x, const std::string& text);

// A line of a note at x cm.
struct NoteLine {
  double x = 0;
  std::string text;
};
// The lines of a note whose rows stand one below the other in `font`, the
// first at firstX, the others indented under its text at nextX. Where a
// row would pass the frame, the whole note moves left by the least that
// keeps each row on its line, as far as kTextLeft, so that the rows keep
// their hanging indent; a row too long even then gives the words that
// would pass the frame to the row below, and those the last row cannot
// take follow on lines of their own at the indent.
std::vector<NoteLine> NoteLines(platform::FontHandle font, double firstX, double nextX,
                                const std::vector<std::string>& rows);

// `lead` + `name` where that is at most `width` cm wide in `font`. Else the
// name loses characters from its middle, which an ellipsis ("…") stands
// for: the first and the last characters stay, about as many of each, as
// many as fit, since a file's name tells most at its start and at its end
// (its variant, its extension). The characters are those a reader sees
// (platform::Graphemes): a mark stays with its letter.
std::string NameWithin(platform::FontHandle font, const std::string& lead, const std::string& name, double width);
