#include "results/result_number_text.h"

#include <cmath>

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

std::string ResultNumberText(float value, ResultNumberSide side) {
  const float distance = side == ResultNumberSide::Positive ? value : -value;
  int decimals = 0;
  if (distance < 10.0f)
    decimals = 2;
  else if (distance < 100.0f)
    decimals = 1;
  return ShownNumber(value, decimals);
}

std::string DeflectionText(float w) {
  if (w < 999.0f) return ShownNumber(w, w < 10.0f ? 1 : 0) + " mm";
  return ShownNumber(w / 1000.0f, 1) + " m";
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
