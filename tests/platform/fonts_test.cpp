#include <gtest/gtest.h>

#include "platform/fonts.h"

namespace {

// Character height = round(points * 96 / 72), halves away from zero.
TEST(FontPixelHeight, FollowsTheNinetySixDotsRule) {
  struct Case {
    double points;
    int pixels;
  };
  // clang-format off
  const Case cases[] = {
      {8, 11},   // 10.667
      {12, 16},  // 16
      {18, 24},  // 24
      {25, 33},  // 33.333
      {7, 9},    // 9.333
      {7.5, 10}, // 10.0
      {6, 8},    // 8
      {10.875, 15},  // 14.5 rounds away from zero
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(platform::FontPixelHeight(c.points), c.pixels) << c.points;
}

TEST(Fonts, NumberReplacesOldFontUnlessKept) {
  using namespace platform;
  const FontHandle first = LoadFont(60, "Arial", 10, kBold);
  const FontHandle second = LoadFont(60, "Arial", 14, kPlain, true);
  EXPECT_TRUE(FontHandleValid(first));
  EXPECT_TRUE(FontHandleValid(second));
  EXPECT_EQ(GetFontHandle(60), second);
  const FontHandle third = LoadFont(60, "Arial", 12);
  EXPECT_FALSE(FontHandleValid(first));
  EXPECT_FALSE(FontHandleValid(second));
  EXPECT_EQ(GetFontHandle(60), third);
  FreeFont(60);
  EXPECT_EQ(GetFontHandle(60), kNoFont);
}

TEST(Fonts, SymbolMapsLatinToGreek) {
  EXPECT_EQ(platform::SymbolToGreek("hym"), "ηψμ");
  EXPECT_EQ(platform::SymbolToGreek("gst M2"), "γστ M2");
}

}  // namespace
