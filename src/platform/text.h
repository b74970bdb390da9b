// Text and number helpers shared by every subsystem; one implementation each.
#pragma once

#include <string>

namespace platform {

// Whole-number value: blanks skipped, optional sign, leading digits; no digit
// gives 0 ("  -12ab" -> -12). Beyond the range of long it saturates.
long WholeValue(const std::string& text);
// Decimal value: the leading decimal number with a point, stopping at the
// first character that cannot continue it; empty or no number gives 0
// ("1.1xyz" -> 1.1). Blanks in front are skipped; exponents are not read
// ("2e3" -> 2); more digits than a double holds give +-inf or 0. Independent
// of the user's locale.
double DecimalValue(const std::string& text);
// Right-aligned in `width` characters, blanks in front; a longer text keeps
// its first `width` characters.
std::string RightAlign(const std::string& text, int width);
// Fixed number of decimals with a point in every language, rounding the exact
// binary value half to even. A value that is not finite gives "?": no text
// of the program reads "nan" or "inf", and no one takes a question mark for
// a result that passes. A negative value keeps its sign when it rounds to
// zero ("-0.00"), as the C runtime's "%.2f" does; fewer than 0 decimals count
// as 0.
std::string FormatFixed(double value, int decimals);
// Nearest integer, halves to even.
double RoundHalfEven(double value);
int NearestInt(double value);  // RoundHalfEven, clamped to the int range; NaN gives 0
// The text without the blanks and tabs around it.
std::string Trimmed(const std::string& text);
// Number of characters (code points) of a UTF-8 text.
int TextLength(const std::string& text);
// First or last n characters (code points); the whole text when n exceeds
// its length, "" when n <= 0.
std::string LeftChars(const std::string& text, int n);
std::string RightChars(const std::string& text, int n);

}  // namespace platform
