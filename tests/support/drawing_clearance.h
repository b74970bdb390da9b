// Whether the texts of a recorded drawing stand clear: of each other, of the
// ink drawn with them and of the drawing's edge. A text's box is that of the
// pixels it sets, as the drawing measured it (platform::TextInkBox): its
// letters, or the whole cell of a text on a white background. Ink is
// every line at its pen's width, every outline at its pen's width and every
// filled box in a dark colour; a text drawn on its own white cell covers the
// ink drawn before it; a text may stand on a light fill (black
// letters read on it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/recording.h"

namespace test_support {

// Pixels covered: left <= x < right, top <= y < bottom.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

PixelBox BoxOf(const platform::RecordedText& text);
// True when the two boxes share a pixel.
bool BoxesMeet(const PixelBox& a, const PixelBox& b);
// True when a pixel the line draws, widened by its pen, lies in the box.
bool LineMeetsBox(const platform::RecordedLine& line, const PixelBox& box);
// True when the outline's border pixels, widened by its pen, or the fill's
// pixels lie in the box; light fills never do.
bool InkBoxMeetsBox(const platform::RecordedBox& ink, const PixelBox& box);

// Tells which lines belong to a text (its own underline, the arrow its label
// names...): those may touch it.
using LineBelongs = std::function<bool(const platform::RecordedText&, const platform::RecordedLine&)>;

// Every clash on the page, one readable line each ("text 'a' meets text
// 'b'", "text 'a' meets line (x1,y1)-(x2,y2)", "text 'a' meets box ...",
// "text 'a' runs past the edge"); empty texts are not looked at.
std::vector<std::string> TextClashes(const platform::RecordedPage& page, int width, int height,
                                     const LineBelongs& belongs = {});

// The clashes one to a line, for a readable failure; empty when none.
std::string Lines(const std::vector<std::string>& clashes);

}  // namespace test_support
