#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"

namespace {

using platform::Cp1252ToUtf8;
using platform::Utf8ToCp1252;

TEST(Cp1252, EncodesLatinTheHighTableAndQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* bytes;
  };
  // clang-format off
  const Case cases[] = {
      {"Größe", "\x47\x72\xF6\xDF\x65"},
      {"€", "\x80"},
      {"中", "?"},
      {"😀", "?"},                    // four UTF-8 bytes, one character
      {"“x”", "\x93x\x94"},
      {"Œœ", "\x8C\x9C"},
      {"Ÿ…", "\x9F\x85"},
      {"é\u00A0", "\xE9\xA0"},
      {"\u0081\u008D", "\x81\x8D"},   // undefined bytes stand for the C1 controls
      {"\u0080", "?"},                 // 0x80 is the euro sign, not U+0080
      {"a\xFF" "b", "a?b"},            // not UTF-8
      {"x\xC3", "x?"},                 // cut-off sequence
      {"\xC0\xAF", "??"},              // overlong form of '/'
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
}

TEST(Cp1252, DecodesToUtf8) {
  struct Case {
    const char* bytes;
    const char* utf8;
  };
  // clang-format off
  const Case cases[] = {
      {"\x80", "\xE2\x82\xAC"},    // €
      {"\xDF", "\xC3\x9F"},        // ß
      {"\x9F", "\xC5\xB8"},        // Ÿ
      {"\x8D", "\xC2\x8D"},        // U+008D
      {"\x96", "\xE2\x80\x93"},    // en dash
      {"abc", "abc"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

}  // namespace
