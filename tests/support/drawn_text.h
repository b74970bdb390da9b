// Texts found on a drawn picture: the band of the texts compared with the
// same texts drawn alone on a grey scratch picture in the same fonts, so
// that a test checks a text without knowing the font's pixels.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/fonts.h"

namespace test_support {

// A text at its top-left corner in its font.
struct TextPiece {
  int x = 0;
  int y = 0;
  std::string text;
  platform::FontHandle font = 0;
};

// True when, within the box around the pieces, `image` is black exactly
// where the pieces drawn alone in black on RGB(230, 230, 230) are, and the
// pieces draw at least one pixel; the column `skipColumn` (a line through
// the band) is not compared.
bool ImageShowsTexts(int image, std::initializer_list<TextPiece> pieces, int skipColumn = -1);

}  // namespace test_support
