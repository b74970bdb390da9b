#include "common/text_room.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <tuple>

#include "platform/text.h"

namespace {

// A text that has to move keeps this far from other texts, so that two do
// not read as one word.
constexpr int kTextGap = 3;
// Ink is kept this far past the edge: farther, no text inside can meet it.
constexpr int kInkMargin = 4;
static_assert(kInkMargin > kTextGap);
constexpr int kBucketSize = 64;
// Drawing coordinates are clamped as the platform clamps them.
constexpr double kCoordinateLimit = 1e7;
// A moving text first looks this far around its wanted spot, then twice as
// far, and so on.
constexpr int kFirstReach = 8;
// Inks and 64-pixel words looked at: for one text, and for one picture in
// all.
constexpr long long kWorkPerText = 1LL << 22;
constexpr long long kWorkPerPicture = 1LL << 25;
// Farther than the coordinates reach, there is nothing more to look at; a
// text wanted past them is not drawn.
constexpr int kFarthestReach = 1 << 25;
static_assert(kFarthestReach > 3 * kCoordinateLimit && kFarthestReach + 2 * kCoordinateLimit < 2147483647.0);
// Texts placed are ink to every text after them.
constexpr int kPlacedText = -2;

bool Empty(const RoomBox& box) { return box.right <= box.left || box.bottom <= box.top; }

bool Meet(const RoomBox& a, const RoomBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RoomBox& inner, const RoomBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Same(const RoomBox& a, const RoomBox& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RoomBox Overlap(const RoomBox& a, const RoomBox& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

RoomBox Grown(const RoomBox& box, int by) { return {box.left - by, box.top - by, box.right + by, box.bottom + by}; }

// As the platform rounds a drawing coordinate: clamped, halves to even.
double Rounded(double value) {
  if (std::isnan(value)) return 0;
  return std::nearbyint(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

RoomBox InkArea(const TextRoomRecord& room) { return Grown(room.edge, kInkMargin); }

// Where a text's pixels may lie: the edge counts as ink, since past it the
// picture's frame or its neighbour begins and a letter on its last pixel
// reads as cut.
RoomBox TextArea(const TextRoomRecord& room) { return Grown(room.edge, -kTextClearance); }

// How far a pen of the given width reaches beside the pixel line it follows.
int ReachOf(int penWidth) { return std::max(penWidth, 1) / 2; }

// The pixels of a slanted line stepped along its longer axis, its last pixel
// left out, as the platform draws it; only those steps whose coordinate on
// that axis lies in [from, to).
template <typename Visit>
void ForEachPixel(const NotedInk& line, int from, int to, Visit visit) {
  const int dx = line.x2 - line.x1;
  const int dy = line.y2 - line.y1;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  const int steps = alongX ? std::abs(dx) : std::abs(dy);
  const int start = alongX ? line.x1 : line.y1;
  const int sign = (alongX ? dx : dy) > 0 ? 1 : -1;
  // Step i lies at start + sign * i on the longer axis.
  int first = sign > 0 ? from - start : start - (to - 1);
  int last = sign > 0 ? to - 1 - start : start - from;
  first = std::max(first, 0);
  last = std::min(last, steps - 1);
  for (int i = first; i <= last; ++i) {
    const int x = line.x1 + int(std::lround(double(dx) * i / steps));
    const int y = line.y1 + int(std::lround(double(dy) * i / steps));
    if (visit(x, y)) return;
  }
}

bool AlongX(const NotedInk& line) { return std::abs(line.x2 - line.x1) >= std::abs(line.y2 - line.y1); }

bool InkMeets(const NotedInk& ink, const RoomBox& box) {
  if (!Meet(ink.box, box)) return false;
  if (!ink.slanted) return true;
  const RoomBox probe = Grown(box, ink.reach);
  const bool alongX = AlongX(ink);
  bool meets = false;
  ForEachPixel(ink, alongX ? probe.left : probe.top, alongX ? probe.right : probe.bottom, [&](int x, int y) {
    meets = x >= probe.left && x < probe.right && y >= probe.top && y < probe.bottom;
    return meets;
  });
  return meets;
}

bool Foreign(const TextRoomRecord& room, const NotedInk& ink, int owner, bool ownAllowed) {
  if (std::size_t(&ink - room.inks.data()) < room.coveredInks) return false;
  return !ownAllowed || owner == kNoOwner || ink.owner != owner;
}

RoomBox BucketRange(const TextRoomRecord& room, const RoomBox& box) {
  const RoomBox area = InkArea(room);
  const RoomBox clipped = Overlap(box, area);
  if (Empty(clipped)) return {};
  return {(clipped.left - area.left) / kBucketSize, (clipped.top - area.top) / kBucketSize,
          (clipped.right - 1 - area.left) / kBucketSize + 1, (clipped.bottom - 1 - area.top) / kBucketSize + 1};
}

// A room not started notes nothing.
void AddInk(TextRoomRecord& room, const NotedInk& ink) {
  if (Empty(ink.box) || room.buckets.empty()) return;
  const int index = static_cast<int>(room.inks.size());
  room.inks.push_back(ink);
  const RoomBox range = BucketRange(room, ink.box);
  for (int row = range.top; row < range.bottom; ++row)
    for (int column = range.left; column < range.right; ++column)
      room.buckets[std::size_t(row) * std::size_t(room.bucketColumns) + std::size_t(column)].push_back(index);
}

// Each ink in the buckets under `box` once, until `visit` answers true.
template <typename Visit>
bool AnyInkUnder(TextRoomRecord& room, const RoomBox& box, Visit visit) {
  std::vector<unsigned>& seen = room.inkSeen;
  unsigned& stamp = room.inkStamp;
  if (seen.size() < room.inks.size()) seen.resize(room.inks.size(), 0);
  if (++stamp == 0) {
    std::fill(seen.begin(), seen.end(), 0u);
    stamp = 1;
  }
  const RoomBox range = BucketRange(room, box);
  for (int row = range.top; row < range.bottom; ++row)
    for (int column = range.left; column < range.right; ++column)
      for (int index : room.buckets[std::size_t(row) * std::size_t(room.bucketColumns) + std::size_t(column)]) {
        --room.workLeft;
        if (seen[std::size_t(index)] == stamp) continue;
        seen[std::size_t(index)] = stamp;
        if (visit(room.inks[std::size_t(index)])) return true;
      }
  return false;
}

// The wanted spot is free when it lies the clearance inside the edge and no
// ink it must not meet comes within the clearance.
bool Free(TextRoomRecord& room, const RoomBox& box, int owner) {
  if (!Inside(box, TextArea(room))) return false;
  const RoomBox kept = Grown(box, kTextClearance);
  return !AnyInkUnder(room, kept, [&](const NotedInk& ink) { return Foreign(room, ink, owner, true) && InkMeets(ink, kept); });
}

// Pixels of a window that a moving text must not cover, one bit a pixel, row
// by row; a bit past the window's right end counts as covered.
class BlockedRows {
 public:
  explicit BlockedRows(const RoomBox& window)
      : window_(window), width_(window.right - window.left), height_(window.bottom - window.top),
        words_((width_ + 63) / 64 + 1), bits_(std::size_t(words_) * std::size_t(height_), 0) {}

  int Words() const { return words_; }

  void Block(const RoomBox& box) {
    const RoomBox b = Overlap(box, window_);
    if (Empty(b)) return;
    for (int y = b.top; y < b.bottom; ++y) SetRange(Row(y - window_.top), b.left - window_.left, b.right - window_.left);
  }

  void Block(const NotedInk& ink, int by) {
    if (!ink.slanted) return Block(Grown(ink.box, by));
    const int grow = ink.reach + by;
    const RoomBox probe = Grown(window_, grow);
    const bool alongX = AlongX(ink);
    ForEachPixel(ink, alongX ? probe.left : probe.top, alongX ? probe.right : probe.bottom, [&](int x, int y) {
      Block(RoomBox{x - grow, y - grow, x + grow + 1, y + grow + 1});
      return false;
    });
  }

  // Bit i of `starts` tells whether a text w x h with its top-left corner at
  // column i of the window and row `top` would cover a blocked pixel.
  void CoveredStarts(int top, int w, int h, std::vector<std::uint64_t>& starts) const {
    starts.assign(std::size_t(words_), 0);
    for (int y = top; y < top + h; ++y) {
      const std::uint64_t* row = Row(y - window_.top);
      for (int i = 0; i < words_; ++i) starts[std::size_t(i)] |= row[i];
    }
    // Past the right end, then spread each covered bit over the w - 1
    // starts left of it.
    SetRange(starts.data(), width_, 64 * words_);
    for (int covered = 1; covered < w;) {
      const int step = std::min(covered, w - covered);
      ShiftDownOr(starts, step);
      covered += step;
    }
  }

 private:
  std::uint64_t* Row(int y) { return bits_.data() + std::size_t(y) * std::size_t(words_); }
  const std::uint64_t* Row(int y) const { return bits_.data() + std::size_t(y) * std::size_t(words_); }

  static void SetRange(std::uint64_t* row, int from, int to) {
    for (int x = from; x < to;) {
      const int word = x / 64, bit = x % 64;
      const int count = std::min(64 - bit, to - x);
      row[word] |= (count == 64 ? ~0ULL : ((1ULL << count) - 1)) << bit;
      x += count;
    }
  }

  // bits |= bits >> step, as one number over all words.
  static void ShiftDownOr(std::vector<std::uint64_t>& bits, int step) {
    const int words = step / 64, shift = step % 64;
    const std::size_t n = bits.size();
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t from = i + std::size_t(words);
      if (from >= n) break;
      std::uint64_t moved = bits[from] >> shift;
      if (shift != 0 && from + 1 < n) moved |= bits[from + 1] << (64 - shift);
      bits[i] |= moved;
    }
  }

  RoomBox window_;
  int width_, height_, words_;
  std::vector<std::uint64_t> bits_;
};

// The clear bit of `bits` nearest to `from` on one side: the largest at most
// `from`, or the smallest at least `from` and below `limit`; -1 for none.
int ClearBitLeft(const std::vector<std::uint64_t>& bits, int from) {
  for (int x = from; x >= 0;) {
    const int word = x / 64, bit = x % 64;
    const std::uint64_t clear = ~bits[std::size_t(word)] & (bit == 63 ? ~0ULL : ((1ULL << (bit + 1)) - 1));
    if (clear != 0) return word * 64 + 63 - std::countl_zero(clear);
    x = word * 64 - 1;
  }
  return -1;
}

int ClearBitRight(const std::vector<std::uint64_t>& bits, int from, int limit) {
  for (int x = std::max(from, 0); x < limit;) {
    const int word = x / 64, bit = x % 64;
    const std::uint64_t clear = ~bits[std::size_t(word)] & (~0ULL << bit);
    if (clear != 0) {
      const int found = word * 64 + std::countr_zero(clear);
      return found < limit ? found : -1;
    }
    x = (word + 1) * 64;
  }
  return -1;
}

using SpotKey = std::tuple<long long, int, int, int>;

SpotKey KeyOf(long long dx, long long dy) { return {dx * dx + dy * dy, int(std::llabs(dy)), int(dy), int(dx)}; }

// The free spot inside `window` nearest to the wanted one, by `SpotKey`:
// the shortest move, then the smallest change of row, then up before down
// and left before right. Rows are looked at by their distance from the
// wanted one and no farther than the best spot found.
bool NearestInWindow(TextRoomRecord& room, const RoomBox& wanted, const RoomBox& window, int owner, bool ownAllowed,
                     long long farthest, RoomSpot& spot, SpotKey& best) {
  const int w = wanted.right - wanted.left;
  const int h = wanted.bottom - wanted.top;
  BlockedRows blocked(window);
  AnyInkUnder(room, Grown(window, kTextGap), [&](const NotedInk& ink) {
    if (Foreign(room, ink, owner, ownAllowed)) blocked.Block(ink, ink.owner == kPlacedText ? kTextGap : kTextClearance);
    return false;
  });
  const long long rowWork = static_cast<long long>(blocked.Words()) * (h + 8);
  room.workLeft -= static_cast<long long>(blocked.Words()) * (window.bottom - window.top);
  std::vector<std::uint64_t> starts;
  bool found = false;
  const int lastTop = window.bottom - h;
  const long long wantedColumn = static_cast<long long>(wanted.left) - window.left;
  for (long long away = 0;; ++away) {
    const long long up = wanted.top - away, down = wanted.top + away;
    if ((up < window.top && down > lastTop) || away * away > farthest || (found && away * away >= std::get<0>(best)))
      break;
    for (const long long top : {up, down}) {
      if (top < window.top || top > lastTop) continue;
      room.workLeft -= rowWork;
      blocked.CoveredStarts(int(top), w, h, starts);
      const int columns = window.right - window.left - w + 1;
      const int from = int(std::clamp<long long>(wantedColumn, 0, columns - 1));
      for (const int x : {ClearBitLeft(starts, from), ClearBitRight(starts, from, columns)}) {
        if (x < 0) continue;
        const SpotKey key = KeyOf(x - wantedColumn, top - wanted.top);
        if (std::get<0>(key) <= farthest && (!found || key < best)) {
          best = key;
          spot = {window.left + x, int(top)};
          found = true;
        }
      }
      if (away == 0) break;
    }
  }
  return found;
}

// Looks around the wanted spot in growing squares: a spot found within the
// square's reach is the nearest of all, since every spot outside lies
// farther.
bool NearestFree(TextRoomRecord& room, const RoomBox& wanted, const RoomBox& region, int owner, bool ownAllowed,
                 RoomSpot& spot) {
  const int w = wanted.right - wanted.left;
  const int h = wanted.bottom - wanted.top;
  const int largest = room.largestMove;
  RoomBox area = Overlap(region, TextArea(room));
  if (largest > 0) area = Overlap(area, Grown(wanted, largest));
  if (area.right - area.left < w || area.bottom - area.top < h) return false;
  const long long farthest = largest > 0 ? static_cast<long long>(largest) * largest
                                         : std::numeric_limits<long long>::max();
  const long long stopAt = room.workLeft - kWorkPerText;
  for (int reach = kFirstReach;; reach *= 2) {
    const RoomBox window = Overlap(area, Grown(wanted, reach));
    const bool whole = Same(window, area) || reach >= kFarthestReach;
    if (room.workLeft <= stopAt || room.workLeft <= 0) return false;
    SpotKey best;
    if (window.right - window.left >= w && window.bottom - window.top >= h &&
        NearestInWindow(room, wanted, window, owner, ownAllowed, farthest, spot, best) &&
        (whole || std::get<0>(best) <= static_cast<long long>(reach) * reach))
      return true;
    if (whole) return false;
  }
}

bool Planning() { return TextRoom.active && TextRoom.planning; }

// A gap this wide separates a text from its own lines where they cross it.
constexpr int kOwnLineGap = 2;

// A straight line of an owner whose text stands over it gives way to the
// text: it is drawn in pieces, `kOwnLineGap` pixels short of the text's cell
// on each side (a block's edges and hatches under its label). A slanted
// line is drawn whole.
void DrawAroundOwnTexts(double x, double y, double dx, double dy, int owner) {
  const double x1 = Rounded(x), y1 = Rounded(y);
  const double x2 = x1 + Rounded(dx), y2 = y1 + Rounded(dy);
  if (x1 != x2 && y1 != y2) return platform::DrawLine(x, y, dx, dy);
  const bool alongX = y1 == y2;
  const double across = alongX ? y1 : x1;
  // The pixels drawn: from `first` up to `last`, the far end left out.
  const double from = alongX ? x1 : y1, to = alongX ? x2 : y2;
  const double first = std::min(from, to + (to < from)), last = std::max(from, to - (to > from));
  std::vector<std::pair<double, double>> gaps;
  for (const NotedText& text : TextRoom.texts) {
    if (text.rule.owner != owner || Empty(text.wanted)) continue;
    const int left = text.x + text.boxLeft, top = text.y + text.boxTop;
    const RoomBox cell = Grown({left, top, left + text.wanted.right - text.wanted.left,
                                top + text.wanted.bottom - text.wanted.top},
                               kOwnLineGap);
    const bool crosses = alongX ? across >= cell.top && across < cell.bottom
                                : across >= cell.left && across < cell.right;
    if (crosses) gaps.push_back(alongX ? std::pair<double, double>(cell.left, cell.right - 1)
                                       : std::pair<double, double>(cell.top, cell.bottom - 1));
  }
  std::sort(gaps.begin(), gaps.end());
  double start = first;
  const auto piece = [&](double end) {  // pixels start..end
    if (end < start) return;
    if (alongX)
      platform::DrawLine(start, across, end - start + 1, 0);
    else
      platform::DrawLine(across, start, 0, end - start + 1);
  };
  for (const auto& [gapFirst, gapLast] : gaps) {
    if (gapLast < start) continue;
    if (gapFirst > last) break;
    piece(std::min(gapFirst - 1, last));
    start = std::max(start, gapLast + 1);
  }
  piece(last);
}

}  // namespace

// The room's lists keep what they hold allocated: a picture drawn again and
// again reuses them.
void StartRoom(TextRoomRecord& room, RoomBox edge, int largestMove) {
  room.active = false;
  room.planning = false;
  room.penWidth = 1;
  room.inks.clear();
  room.texts.clear();
  room.nextText = 0;
  for (std::vector<int>& bucket : room.buckets) bucket.clear();
  room.edge = edge;
  room.largestMove = largestMove;
  room.workLeft = kWorkPerPicture;
  const RoomBox area = InkArea(room);
  room.bucketColumns = std::max(1, (area.right - area.left + kBucketSize - 1) / kBucketSize);
  room.bucketRows = std::max(1, (area.bottom - area.top + kBucketSize - 1) / kBucketSize);
  room.buckets.resize(std::size_t(room.bucketColumns) * std::size_t(room.bucketRows));
}

void NoteLine(TextRoomRecord& room, double x, double y, double dx, double dy, int penWidth, int owner) {
  // The ends as the platform takes them: the start rounded, the run rounded
  // and added; exact whole numbers in doubles, so nothing overflows.
  const double x1 = Rounded(x), y1 = Rounded(y);
  const double x2 = x1 + Rounded(dx), y2 = y1 + Rounded(dy);
  if (x1 == x2 && y1 == y2) return;
  const int reach = ReachOf(penWidth);
  const RoomBox area = InkArea(room);
  if (x1 == x2 || y1 == y2) {
    // Along a row or a column: the box of its pixels, the last left out.
    const double lastX = x2 - (x2 > x1) + (x2 < x1);
    const double lastY = y2 - (y2 > y1) + (y2 < y1);
    const auto clamp = [](double v, int low, int high) { return int(std::clamp(v, double(low), double(high))); };
    const RoomBox box{clamp(std::min(x1, lastX) - reach, area.left, area.right),
                      clamp(std::min(y1, lastY) - reach, area.top, area.bottom),
                      clamp(std::max(x1, lastX) + 1 + reach, area.left, area.right),
                      clamp(std::max(y1, lastY) + 1 + reach, area.top, area.bottom)};
    return AddInk(room, {box, owner});
  }
  // A slanted line reaching past the kept area is cut to it first; its cut
  // ends may round a pixel aside, so it counts a pixel wider.
  double t0 = 0, t1 = 1;
  const RoomBox keep = Grown(area, reach + 1);
  const double ddx = x2 - x1, ddy = y2 - y1;
  const auto cut = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    return t0 <= t1;
  };
  if (!(cut(-ddx, x1 - keep.left) && cut(ddx, keep.right - 1 - x1) && cut(-ddy, y1 - keep.top) &&
        cut(ddy, keep.bottom - 1 - y1)))
    return;
  NotedInk ink;
  ink.owner = owner;
  ink.slanted = true;
  const bool whole = t0 == 0 && t1 == 1;
  ink.reach = whole ? reach : reach + 1;
  ink.x1 = int(std::nearbyint(x1 + t0 * ddx));
  ink.y1 = int(std::nearbyint(y1 + t0 * ddy));
  ink.x2 = whole ? int(x2) : int(std::nearbyint(x1 + t1 * ddx));
  ink.y2 = whole ? int(y2) : int(std::nearbyint(y1 + t1 * ddy));
  if (ink.x1 == ink.x2 && ink.y1 == ink.y2) return;
  // A cut line keeps its far end: it was cut where the line runs on.
  if (!whole) {
    ink.x2 += (ink.x2 > ink.x1) - (ink.x2 < ink.x1);
    ink.y2 += (ink.y2 > ink.y1) - (ink.y2 < ink.y1);
  }
  ink.box = Overlap(RoomBox{std::min(ink.x1, ink.x2) - ink.reach, std::min(ink.y1, ink.y2) - ink.reach,
                            std::max(ink.x1, ink.x2) + 1 + ink.reach, std::max(ink.y1, ink.y2) + 1 + ink.reach},
                    area);
  AddInk(room, ink);
}

// As platform::FillBox covers it: a negative size extends from x (y) back.
void NoteBox(TextRoomRecord& room, double x, double y, double w, double h, int owner) {
  const double x1 = Rounded(x), y1 = Rounded(y);
  const double x2 = x1 + Rounded(w), y2 = y1 + Rounded(h);
  const RoomBox area = InkArea(room);
  const auto clamp = [](double v, int low, int high) { return int(std::clamp(v, double(low), double(high))); };
  AddInk(room, {{clamp(std::min(x1, x2), area.left, area.right), clamp(std::min(y1, y2), area.top, area.bottom),
                 clamp(std::max(x1, x2), area.left, area.right), clamp(std::max(y1, y2), area.top, area.bottom)},
                owner});
}

// Its four sides over the box's own border pixels, each as wide as the pen.
void NoteOutline(TextRoomRecord& room, double x, double y, double w, double h, int penWidth) {
  const double x1 = Rounded(x), y1 = Rounded(y);
  const double x2 = x1 + Rounded(w), y2 = y1 + Rounded(h);
  if (x1 == x2 || y1 == y2) return;
  const double left = std::min(x1, x2), top = std::min(y1, y2), right = std::max(x1, x2), bottom = std::max(y1, y2);
  const int reach = ReachOf(penWidth);
  const auto side = [&room, reach](double l, double t, double r, double b) {
    NoteBox(room, l - reach, t - reach, r - l + 2 * reach, b - t + 2 * reach);
  };
  side(left, top, right, top + 1);
  side(left, bottom - 1, right, bottom);
  side(left, top, left + 1, bottom);
  side(right - 1, top, right, bottom);
}

RoomSpot PlaceText(TextRoomRecord& room, const RoomBox& wanted, const TextRule& rule, std::size_t inksBefore) {
  room.coveredInks = rule.opaque ? inksBefore : 0;
  const RoomSpot asWanted{wanted.left, wanted.top};
  const int limit = static_cast<int>(kCoordinateLimit);
  if (Empty(wanted) || wanted.left < -limit || wanted.top < -limit || wanted.right > limit || wanted.bottom > limit)
    return asWanted;
  RoomSpot spot = asWanted;
  if (room.workLeft > 0 && !Free(room, wanted, rule.owner)) {
    const bool hasHome = rule.owner != kNoOwner && !Empty(rule.home);
    const RoomBox region = Empty(rule.within) ? room.edge : rule.within;
    if (!(hasHome && NearestFree(room, wanted, rule.home, rule.owner, true, spot)) &&
        !NearestFree(room, wanted, region, rule.owner, false, spot))
      spot = asWanted;
  }
  const RoomBox area = InkArea(room);
  const int w = wanted.right - wanted.left, h = wanted.bottom - wanted.top;
  const RoomBox placed = Overlap({spot.x, spot.y, spot.x + w, spot.y + h}, area);
  AddInk(room, {placed, kPlacedText});
  return spot;
}

void DrawWithTextsClear(RoomBox edge, const std::function<void()>& draw) {
  StartRoom(TextRoom, edge);
  TextRoom.active = true;
  TextRoom.planning = true;
  draw();
  for (NotedText& text : TextRoom.texts) {
    const RoomSpot spot = PlaceText(TextRoom, text.wanted, text.rule, text.inksBefore);
    text.x = spot.x - text.boxLeft;
    text.y = spot.y - text.boxTop;
  }
  TextRoom.planning = false;
  TextRoom.penWidth = 1;
  draw();
  TextRoom.active = false;
}

void RoomPen(platform::PenStyle style, int width) {
  platform::SetPen(style, width);
  TextRoom.penWidth = std::max(width, 1);
}

void RoomLine(double x, double y, double dx, double dy, int owner) {
  if (Planning()) return NoteLine(TextRoom, x, y, dx, dy, TextRoom.penWidth, owner);
  if (TextRoom.active && owner != kNoOwner) return DrawAroundOwnTexts(x, y, dx, dy, owner);
  platform::DrawLine(x, y, dx, dy);
}

void RoomFillBox(double x, double y, double w, double h, bool ink) {
  if (Planning()) {
    if (ink) NoteBox(TextRoom, x, y, w, h);
    return;
  }
  platform::FillBox(x, y, w, h);
}

void RoomOutlineBox(double x, double y, double w, double h, bool ink) {
  if (!Planning()) return platform::OutlineBox(x, y, w, h);
  if (ink) NoteOutline(TextRoom, x, y, w, h, TextRoom.penWidth);
}

namespace {

// What a text at (left, top) keeps clear: the pixels it sets, its letters or
// the whole cell of a text on a white background. A blank text has nothing
// to keep clear.
RoomBox KeptBox(int left, int top, const std::string& text) {
  const auto limited = [](int v) { return int(std::min<double>(v, kCoordinateLimit)); };
  if (text.find_first_not_of(' ') == std::string::npos)
    return {left, top, left, top + limited(platform::TextHeight(text))};
  const platform::TextInk ink = platform::TextInkBox(text);
  if (ink.right <= ink.left || ink.bottom <= ink.top) return {left, top, left, top};
  return {left + ink.left, top + ink.top, left + limited(ink.right), top + limited(ink.bottom)};
}

// The text noted in the first pass that the second pass draws for a text
// asked at (left, top): the next one when it matches, else the first
// matching one not drawn yet; texts.size() when none matches.
std::size_t NotedIndex(int left, int top, const std::string& text) {
  const std::vector<NotedText>& texts = TextRoom.texts;
  const auto matches = [&](const NotedText& noted) {
    return !noted.drawn && noted.wanted.left - noted.boxLeft == left && noted.wanted.top - noted.boxTop == top &&
           noted.text == text;
  };
  const std::size_t next = TextRoom.nextText;
  if (next < texts.size() && matches(texts[next])) return next;
  return std::size_t(std::find_if(texts.begin(), texts.end(), matches) - texts.begin());
}

}  // namespace

// The second pass finds each text's spot by the text and where it was
// wanted, in drawing order; a text the first pass did not note stands where
// it was asked.
void RoomText(double x, double y, const std::string& text, const TextRule& rule) {
  if (!TextRoom.active) return platform::DrawText(x, y, text);
  const int left = int(Rounded(x)), top = int(Rounded(y));
  if (TextRoom.planning) {
    TextRoom.texts.push_back({KeptBox(left, top, text), rule, text, left, top, false, TextRoom.inks.size()});
    NotedText& noted = TextRoom.texts.back();
    noted.boxLeft = noted.wanted.left - left;
    noted.boxTop = noted.wanted.top - top;
    return;
  }
  std::vector<NotedText>& texts = TextRoom.texts;
  const std::size_t i = NotedIndex(left, top, text);
  if (i == texts.size()) return platform::DrawText(x, y, text);
  texts[i].drawn = true;
  if (i == TextRoom.nextText) ++TextRoom.nextText;
  platform::DrawText(texts[i].x, texts[i].y, text);
}

RoomSpot RoomTextSpot(double x, double y, const std::string& text) {
  const int left = int(Rounded(x)), top = int(Rounded(y));
  if (!TextRoom.active || TextRoom.planning) return {left, top};
  const std::size_t i = NotedIndex(left, top, text);
  if (i == TextRoom.texts.size()) return {left, top};
  return {TextRoom.texts[i].x, TextRoom.texts[i].y};
}
