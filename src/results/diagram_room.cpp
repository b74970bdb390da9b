#include "results/diagram_room.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "common/app_state.h"
#include "platform/drawing.h"

namespace {

// The diagram canvas.
constexpr int kWidth = 976;
constexpr int kHeight = 396;
// How far a label may move at most; beyond it, it keeps its wanted place.
constexpr int kLargestMove = 250;

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
};

struct WantedLabel {
  int x = 0;
  int y = 0;
  std::string text;
};

struct Room {
  std::vector<unsigned char> taken = std::vector<unsigned char>(std::size_t(kWidth) * kHeight, 0);
  std::vector<WantedLabel> labels;
};

Room& TheRoom() {
  static Room room;
  return room;
}

void Take(int x, int y) {
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
  TheRoom().taken[std::size_t(y) * kWidth + std::size_t(x)] = 1;
}

void TakeBox(const Box& box) {
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = box.left; x < box.left + box.width; ++x) Take(x, y);
  }
}

// The pixels of a 1-px line stepped along its longer axis, as the canvas
// draws the diagrams' lines (along a row, a column or a diagonal).
void TakeLine(int x1, int y1, int x2, int y2, bool lastIn) {
  const int dx = x2 - x1;
  const int dy = y2 - y1;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  if (steps == 0) {
    if (lastIn) Take(x1, y1);
    return;
  }
  const int last = lastIn ? steps : steps - 1;
  for (int i = 0; i <= last; ++i) {
    Take(x1 + int(std::lround(double(dx) * i / steps)), y1 + int(std::lround(double(dy) * i / steps)));
  }
}

// Moves in the order they are tried: the shortest first; of equal length
// the more level one (beside a line), then up before down, left before right.
const std::vector<std::pair<int, int>>& Moves() {
  static const std::vector<std::pair<int, int>> moves = [] {
    std::vector<std::tuple<int, int, int, int>> keyed;
    for (int dy = -kLargestMove; dy <= kLargestMove; ++dy) {
      for (int dx = -kLargestMove; dx <= kLargestMove; ++dx) {
        const int length = dx * dx + dy * dy;
        if (length <= kLargestMove * kLargestMove) keyed.emplace_back(length, std::abs(dy), dy, dx);
      }
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::pair<int, int>> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [length, level, dy, dx] : keyed) sorted.emplace_back(dx, dy);
    return sorted;
  }();
  return moves;
}

// Counts of taken pixels over rectangles in constant time.
class TakenCount {
 public:
  explicit TakenCount(const std::vector<unsigned char>& taken)
      : sums_(std::size_t(kWidth + 1) * (kHeight + 1), 0) {
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        At(x + 1, y + 1) = taken[std::size_t(y) * kWidth + std::size_t(x)] + At(x, y + 1) + At(x + 1, y) - At(x, y);
      }
    }
  }
  // The box must lie on the canvas.
  int In(const Box& b) const {
    return Get(b.left + b.width, b.top + b.height) - Get(b.left, b.top + b.height) - Get(b.left + b.width, b.top) +
           Get(b.left, b.top);
  }

 private:
  int& At(int x, int y) { return sums_[std::size_t(y) * (kWidth + 1) + std::size_t(x)]; }
  int Get(int x, int y) const { return sums_[std::size_t(y) * (kWidth + 1) + std::size_t(x)]; }
  std::vector<int> sums_;
};

bool OnCanvas(const Box& b) { return b.left >= 0 && b.top >= 0 && b.left + b.width <= kWidth && b.top + b.height <= kHeight; }

bool Meet(const Box& a, const Box& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height && b.top < a.top + a.height;
}

// The nearest free place of the box among what the block drew (counted)
// and the labels placed before it; the wanted place when none is free.
Box FreePlace(const Box& wanted, const TakenCount& count, const std::vector<Box>& placed) {
  for (const auto& [dx, dy] : Moves()) {
    const Box b{wanted.left + dx, wanted.top + dy, wanted.width, wanted.height};
    if (!OnCanvas(b) || count.In(b) > 0) continue;
    if (std::none_of(placed.begin(), placed.end(), [&b](const Box& p) { return Meet(b, p); })) return b;
  }
  return wanted;
}

}  // namespace

void ClearDiagramRoom() {
  Room& room = TheRoom();
  std::fill(room.taken.begin(), room.taken.end(), 0);
  room.labels.clear();
}

void DrawDiagramLine(int x, int y, int dx, int dy) {
  platform::DrawLine(x, y, dx, dy);
  TakeLine(x, y, x + dx, y + dy, false);
}

void DrawDiagramLineTo(int x1, int y1, int x2, int y2) {
  platform::DrawLineTo(x1, y1, x2, y2);
  TakeLine(x1, y1, x2, y2, true);
}

void DrawDiagramPixel(int x, int y) {
  platform::DrawPixel(x, y);
  Take(x, y);
}

DiagramTextCell DiagramTextCellOf(const std::string& text) {
  return {platform::TextWidth(text), platform::TextHeight(text)};
}

void DrawDiagramText(int x, int y, const std::string& text) {
  platform::DrawText(x, y, text);
  const DiagramTextCell cell = DiagramTextCellOf(text);
  TakeBox({x, y, cell.width, cell.height});
}

void AddDiagramLabel(int x, int y, const std::string& text) { TheRoom().labels.push_back({x, y, text}); }

void DrawDiagramLabels() {
  Room& room = TheRoom();
  platform::SetDrawFont(UiFonts.Arial8);
  platform::SetDrawColor(0, 0, 0);
  const TakenCount count(room.taken);
  std::vector<Box> placed;
  for (const WantedLabel& label : room.labels) {
    const DiagramTextCell cell = DiagramTextCellOf(label.text);
    const Box box = FreePlace({label.x, label.y, cell.width, cell.height}, count, placed);
    platform::DrawText(box.left, box.top, label.text);
    placed.push_back(box);
  }
  for (const Box& box : placed) TakeBox(box);
  room.labels.clear();
}
