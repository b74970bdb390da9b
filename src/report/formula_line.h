// One line of a formula drawn in pieces: base texts in the Normal font,
// indices and exponents in the Index fonts, Greek letters in the Symbol
// fonts. A piece stands at its base x + gap + the widths of the texts
// before it (each measured in its own font, in cm of the page), and at the
// line's y + its own offset.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/fonts.h"

constexpr double kIndexOffset = 0.2;      // subscripts, cm below the line
constexpr double kExponentOffset = -0.1;  // exponents, cm above it
constexpr double kIndexGap = 0.05;        // after the measured text, as a rule
// An index whose blank run ends in an operator (a bar, "=", "*") that
// Tahoma's wider index would touch stands this close to its letter instead.
constexpr double kCloseIndexGap = 0.01;
// Least room between an index or exponent and the text after it, cm (about
// half a point: clear on paper after the pixels are rounded).
constexpr double kIndexClearance = 0.02;

struct MeasuredText {
  platform::FontHandle font = 0;
  std::string text;
};

struct FormulaPiece {
  platform::FontHandle font = 0;
  std::string text;
  double x = 0;    // cm: the base text's x, or the piece's own x when nothing is measured
  double gap = 0;  // cm after the measured texts
  std::vector<MeasuredText> after;  // the piece stands after these texts
  double offset = 0;  // cm from the line's y
};

// A piece at its own x (cm), the line's y + offset.
FormulaPiece PieceAt(platform::FontHandle font, std::string text, double x, double offset = 0);
// A piece after the texts `before`, measured from the base x plus a gap.
FormulaPiece PieceAfter(platform::FontHandle font, std::string text, double x, double gap,
                        std::vector<MeasuredText> before, double offset);
// x of a piece in cm.
double FormulaPieceX(const FormulaPiece& piece);
// Draws the pieces of the line at y cm, each in its own font; the right end
// of the rightmost piece in cm.
double DrawFormulaLine(double y, std::initializer_list<FormulaPiece> pieces);

// An index or exponent of a formula text: it stands `gap` cm after the
// text's first `after` characters, at the line's y + offset.
struct TextIndex {
  platform::FontHandle font = 0;
  std::string text;
  std::size_t after = 0;
  double gap = kIndexGap;
  double offset = kIndexOffset;
};
// A base text of a formula line at x cm, with blank runs left in it for its
// indices.
struct FormulaText {
  platform::FontHandle font = 0;
  double x = 0;
  std::string text;
  std::vector<TextIndex> indices;
};
// Draws the texts of one formula line at y cm, left to right, the base texts
// first and then the indices in the order given. A text stays whole at its x
// unless an index before it would come closer than kIndexClearance to what
// follows the index: then what follows moves right just that far, and the
// rest of the line with it. The right end of the line, cm.
double DrawFormulaTexts(double y, const std::vector<FormulaText>& texts);
// One such text.
double DrawIndexedText(platform::FontHandle font, double x, double y, const std::string& text,
                       const std::vector<TextIndex>& indices);
