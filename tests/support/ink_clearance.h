// Whether the texts of a picture stand clear on its pixels, as drawn: apart
// from the boxes the drawing gives its texts, every pixel of a text's glyphs
// keeps two blank pixels (Chebyshev distance 3 or more) from every pixel of
// ink that is not that text's (lines, ticks, outlines, hatches, dark fills,
// other texts) and shows in the finished picture, and from the picture's
// edge, as if ink stood all round it. The glyphs also lie within
// the box the drawing measured for them (platform::TextInkBox), and that box
// within the picture: so no letter is cut at its edge, which the picture
// cannot show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/recording.h"

namespace test_support {

// The blank pixels a text's glyphs keep from other ink.
inline constexpr int kInkGap = 2;

// Whether a pixel's colour (0xRRGGBB) is ink; other colours are backgrounds
// texts may stand on.
using InkColour = std::function<bool(int rgb)>;
// Every colour but white.
bool AnyButWhite(int rgb);

// Whether two texts of the picture belong together, so that each may come
// near the other's glyphs (a subscript drawn into its own line's blanks).
using TextsTogether = std::function<bool(const platform::RecordedText& a, const platform::RecordedText& b)>;

// Draws the picture (`draw` draws into the drawing session under way) once
// whole and once its texts only, each apart, on images of its size, and once
// onto a recording, which names the texts. One readable line per text that
// does not stand clear: the text, its glyphs' box, the nearest ink it comes
// to and how near ("text '100%' glyphs (310,150)-(338,161): 1 px from line
// ink at (340,158)"); empty when all do. Texts for which `together` holds,
// in either order, need not keep clear of each other; without it, every
// text keeps clear of every other.
std::vector<std::string> InkClashes(int width, int height, const std::function<void()>& draw,
                                    const InkColour& ink = AnyButWhite, const TextsTogether& together = {});

// The same check on paper: the picture drawn as above on an image of its
// size, then drawn scaled from its steps onto one of the paper's size, as a
// printer page draws it. paperWidth x paperHeight: the report's box of the
// picture in pixels of the resolution looked at.
std::vector<std::string> PaperInkClashes(int width, int height, const std::function<void()>& draw, int paperWidth,
                                         int paperHeight, const InkColour& ink = AnyButWhite,
                                         const TextsTogether& together = {});

}  // namespace test_support
