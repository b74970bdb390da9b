#include "support/not_a_number_text.h"

#include <gtest/gtest.h>

#include <cctype>

namespace test_support {

namespace {

// A letter of a word: ASCII or a byte of a UTF-8 letter.
bool InWord(char c) { return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

bool ReadsNotANumber(const std::string& text) {
  if (text.find('?') != std::string::npos) return true;
  std::string lower = text;
  for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
  for (const std::string word : {"nan", "inf"}) {
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      const bool before = at > 0 && InWord(lower[at - 1]);
      const bool after = at + word.size() < lower.size() && InWord(lower[at + word.size()]);
      if (!before && !after) return true;
    }
  }
  return false;
}

void ExpectNoNotANumber(const std::string& where, const std::vector<std::string>& texts) {
  for (const std::string& text : texts) EXPECT_FALSE(ReadsNotANumber(text)) << where << ": " << text;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace test_support
