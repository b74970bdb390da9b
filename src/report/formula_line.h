// One line of a formula, the single drawing of every formula line of the
// short and the long report: base texts in their own fonts (Normal, Heading,
// Small; Greek letters in the Symbol fonts), with blank runs left in them for
// their indices and exponents, which are separate texts in the Index fonts.
// An index stands kIndexGap after its measured letter, and the text after
// it at least kIndexClearance clear of it: the text breaks at its next
// letter, which moves right only as far as that takes, and the rest of the
// text with it. A later text keeps clear of all that stands before it: one
// that follows the line stands its room after the line's right end (after
// the line's start when nothing stands before it); one at its own x stays
// there unless its first letter would come closer than kIndexClearance to
// an index before it, or closer to the last letter of a text before it
// than it stood with nothing moved (counting at most a blank's width, at
// least kIndexClearance): then it moves right just that far. So a text
// close behind a moved one moves along with it, and a column further right
// stays put until a moved text comes within a blank of it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts.h"

constexpr double kIndexOffset = 0.2;      // subscripts, cm below the line
constexpr double kExponentOffset = -0.1;  // exponents, cm above it
constexpr double kIndexGap = 0.05;        // after the measured letter
// Least room between an index or exponent and the text after it, cm (about
// half a point: clear on paper after the pixels are rounded).
constexpr double kIndexClearance = 0.02;

struct TextIndex;

// A base text of a formula line at x cm with its indices. A text that
// follows the line stands `x` cm after the right end of what is drawn
// before it instead (after the line's start when nothing is).
struct FormulaText {
  platform::FontHandle font = 0;
  double x = 0;
  std::string text;
  std::vector<TextIndex> indices;
  bool follows = false;
};

// An index or exponent of a base text: it stands kIndexGap cm after the
// text's first `after` characters (bytes), at the line's y + offset. An
// index written in pieces (a smaller index or a Greek letter inside it) is
// a formula line of its own instead of one text: `pieces`, their x counted
// from the index's place and their y from its offset.
struct TextIndex {
  platform::FontHandle font = 0;
  std::string text;
  std::size_t after = 0;
  double offset = kIndexOffset;
  std::vector<FormulaText> pieces = {};
};
// An exponent in the Index font after the first `after` characters.
TextIndex Exponent(std::string text, std::size_t after);
// An index of `pieces` after the first `after` characters.
TextIndex IndexInPieces(std::vector<FormulaText> pieces, std::size_t after, double offset);

// A text `room` cm after the right end of the line before it.
FormulaText TextAfterLine(platform::FontHandle font, double room, std::string text,
                          std::vector<TextIndex> indices = {});

// Draws the texts of one formula line at y cm, given left to right: the
// base texts, then the indices. A text stays whole at its x unless an index
// before it would come closer than kIndexClearance to what follows the
// index (the widest of the indices of one letter): then what follows moves
// right just that far, and the rest of the text with it; later texts keep
// clear of it as the comment at the top says. The right end of the line,
// cm. Precondition: the texts at their own x come in the order of that x. A
// text given after one that stands right of it keeps clear of that one's
// letters as of any text before it, and so jumps past it.
double DrawFormulaTexts(double y, const std::vector<FormulaText>& texts);
// One such text.
double DrawIndexedText(platform::FontHandle font, double x, double y, const std::string& text,
                       const std::vector<TextIndex>& indices);
// The right end of the line DrawFormulaTexts would draw, cm; nothing drawn.
double FormulaTextsEnd(const std::vector<FormulaText>& texts);

// A formula line laid out once, as DrawFormulaTexts lays it out, for a
// line that is measured before it is drawn and may then move: its right
// end (cm), and (DrawLaidOutFormulas) its texts drawn moved right, or left
// for a negative shift, by the same cm each.
class LaidOutFormula;
struct ShiftedFormula {
  const LaidOutFormula* formula;
  double shift;  // cm
};
// Laid-out lines drawn at y cm as the parts of one line: the base texts of
// all in the order given, then their indices, as DrawFormulaTexts draws.
void DrawLaidOutFormulas(double y, const std::vector<ShiftedFormula>& formulas);

class LaidOutFormula {
 public:
  explicit LaidOutFormula(std::vector<FormulaText> texts);
  ~LaidOutFormula();
  double End() const;

 private:
  friend void DrawLaidOutFormulas(double y, const std::vector<ShiftedFormula>& formulas);
  struct Layout;  // the texts and where they stand
  std::unique_ptr<Layout> layout_;
};
