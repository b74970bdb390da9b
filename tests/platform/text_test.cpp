#include "platform/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

using platform::DecimalValue;
using platform::FormatFixed;
using platform::WholeValue;

TEST(WholeValue, ReadsBlanksSignAndLeadingDigits) {
  struct Case {
    const char* text;
    long value;
  };
  // clang-format off
  const Case cases[] = {
      {"  -12ab", -12}, {"12a", 12},   {"", 0},      {"+7", 7},      {"- 3", 0},
      {"\t 42", 42},    {"abc", 0},    {"-", 0},     {"007", 7},     {"3.9", 3},
      {"1 2", 1},       {"-0", 0},     {"x12", 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(WholeValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(WholeValue, SaturatesInsteadOfOverflowing) {
  const long max = std::numeric_limits<long>::max();  // 9223372036854775807 with 64-bit long
  const long min = std::numeric_limits<long>::min();
  EXPECT_EQ(WholeValue(std::to_string(max)), max);
  EXPECT_EQ(WholeValue(std::to_string(min)), min);
  EXPECT_EQ(WholeValue("9223372036854775808"), max);
  EXPECT_EQ(WholeValue("99999999999999999999999"), max);
  EXPECT_EQ(WholeValue("-99999999999999999999999"), min);
}

TEST(DecimalValue, ReadsTheLeadingNumberWithAPoint) {
  struct Case {
    const char* text;
    double value;
  };
  // clang-format off
  const Case cases[] = {
      {"1.1xyz", 1.1},  {"1,5", 1},      {"", 0},        {".5", 0.5},     {"-2.25e", -2.25},
      {"2e3", 2},       {"  3.75", 3.75}, {"+0.5", 0.5},  {"-.5", -0.5},   {"1.", 1},
      {".", 0},         {"-", 0},        {"1.2.3", 1.2}, {"abc", 0},      {"\t-7", -7},
      {"- 1", 0},       {"0.1000000000000000055511151231257827", 0.1},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(DecimalValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(DecimalValue, TooManyDigitsGiveInfinityOrZero) {
  EXPECT_EQ(DecimalValue(std::string(400, '9')), std::numeric_limits<double>::infinity());
  EXPECT_EQ(DecimalValue("-" + std::string(400, '9')), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(DecimalValue("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(RightAlign, PadsInFrontOrKeepsTheFirstCharacters) {
  struct Case {
    const char* text;
    int width;
    const char* aligned;
  };
  // clang-format off
  const Case cases[] = {
      {"12", 5, "   12"},  {"12345", 3, "123"},  {"abc", 3, "abc"},  {"", 2, "  "},
      {"x", 0, ""},        {"x", -1, ""},
      {"Größe", 7, "  Größe"},  // 5 characters in 7 bytes
      {"Größe", 3, "Grö"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(platform::RightAlign(c.text, c.width), c.aligned) << c.text << ' ' << c.width;
}

TEST(Trimmed, DropsBlanksAndTabsAroundOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"  24 ", "24"}, {"\t1 2\t", "1 2"}, {"   ", ""}, {"", ""}, {"x", "x"},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(platform::Trimmed(text), trimmed) << text;
}

// Expected digits come from the exact binary values, for example
// 2.675 = 2.67499999999999982236..., 9.96 = 9.96000000000000085265...,
// 0.1f = 0.100000001490116119384765625.
TEST(FormatFixed, RoundsTheExactBinaryValueHalfToEven) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {-0.001, 2, "-0.00"},   {2.5, 0, "2"},         {3.5, 0, "4"},        {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},     {1.005, 2, "1.00"},    {2.675, 2, "2.67"},   {1e6, 1, "1000000.0"},
      {9.995, 2, "9.99"},     {0.045, 2, "0.04"},    {1.45, 1, "1.4"},     {1.35, 1, "1.4"},
      {1.25, 1, "1.2"},       {0.5, 0, "0"},         {1.5, 0, "2"},        {-2.5, 0, "-2"},
      {-0.4, 0, "-0"},        {-0.0, 1, "-0.0"},     {0.0, 2, "0.00"},     {99.5, 0, "100"},
      {9.96, 1, "10.0"},      {0.5, 3, "0.500"},     {123.456, 0, "123"},  {-1234.5678, 2, "-1234.57"},
      {1e22, 0, "10000000000000000000000"},          {1e-300, 3, "0.000"},
      {5e-324, 0, "0"},       {double(0.1f), 10, "0.1000000015"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << ' ' << c.decimals;
}

TEST(FormatFixed, NonFiniteValuesReadAsAQuestionMark) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(FormatFixed(nan, 2), "?");
  EXPECT_EQ(FormatFixed(-nan, 2), "?");
  EXPECT_EQ(FormatFixed(inf, 2), "?");
  EXPECT_EQ(FormatFixed(-inf, 0), "?");
}

TEST(NearestInt, RoundsHalvesToEvenAndClamps) {
  struct Case {
    double value;
    int rounded;
  };
  // clang-format off
  const Case cases[] = {
      {12.5, 12},  {13.5, 14},  {-2.5, -2},  {-3.5, -4},  {0.49999999999999994, 0},
      {2.4, 2},    {-2.6, -3},  {1e12, INT_MAX},  {-1e12, INT_MIN},
      {2147483647.4, INT_MAX},  {-2147483648.4, INT_MIN},
      {std::numeric_limits<double>::infinity(), INT_MAX},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(platform::NearestInt(c.value), c.rounded) << c.value;
  EXPECT_EQ(platform::RoundHalfEven(12.5), 12.0);
  EXPECT_EQ(platform::RoundHalfEven(-13.5), -14.0);
}

TEST(TextCharacters, CountAndCutByCodePoint) {
  const std::string text = "a€ßz";  // 1 + 3 + 2 + 1 bytes
  EXPECT_EQ(platform::TextLength(text), 4);
  EXPECT_EQ(platform::TextLength(""), 0);
  EXPECT_EQ(platform::LeftChars(text, 2), "a€");
  EXPECT_EQ(platform::LeftChars(text, 9), text);
  EXPECT_EQ(platform::LeftChars(text, 0), "");
  EXPECT_EQ(platform::RightChars(text, 2), "ßz");
  EXPECT_EQ(platform::RightChars(text, 9), text);
  EXPECT_EQ(platform::RightChars(text, -1), "");
}

}  // namespace
