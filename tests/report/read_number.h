// A number as a printed text reads it: a decimal ("40512748.0") or a power
// of ten ("4.05E7", "2E-6"), with the rounding its last digit stands for.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>

namespace report_test {

struct ReadNumber {
  double value = 0;
  double halfUnit = 0;  // half a unit of the last digit written
};

inline ReadNumber Read(const std::string& text) {
  const std::size_t e = text.find('E');
  const std::string digits = text.substr(0, e);
  const std::size_t point = digits.find('.');
  const int decimals = point == std::string::npos ? 0 : int(digits.size() - point - 1);
  const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
  return {std::stod(digits) * std::pow(10.0, exponent), 0.5 * std::pow(10.0, exponent - decimals)};
}

// Whether `text` reads `value` rounded to its last digit, neither cut nor
// another value; `relative` allows for a value worked out by hand that the
// program stores as a 4-byte float (about 6e-8 of it).
inline bool ReadsRounded(const std::string& text, double value, double relative = 0) {
  const ReadNumber read = Read(text);
  return std::fabs(read.value - value) <= read.halfUnit * (1 + 1e-9) + relative * std::fabs(value);
}

}  // namespace report_test
