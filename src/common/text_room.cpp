#include "common/text_room.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "platform/drawing.h"
#include "platform/text.h"

namespace {

// A text that has to move keeps this far from everything it must not meet.
constexpr int kClearance = 1;

bool Empty(const RoomBox& box) { return box.right <= box.left || box.bottom <= box.top; }

bool Meet(const RoomBox& a, const RoomBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RoomBox& inner, const RoomBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

RoomBox Overlap(const RoomBox& a, const RoomBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

RoomBox Grown(const RoomBox& box, int by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

// The pixels of a one-pixel line stepped along its longer axis, its last
// pixel left out, as the platform draws it.
template <typename Visit>
void ForEachPixel(const NotedLine& line, Visit visit) {
  const int dx = line.x2 - line.x1;
  const int dy = line.y2 - line.y1;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (int i = 0; i < steps; ++i)
    visit(line.x1 + int(std::lround(double(dx) * i / steps)), line.y1 + int(std::lround(double(dy) * i / steps)));
}

// A line along a row or a column as the box of its pixels.
bool StraightBox(const NotedLine& line, RoomBox& box) {
  if (line.x1 != line.x2 && line.y1 != line.y2) return false;
  if (line.x1 == line.x2 && line.y1 == line.y2) return false;
  const int lastX = line.x2 - (line.x2 > line.x1) + (line.x2 < line.x1);
  const int lastY = line.y2 - (line.y2 > line.y1) + (line.y2 < line.y1);
  box = {std::min(line.x1, lastX), std::min(line.y1, lastY), std::max(line.x1, lastX) + 1,
         std::max(line.y1, lastY) + 1};
  return true;
}

bool LineMeets(const NotedLine& line, const RoomBox& box) {
  RoomBox straight;
  if (StraightBox(line, straight)) return Meet(straight, box);
  bool meets = false;
  ForEachPixel(line, [&](int x, int y) {
    meets = meets || (x >= box.left && x < box.right && y >= box.top && y < box.bottom);
  });
  return meets;
}

bool Foreign(const NotedLine& line, int owner, bool ownAllowed) {
  return !ownAllowed || owner == kNoOwner || line.owner != owner;
}

bool Free(const TextRoomRecord& room, const std::vector<RoomBox>& placed, const RoomBox& box, int owner) {
  if (!Inside(box, room.edge)) return false;
  for (const RoomBox& other : placed)
    if (Meet(box, other)) return false;
  for (const RoomBox& kept : room.keptOff)
    if (Meet(box, kept)) return false;
  for (const NotedLine& line : room.lines)
    if (Foreign(line, owner, true) && LineMeets(line, box)) return false;
  return true;
}

// Pixels of `area` that a moving text must not cover, counted as prefix sums
// so that any box is looked at in four reads.
class BlockedPixels {
 public:
  explicit BlockedPixels(const RoomBox& area)
      : area_(area), width_(area.right - area.left), height_(area.bottom - area.top),
        sums_(std::size_t(width_ + 1) * std::size_t(height_ + 1), 0) {}

  void Block(const RoomBox& box) {
    const RoomBox clipped = Overlap(Grown(box, kClearance), area_);
    for (int y = clipped.top; y < clipped.bottom; ++y)
      for (int x = clipped.left; x < clipped.right; ++x) At(x - area_.left + 1, y - area_.top + 1) = 1;
  }

  void Block(const NotedLine& line) {
    RoomBox straight;
    if (StraightBox(line, straight)) return Block(straight);
    ForEachPixel(line, [this](int x, int y) { Block(RoomBox{x, y, x + 1, y + 1}); });
  }

  void Sum() {
    for (int y = 1; y <= height_; ++y)
      for (int x = 1; x <= width_; ++x) At(x, y) += At(x - 1, y) + At(x, y - 1) - At(x - 1, y - 1);
  }

  bool Clear(int left, int top, int w, int h) const {
    const int x0 = left - area_.left, y0 = top - area_.top;
    return Read(x0 + w, y0 + h) - Read(x0, y0 + h) - Read(x0 + w, y0) + Read(x0, y0) == 0;
  }

 private:
  int& At(int x, int y) { return sums_[std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x)]; }
  int Read(int x, int y) const { return sums_[std::size_t(y) * std::size_t(width_ + 1) + std::size_t(x)]; }

  RoomBox area_;
  int width_, height_;
  std::vector<int> sums_;
};

// The free spot inside `region` nearest to the wanted one: the shortest move,
// then the smallest change of row, then up before down and left before right.
bool NearestFree(const TextRoomRecord& room, const std::vector<RoomBox>& placed, const RoomBox& wanted,
                 const RoomBox& region, int owner, bool ownAllowed, RoomSpot& spot) {
  const int w = wanted.right - wanted.left;
  const int h = wanted.bottom - wanted.top;
  const int reach = room.largestMove;
  const RoomBox area = reach > 0 ? Overlap(Overlap(region, room.edge), Grown(wanted, reach))
                                 : Overlap(region, room.edge);
  const long farthest = reach > 0 ? long(reach) * reach : std::numeric_limits<long>::max();
  if (area.right - area.left < w || area.bottom - area.top < h) return false;
  BlockedPixels blocked(area);
  for (const RoomBox& other : placed) blocked.Block(other);
  for (const RoomBox& kept : room.keptOff) blocked.Block(kept);
  for (const NotedLine& line : room.lines)
    if (Foreign(line, owner, ownAllowed)) blocked.Block(line);
  blocked.Sum();
  bool found = false;
  std::tuple<long, int, int, int> best;
  for (int y = area.top; y + h <= area.bottom; ++y)
    for (int x = area.left; x + w <= area.right; ++x) {
      const int dx = x - wanted.left, dy = y - wanted.top;
      const std::tuple<long, int, int, int> key{long(dx) * dx + long(dy) * dy, std::abs(dy), dy, dx};
      if (std::get<0>(key) <= farthest && (!found || key < best) && blocked.Clear(x, y, w, h)) {
        best = key;
        spot = {x, y};
        found = true;
      }
    }
  return found;
}

void PlaceTexts(TextRoomRecord& room) {
  std::vector<RoomBox> placed;
  for (NotedText& text : room.texts) {
    const RoomSpot spot = FreeSpot(room, placed, text.wanted, text.rule);
    text.x = spot.x;
    text.y = spot.y;
    placed.push_back({spot.x, spot.y, spot.x + text.wanted.right - text.wanted.left,
                      spot.y + text.wanted.bottom - text.wanted.top});
  }
}

}  // namespace

RoomSpot FreeSpot(const TextRoomRecord& room, const std::vector<RoomBox>& placed, const RoomBox& wanted,
                  const TextRule& rule) {
  const RoomSpot asWanted{wanted.left, wanted.top};
  if (Empty(wanted) || Free(room, placed, wanted, rule.owner)) return asWanted;
  RoomSpot spot;
  const bool hasHome = rule.owner != kNoOwner && !Empty(rule.home);
  if (hasHome && NearestFree(room, placed, wanted, rule.home, rule.owner, true, spot)) return spot;
  const RoomBox region = Empty(rule.within) ? room.edge : rule.within;
  if (NearestFree(room, placed, wanted, region, rule.owner, false, spot)) return spot;
  return asWanted;
}

void DrawWithTextsClear(RoomBox edge, const std::function<void()>& draw) {
  TextRoom = {};
  TextRoom.active = true;
  TextRoom.planning = true;
  TextRoom.edge = edge;
  draw();
  PlaceTexts(TextRoom);
  TextRoom.planning = false;
  draw();
  TextRoom = {};
}

void RoomLine(double x, double y, double dx, double dy, int owner) {
  if (TextRoom.active && TextRoom.planning) {
    const int x1 = platform::NearestInt(x), y1 = platform::NearestInt(y);
    TextRoom.lines.push_back({x1, y1, x1 + platform::NearestInt(dx), y1 + platform::NearestInt(dy), owner});
    return;
  }
  platform::DrawLine(x, y, dx, dy);
}

// As platform::FillBox covers it: a negative size extends from x (y) back.
void RoomFillBox(double x, double y, double w, double h, bool keptOff) {
  if (TextRoom.active && TextRoom.planning) {
    if (!keptOff) return;
    const int x1 = platform::NearestInt(x), y1 = platform::NearestInt(y);
    const int x2 = x1 + platform::NearestInt(w), y2 = y1 + platform::NearestInt(h);
    const RoomBox box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (!Empty(box)) TextRoom.keptOff.push_back(box);
    return;
  }
  platform::FillBox(x, y, w, h);
}

void RoomOutlineBox(double x, double y, double w, double h) {
  if (!(TextRoom.active && TextRoom.planning)) platform::OutlineBox(x, y, w, h);
}

void RoomText(double x, double y, const std::string& text, const TextRule& rule) {
  if (!TextRoom.active) return platform::DrawText(x, y, text);
  if (TextRoom.planning) {
    const int left = platform::NearestInt(x), top = platform::NearestInt(y);
    // A blank text has nothing to keep clear.
    const int width = text.find_first_not_of(' ') == std::string::npos ? 0 : platform::TextWidth(text);
    TextRoom.texts.push_back({{left, top, left + width, top + platform::TextHeight(text)}, rule, left, top});
    return;
  }
  if (TextRoom.nextText < TextRoom.texts.size()) {
    const NotedText& placed = TextRoom.texts[TextRoom.nextText++];
    return platform::DrawText(placed.x, placed.y, text);
  }
  platform::DrawText(x, y, text);
}
