#include "support/drawing_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace test_support {
namespace {

bool InBox(int x, int y, const PixelBox& box) { return x >= box.left && x < box.right && y >= box.top && y < box.bottom; }

std::string Describe(const platform::RecordedText& text) {
  return "text '" + text.text + "' at (" + std::to_string(text.x) + "," + std::to_string(text.y) + ")";
}

std::string Describe(const platform::RecordedLine& line) {
  return "line (" + std::to_string(line.x1) + "," + std::to_string(line.y1) + ")-(" + std::to_string(line.x2) + "," +
         std::to_string(line.y2) + ") of pen " + std::to_string(line.penWidth);
}

std::string Describe(const platform::RecordedBox& box) {
  return std::string(box.filled ? "fill" : "outline") + " (" + std::to_string(box.x) + "," + std::to_string(box.y) +
         ") " + std::to_string(box.width) + "x" + std::to_string(box.height) + " of pen " +
         std::to_string(box.penWidth);
}

PixelBox Grown(const PixelBox& box, int by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

// A pen reaches this far beside the pixels it follows.
int ReachOf(int penWidth) { return std::max(penWidth, 1) / 2; }

// Black letters do not read on it (the section picture's dark green).
bool Dark(const platform::RecordedBox& box) { return 299 * box.red + 587 * box.green + 114 * box.blue < 110 * 1000; }

}  // namespace

PixelBox BoxOf(const platform::RecordedText& text) {
  return {text.x + text.inkLeft, text.y + text.inkTop, text.x + text.inkRight, text.y + text.inkBottom};
}

bool BoxesMeet(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The line's pixels stepped along its longer axis, as a 1-px line is drawn;
// its last pixel only where the drawing set it.
bool LineMeetsBox(const platform::RecordedLine& line, const PixelBox& text) {
  const PixelBox box = Grown(text, ReachOf(line.penWidth));
  const int dx = line.x2 - line.x1;
  const int dy = line.y2 - line.y1;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  const int last = line.lastPixelIn ? steps : steps - 1;
  if (steps == 0) return line.lastPixelIn && InBox(line.x1, line.y1, box);
  for (int i = 0; i <= last; ++i) {
    const int x = line.x1 + int(std::lround(double(dx) * i / steps));
    const int y = line.y1 + int(std::lround(double(dy) * i / steps));
    if (InBox(x, y, box)) return true;
  }
  return false;
}

namespace {

// A light area outlined in its own colour: a background with its outline.
bool OwnOutlineOfLightFill(const platform::RecordedPage& page, const platform::RecordedBox& outline) {
  const auto same = [&outline](const platform::RecordedBox& fill) {
    return fill.filled && !Dark(fill) && fill.x == outline.x && fill.y == outline.y && fill.width == outline.width &&
           fill.height == outline.height && fill.red == outline.red && fill.green == outline.green &&
           fill.blue == outline.blue;
  };
  return !outline.filled && std::any_of(page.boxes.begin(), page.boxes.end(), same);
}

}  // namespace

bool InkBoxMeetsBox(const platform::RecordedBox& ink, const PixelBox& box) {
  const PixelBox pixels{ink.x, ink.y, ink.x + ink.width, ink.y + ink.height};
  if (ink.filled) return Dark(ink) && BoxesMeet(pixels, box);
  const PixelBox reach = Grown(box, ReachOf(ink.penWidth));
  const PixelBox sides[] = {{pixels.left, pixels.top, pixels.right, pixels.top + 1},
                            {pixels.left, pixels.bottom - 1, pixels.right, pixels.bottom},
                            {pixels.left, pixels.top, pixels.left + 1, pixels.bottom},
                            {pixels.right - 1, pixels.top, pixels.right, pixels.bottom}};
  return std::any_of(std::begin(sides), std::end(sides), [&](const PixelBox& side) { return BoxesMeet(side, reach); });
}

std::vector<std::string> TextClashes(const platform::RecordedPage& page, int width, int height,
                                     const LineBelongs& belongs) {
  std::vector<std::string> clashes;
  const PixelBox edge{0, 0, width, height};
  for (std::size_t i = 0; i < page.texts.size(); ++i) {
    const platform::RecordedText& text = page.texts[i];
    if (text.text.find_first_not_of(' ') == std::string::npos) continue;
    const PixelBox box = BoxOf(text);
    if (box.left < edge.left || box.top < edge.top || box.right > edge.right || box.bottom > edge.bottom)
      clashes.push_back(Describe(text) + " runs past the edge");
    for (std::size_t j = i + 1; j < page.texts.size(); ++j) {
      const platform::RecordedText& other = page.texts[j];
      if (other.text.find_first_not_of(' ') == std::string::npos) continue;
      if (BoxesMeet(box, BoxOf(other))) clashes.push_back(Describe(text) + " meets " + Describe(other));
    }
    // A text drawn on its own white cell covers the ink drawn before it.
    const auto covered = [&text](int order) { return text.opaque && order < text.order; };
    for (const platform::RecordedLine& line : page.lines) {
      if (covered(line.order)) continue;
      if (LineMeetsBox(line, box) && !(belongs && belongs(text, line)))
        clashes.push_back(Describe(text) + " meets " + Describe(line));
    }
    for (const platform::RecordedBox& ink : page.boxes)
      if (!covered(ink.order) && !OwnOutlineOfLightFill(page, ink) && InkBoxMeetsBox(ink, box))
        clashes.push_back(Describe(text) + " meets " + Describe(ink));
  }
  return clashes;
}

std::string Lines(const std::vector<std::string>& clashes) {
  std::string all;
  for (const std::string& clash : clashes) all += clash + "\n";
  return all;
}

}  // namespace test_support
