// Numbers as the results show them: the decimals asked for, and no minus
// sign on a value that rounds to 0.
#include "results/result_number_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

struct Shown {
  double value;
  int decimals;
  const char* text;
};

void ExpectShown(std::initializer_list<Shown> cases) {
  for (const Shown& c : cases) EXPECT_EQ(ShownNumber(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(ShownNumber, AValueThatRoundsToZeroReadsWithoutASign) {
  ExpectShown({
      {-2e-9, 2, "0.00"},      {-0.0, 2, "0.00"},     {-0.004, 2, "0.00"},   {-0.049, 1, "0.0"},
      {-0.4, 0, "0"},          {-0.0004, 3, "0.000"}, {-0.006, 2, "-0.01"},  {-0.05001, 1, "-0.1"},
      {-3.0, 2, "-3.00"},      {-100.0, 0, "-100"},   {0.004, 2, "0.00"},    {12.345, 1, "12.3"},
      {-std::numeric_limits<double>::infinity(), 2, "?"},
  });
}

// The report, the panel and the diagrams share this one rule: an exact half
// of the last decimal goes to the even neighbour, also where that is 0.
TEST(ShownNumber, AnExactHalfGoesToTheEvenNeighbour) {
  ExpectShown({
      {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {-0.625, 2, "-0.62"}, {-0.5, 0, "0"}, {-2.5, 0, "-2"}, {0.005, 2, "0.01"},
  });
}

struct RatioCase {
  float length;  // mm
  float w;       // mm
  const char* text;
};

// l / w by hand: 5000 / 5 = 1000; 11000 / 15010.5 = 0.73 and 1000 / 1050 =
// 0.95 round to 1; 1000 / 2000 = 0.5 rounds to 0 (halves to even), as do
// 11000 / 25000 = 0.44, 1000 / 16000 = 0.0625, 1000 / 20000 = 0.05,
// 1000 / 20202 = 0.0495, 1000 / 10500 = 0.0952, 960 / 100000 = 0.0096,
// 700 / 1000000 = 0.0007 and 1000 / 3000000 = 0.00033: each keeps its first
// significant digit, rounded.
TEST(DeflectionRatioText, NoDecimalsUnlessItWouldReadZeroThenOneSignificantDigit) {
  const RatioCase cases[] = {
      {5000, 5, "1000"},        {11000, 15010.5f, "1"},  {1000, 1050, "1"},       {1000, 2000, "0.5"},
      {11000, 25000, "0.4"},    {11000, -25000, "-0.4"}, {1000, 16000, "0.06"},   {1000, 20000, "0.05"},
      {1000, 20202, "0.05"},    {1000, 10500, "0.1"},    {960, 100000, "0.01"},   {700, 1000000, "0.0007"},
      {1000, 3000000, "0.0003"}, {4500, -900, "-5"},
  };
  for (const RatioCase& c : cases) EXPECT_EQ(DeflectionRatioText(c.length, c.w), c.text) << c.length << " / " << c.w;
}

// A larger deflection never reads a larger ratio, nor one far from the true
// one (a fixed decimal wrote 0.0625 as 0.1): the written ratios of a
// span of 1 m fall, or stay, as w grows from 1.9 m to 100 km.
TEST(DeflectionRatioText, FallsWithTheDeflectionAndStaysNearTheTrueRatio) {
  double previous = std::numeric_limits<double>::infinity();
  for (double w = 1900; w < 1e8; w *= 1.001) {
    const std::string text = DeflectionRatioText(1000, float(w));
    const double shown = std::stod(text);
    EXPECT_LE(shown, previous) << "w = " << w << ": " << text;
    // One significant digit is within half a unit of that digit: never off
    // by more than a third of the ratio itself (0.15 written 0.1 or 0.2).
    if (text.find('.') != std::string::npos) {
      EXPECT_NEAR(shown, 1000 / double(float(w)), 0.34 * 1000 / double(float(w))) << text;
    }
    previous = shown;
  }
}

// Powers of ten, rounded to the digits asked for, as a field too narrow for
// the plain number writes them: a carry moves the exponent.
TEST(PowerOfTenText, RoundsToItsSignificantDigits) {
  struct Case {
    double value;
    int digits;
    const char* text;
  };
  const Case cases[] = {
      {72157.0, 3, "7.22E4"},  {72157.0, 1, "7E4"},      {-97807.0, 2, "-9.8E4"},  {996000.0, 2, "1.0E6"},
      {0.00004, 1, "4E-5"},     {0.000449, 1, "4E-4"},    {3.4e38, 3, "3.40E38"},   {5.3e-35, 1, "5E-35"},
  };
  for (const Case& c : cases) EXPECT_EQ(PowerOfTenText(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

// The shorter texts of a number drop decimals first, then go to powers of
// ten, each with its unit, each no longer than the one before: a power of
// ten longer than a plain text before it is left out ("7.22E4" after
// "72157", "5.09E3 m" after "5093 m", 3 significant digits after 2
// decimals of a small value). A value that is no number has no power of
// ten.
TEST(ShorterTexts, DropDecimalsThenDigitsEachNoLongerThanTheOneBefore) {
  struct Case {
    NumberWriting writing;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {{5092.6, 1, " m"}, {"5093 m", "5E3 m"}},
      {{-18884.9, 2, " kN"}, {"-18884.9 kN", "-18885 kN", "-1.9E4 kN", "-2E4 kN"}},
      // 72157 needs no decimals: the list starts from its own text.
      {{72157.0, 0, " kNm"}, {"7.2E4 kNm", "7E4 kNm"}},
      {{5.0, 2, ""}, {"5.0", "5"}},
      {{0.00004, 2, ""}, {"0.0", "0"}},
      // Six digits and more in plain are as long as the powers of ten, or
      // longer.
      {{332409376.0, 1, ""}, {"332409376", "3.32E8", "3.3E8", "3E8"}},
      {{999999.875, 2, ""}, {"999999.9", "1000000", "1.00E6", "1.0E6", "1E6"}},
      {{9.96e9, 0, ""}, {"9.96E9", "1.0E10", "1E10"}},
      {{std::numeric_limits<double>::quiet_NaN(), 1, " m"}, {"? m"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShorterTexts(c.writing), c.texts) << c.writing.value << " " << c.writing.decimals;
    const std::vector<std::string> texts = ShorterTexts(c.writing);
    for (std::size_t i = 1; i < texts.size(); ++i) EXPECT_LE(texts[i].size(), texts[i - 1].size()) << texts[i];
  }
}

}  // namespace
