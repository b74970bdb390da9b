// A printed line that ends in a number, placed in the room it has between
// the text before it and its right limit (the header rule, or the next
// text on its line).
#pragma once

#include <functional>
#include <string>

#include "results/result_number_text.h"

// Least room (cm) that a line moved left keeps from the text before it,
// and a text drawn before from the next one.
constexpr double kLineTextGap = 0.3;

struct PlacedLine {
  double x = 0;        // cm
  std::string number;  // the number's text as written
};

// Where a line that starts at x would end past `end` (cm), it starts
// further left by the least that makes it end there, but not left of
// `leftmost()`, so that it keeps clear of the text before it. Where even
// so it would end past `end`, its number is written shorter, the value
// rounded as the panel writes it: the first of ShorterTexts(writing) with
// which the line fits, the shortest where none does. `own` is the number's
// own text, `width(number)` the line's width (cm) with that text for its
// number; the number returned is the last that `width` was asked of, so
// that a caller may keep what it measured for drawing. `leftmost` is asked
// only of a line that does not fit at x: a usual line costs one
// measurement.
PlacedLine PlaceLine(double x, const std::function<double()>& leftmost, double end, const std::string& own,
                     const NumberWriting& writing, const std::function<double(const std::string&)>& width);
