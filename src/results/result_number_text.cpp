#include "results/result_number_text.h"

#include "platform/text.h"

std::string ResultNumberText(float value, ResultNumberSide side) {
  const float distance = side == ResultNumberSide::Positive ? value : -value;
  int decimals = 0;
  if (distance < 10.0f)
    decimals = 2;
  else if (distance < 100.0f)
    decimals = 1;
  return platform::FormatFixed(value, decimals);
}

std::string DeflectionText(float w) {
  if (w < 999.0f) return platform::FormatFixed(w, w < 10.0f ? 1 : 0) + " mm";
  return platform::FormatFixed(w / 1000.0f, 1) + " m";
}
