// The character rules of the main window's numeric fields that depend on the
// text and the caret alone: the decimal point and the leading zero.
#pragma once

#include <string>

// A field's text and its caret, counted in characters before the caret.
struct FieldText {
  std::string text;
  int caret = 0;
};

// One decimal point at most, and never a comma: every comma becomes a point;
// of several points, one just before the caret goes first (it was just
// typed), then every point after the first. The caret keeps its place in
// the text. Mending a mended text changes nothing.
FieldText WithOneDecimalPoint(const FieldText& field);
// ".8" becomes "0.8" with the caret just after the point.
FieldText WithLeadingZero(const FieldText& field);
