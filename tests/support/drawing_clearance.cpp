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
         std::to_string(line.y2) + ")";
}

}  // namespace

PixelBox BoxOf(const platform::RecordedText& text) {
  return {text.x, text.y, text.x + text.width, text.y + text.height};
}

bool BoxesMeet(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The line's pixels stepped along its longer axis, as a 1-px line is drawn;
// its last pixel only where the drawing set it.
bool LineMeetsBox(const platform::RecordedLine& line, const PixelBox& box) {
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
    for (const platform::RecordedLine& line : page.lines) {
      if (LineMeetsBox(line, box) && !(belongs && belongs(text, line)))
        clashes.push_back(Describe(text) + " meets " + Describe(line));
    }
  }
  return clashes;
}

}  // namespace test_support
