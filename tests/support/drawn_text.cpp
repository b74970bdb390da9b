#include "support/drawn_text.h"

#include <algorithm>

#include "platform/drawing.h"
#include "platform/images.h"

namespace test_support {
namespace {

constexpr int kScratch = 9249;  // a picture number no part of the program uses
constexpr int kBlack = 0x000000;

}  // namespace

bool ImageShowsTexts(int image, std::initializer_list<TextPiece> pieces, int skipColumn) {
  const int width = platform::ImageWidth(image);
  const int height = platform::ImageHeight(image);
  if (!platform::CreateImage(kScratch, width, height) || !platform::StartDrawingImage(kScratch)) return false;
  platform::SetDrawColor(230, 230, 230);
  platform::FillBox(0, 0, width, height);
  platform::SetDrawColor(0, 0, 0);
  int left = width, top = height, right = 0, bottom = 0;
  for (const TextPiece& piece : pieces) {
    platform::SetDrawFont(piece.font);
    platform::DrawText(piece.x, piece.y, piece.text);
    left = std::min(left, piece.x);
    top = std::min(top, piece.y);
    right = std::max(right, piece.x + platform::TextWidthIn(piece.font, piece.text));
    bottom = std::max(bottom, piece.y + platform::TextHeightIn(piece.font, piece.text));
  }
  platform::StopDrawing();
  int blackPixels = 0;
  bool same = true;
  for (int row = top; row < bottom && same; ++row) {
    for (int column = left; column < right; ++column) {
      if (column == skipColumn) continue;
      const bool expected = platform::ImagePixel(kScratch, column, row) == kBlack;
      if (expected != (platform::ImagePixel(image, column, row) == kBlack)) {
        same = false;
        break;
      }
      blackPixels += expected ? 1 : 0;
    }
  }
  platform::FreeImage(kScratch);
  return same && blackPixels > 0;
}

}  // namespace test_support
