#include "results/result_number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>

#include "common/text_tables.h"
#include "platform/text.h"

namespace {

constexpr int kNoResistanceRow = 1137;

}  // namespace

std::string ShownNumber(double value, int decimals) {
  std::string text = platform::FormatFixed(value, decimals);
  if (text.starts_with('-') && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

int ResultNumberDecimals(float value, ResultNumberSide side) {
  const float distance = side == ResultNumberSide::Positive ? value : -value;
  if (distance < 10.0f) return 2;
  if (distance < 100.0f) return 1;
  return 0;
}

NumberWriting DeflectionWriting(float w) {
  if (w < 999.0f) return {w, w < 10.0f ? 1 : 0, " mm"};
  return {w / 1000.0f, 1, " m"};
}

std::string PowerOfTenText(double value, int digits) {
  std::array<char, 32> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific,
                                 std::clamp(digits, 1, 17) - 1)
                       .ptr;
  const std::string text(buffer.data(), end);
  const std::size_t e = text.find('e');
  return text.substr(0, e) + "E" + std::to_string(std::atoi(text.c_str() + e + 1));
}

std::string WrittenIn(double value, Notation notation) {
  return notation.digits > 0 ? PowerOfTenText(value, notation.digits) : ShownNumber(value, notation.decimals);
}

std::vector<Notation> ShorterNotations(int decimals) {
  std::vector<Notation> notations;
  for (int fewer = decimals - 1; fewer >= 0; --fewer) notations.push_back({fewer, 0});
  for (int digits = 3; digits >= 1; --digits) notations.push_back({0, digits});
  return notations;
}

std::vector<std::string> ShorterTexts(const NumberWriting& writing) {
  std::vector<std::string> texts;
  // Fewer decimals never make a text longer, a carry included ("9.96",
  // "10.0", "10"); a few digits in plain are shorter than their power of
  // ten, which is then left out.
  std::size_t bound = (ShownNumber(writing.value, writing.decimals) + writing.unit).size();
  for (const Notation notation : ShorterNotations(writing.decimals)) {
    if (notation.digits > 0 && !std::isfinite(writing.value)) break;
    std::string text = WrittenIn(writing.value, notation) + writing.unit;
    if (notation.digits > 0 && text.size() > bound) continue;
    bound = text.size();
    texts.push_back(std::move(text));
  }
  return texts;
}

std::string DeflectionRatioText(float length, float w) {
  const double ratio = double(length) / double(w);
  const std::string whole = platform::FormatFixed(ratio, 0);
  // w = 0 has no ratio ("?"); an endless w a ratio of exactly 0.
  if (whole.find_first_not_of("-0") != std::string::npos || ratio == 0) return whole;
  // The first decimal place that holds a digit other than 0; where rounding
  // there carries one place up ("0.10"), that place's single digit.
  int decimals = 1;
  while (std::fabs(ratio) * std::pow(10.0, decimals) < 1.0) ++decimals;
  const std::string text = platform::FormatFixed(ratio, decimals);
  return decimals > 1 && text.back() == '0' ? platform::FormatFixed(ratio, decimals - 1) : text;
}

std::string NoResistanceText() { return TextTables.Message[kNoResistanceRow]; }
