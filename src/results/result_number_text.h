// Texts of the numbers of the results, as the panel, the diagrams and the
// report show them. Every step is decided on the 4-byte float as stored,
// before rounding, so a value just below a step keeps the finer decimals
// even where it rounds up to the step (9.999 reads "10.00").
#pragma once

#include <string>
#include <vector>

// A value with `decimals` decimals and a point. A value that rounds to 0
// reads without a sign: "-0.00" would show a negative result that is not
// there.
std::string ShownNumber(double value, int decimals);

// The hogging moment is never positive: its steps lie mirrored at 0.
enum class ResultNumberSide { Positive, Negative };

// The decimals of design values and utilisations: 2 below 10, 1 below 100,
// none from 100 up; on the negative side 2 above -10, 1 above -100, else
// none. A signed value on the positive side (the shear force) gets 2
// decimals when negative.
int ResultNumberDecimals(float value, ResultNumberSide side = ResultNumberSide::Positive);
// The sign of an unbounded utilisation (an action on a resistance of 0,
// analysis/utilisation.h), written where its number would stand in the
// panel and the report: no finite number exists.
inline constexpr char kUnboundedSign[] = "\u221E";
// Why that utilisation has no number, in the current language's words.
std::string NoResistanceText();

// The ratio l / w of a span (or cantilever) l to its deflection w, as the
// panel and both reports write it: no decimals, the deflection's sign. A
// ratio that would read 0 (w beyond twice l) gets one significant digit
// ("0.4", "0.06", "0.0007"): "0" would read as a division by zero, and a
// fixed count of decimals would make a slightly smaller deflection read a
// ratio twice as large (0.0495 "0.05" beside 0.05 "0.1").
std::string DeflectionRatioText(float length, float w);


// A number as a text writes it: the value in the unit written, its
// decimals, and the unit's text after it.
struct NumberWriting {
  double value = 0;
  int decimals = 0;
  const char* unit = "";
};
// A governing deflection w in mm: below 999 mm in " mm" (1 decimal below
// 10 mm, none above), from 999 mm in " m" with 1 decimal.
NumberWriting DeflectionWriting(float w);

// The value in powers of ten with `digits` significant digits (1 to 17),
// the exponent without sign or leading zeros where it can go without them:
// "7.22E4", "4E-5". Never written where its plain text fits.
std::string PowerOfTenText(double value, int digits);
// How a number is written: with `decimals` decimals, or, where `digits` is
// above 0, in powers of ten with that many significant digits.
struct Notation {
  int decimals = 0;
  int digits = 0;
};
// The value (unit aside) in the notation.
std::string WrittenIn(double value, Notation notation);
// The notations of a number of `decimals` decimals for a place narrower
// than its own text, in the order tried: fewer decimals down to none, then
// powers of ten with 3, 2 and 1 significant digits. A text that must keep
// one notation with others (a row of a table) takes them in this order.
std::vector<Notation> ShorterNotations(int decimals);
// The texts of a writing for a place narrower than its own text, each no
// longer than the one before: the writing in each of ShorterNotations,
// each with the unit. A power of
// ten longer than a text before it is left out: it would not fit where
// that one did not ("7.22E4" after "72157"). A shorter text drops digits
// only: what it shows is the value rounded, never another one.
std::vector<std::string> ShorterTexts(const NumberWriting& writing);
