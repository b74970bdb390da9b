#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t SkipBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// Byte offset where the character with index `chars` starts (the size when the
// text has fewer characters).
std::size_t ByteOffsetOfChar(std::string_view text, int chars) {
  std::size_t i = 0;
  for (int seen = 0; i < text.size(); ++i) {
    if (IsContinuationByte(text[i])) continue;
    if (seen == chars) return i;
    ++seen;
  }
  return text.size();
}

// Rounds a decimal digit string half to even so that it keeps `keep` digits;
// `exact` holds the full digits of the value. May grow by one digit ("99" -> "100").
std::string RoundDigits(std::string_view exact, std::size_t keep) {
  std::string kept(exact.substr(0, keep));
  const char first = exact[keep];
  bool up = first > '5';
  if (first == '5') {
    const bool aboveHalf = exact.find_first_not_of('0', keep + 1) != std::string_view::npos;
    const bool lastOdd = keep > 0 && (kept[keep - 1] - '0') % 2 == 1;
    up = aboveHalf || lastOdd;
  }
  if (!up) return kept;
  for (std::size_t i = kept.size(); i-- > 0;) {
    if (kept[i] != '9') {
      ++kept[i];
      return kept;
    }
    kept[i] = '0';
  }
  return "1" + kept;
}

}  // namespace

long WholeValue(const std::string& text) {
  std::size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulated on the negative side, which holds one more value than the positive.
  long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const int digit = text[i] - '0';
    if (value < (std::numeric_limits<long>::min() + digit) / 10) {
      value = std::numeric_limits<long>::min();
    } else {
      value = value * 10 - digit;
    }
  }
  if (negative) return value;
  return value == std::numeric_limits<long>::min() ? std::numeric_limits<long>::max() : -value;
}

// Exponents are not read: the program's numbers never carry them, so "2e3"
// is 2 like any other number followed by a letter.
double DecimalValue(const std::string& text) {
  const std::string_view view(text);
  const std::size_t start = SkipBlanks(view);
  std::size_t i = start;
  bool negative = false;
  if (i < view.size() && (view[i] == '+' || view[i] == '-')) negative = view[i++] == '-';
  const std::size_t intStart = i;
  while (i < view.size() && IsDigit(view[i])) ++i;
  const std::string_view intDigits = view.substr(intStart, i - intStart);
  std::string_view fracDigits;
  if (i < view.size() && view[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < view.size() && IsDigit(view[i])) ++i;
    fracDigits = view.substr(fracStart, i - fracStart);
  }
  if (intDigits.empty() && fracDigits.empty()) return 0.0;

  std::string number(intDigits.empty() ? "0" : intDigits);
  number += '.';
  number += fracDigits.empty() ? "0" : fracDigits;
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::fixed);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too many digits for a double: huge when a non-zero digit stands before
    // the point, otherwise a tiny fraction.
    const bool huge = intDigits.find_first_not_of('0') != std::string_view::npos;
    value = huge ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

std::string RightAlign(const std::string& text, int width) {
  if (width <= 0) return "";
  const int length = TextLength(text);
  if (length >= width) return LeftChars(text, width);
  return std::string(static_cast<std::size_t>(width - length), ' ') + text;
}

// The digits are worked out from the exact decimal expansion of the double:
// a double is m * 2^(e-53) with an integer m, so it has at most 53 - e decimal
// places and std::to_chars prints them all without rounding. The rounding to
// `decimals` is then done on that exact digit string. A negative value keeps
// its minus sign also when it rounds to zero, as the C runtime's "%.*f" does.
std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return "?";
  if (decimals < 0) decimals = 0;
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);

  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int exactPlaces = std::max(0, std::min(1074, 53 - exponent));
  const int places = std::max(exactPlaces, decimals);
  // Up to 309 integer digits, the point and 1074 places; more only when more
  // decimals than that were asked for.
  std::string buffer(static_cast<std::size_t>(places) + 330, '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::fixed, places);
  buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));

  const std::size_t point = buffer.find('.');
  std::string digits = point == std::string::npos ? buffer : buffer.substr(0, point) + buffer.substr(point + 1);
  const std::size_t fractionLength = static_cast<std::size_t>(decimals);
  if (places > decimals) {
    const std::size_t intLength = point == std::string::npos ? buffer.size() : point;
    digits = RoundDigits(digits, intLength + fractionLength);
  }
  // The fraction has exactly `decimals` digits now; a carry may have
  // lengthened the integer part.
  const std::size_t intLength = digits.size() - fractionLength;

  std::string out = negative ? "-" : "";
  out.append(digits, 0, intLength);
  if (decimals > 0) {
    out += '.';
    out.append(digits, intLength, std::string::npos);
  }
  return out;
}

double RoundHalfEven(double value) { return std::nearbyint(value); }

int NearestInt(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  if (rounded >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int TextLength(const std::string& text) {
  int length = 0;
  for (const char c : text) {
    if (!IsContinuationByte(c)) ++length;
  }
  return length;
}

std::string LeftChars(const std::string& text, int n) {
  if (n <= 0) return "";
  return text.substr(0, ByteOffsetOfChar(text, n));
}

std::string RightChars(const std::string& text, int n) {
  if (n <= 0) return "";
  const int length = TextLength(text);
  if (n >= length) return text;
  return text.substr(ByteOffsetOfChar(text, length - n));
}

}  // namespace platform
