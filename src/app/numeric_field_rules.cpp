#include "app/numeric_field_rules.h"

#include <algorithm>
#include <vector>

namespace {

// The characters of a UTF-8 text, one string each, so that the caret counts
// characters as the field does.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    const bool continuation = (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
    if (continuation && !characters.empty()) {
      characters.back() += byte;
    } else {
      characters.emplace_back(1, byte);
    }
  }
  return characters;
}

std::string Joined(const std::vector<std::string>& characters) {
  std::string text;
  for (const std::string& character : characters) text += character;
  return text;
}

int PointCount(const std::vector<std::string>& characters) {
  return int(std::count(characters.begin(), characters.end(), "."));
}

}  // namespace

FieldText WithOneDecimalPoint(const FieldText& field) {
  std::vector<std::string> characters = Characters(field.text);
  int caret = std::clamp(field.caret, 0, int(characters.size()));
  for (std::string& character : characters) {
    if (character == ",") character = ".";
  }
  if (PointCount(characters) > 1 && caret > 0 && characters[size_t(caret - 1)] == ".") {
    characters.erase(characters.begin() + (caret - 1));
    --caret;
  }
  if (PointCount(characters) > 1) {
    std::vector<std::string> kept;
    int keptCaret = caret;
    bool pointSeen = false;
    for (int at = 0; at < int(characters.size()); ++at) {
      const bool point = characters[size_t(at)] == ".";
      if (point && pointSeen) {
        if (at < caret) --keptCaret;
        continue;
      }
      pointSeen = pointSeen || point;
      kept.push_back(characters[size_t(at)]);
    }
    characters = kept;
    caret = keptCaret;
  }
  return {Joined(characters), caret};
}

FieldText WithLeadingZero(const FieldText& field) {
  if (field.text.empty() || field.text.front() != '.') return field;
  return {"0" + field.text, 2};
}
