#include "common/text_room.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 100 x 50 picture; texts 10 x 10 wanted at (15, 5) unless said.
struct SpotCase {
  const char* what;
  std::vector<NotedLine> lines;
  std::vector<RoomBox> placed;
  RoomBox wanted;
  TextRule rule;
  RoomSpot expected;
};

TextRoomRecord Room(const std::vector<NotedLine>& lines) {
  TextRoomRecord room;
  room.edge = {0, 0, 100, 50};
  room.lines = lines;
  return room;
}

constexpr RoomBox kWanted{15, 5, 25, 15};
// A column through x = 20, rows 0..49.
constexpr NotedLine kColumn{20, 0, 20, 50, kNoOwner};

TEST(TextRoom, TextsMoveTheLeastThatFreesThem) {
  const SpotCase cases[] = {
      {"nothing in the way", {}, {}, kWanted, {}, {15, 5}},
      {"a line ending just above", {{10, 0, 30, 0}, {15, 0, 15, 5}}, {}, kWanted, {}, {15, 5}},
      {"its own line", {{20, 0, 20, 50, 3}}, {}, kWanted, {3, {}, {}}, {15, 5}},
      // Left to x = 9 (a pixel clear of the line) beats right to x = 22.
      {"a line through it", {kColumn}, {}, kWanted, {}, {9, 5}},
      {"a line of another owner", {{20, 0, 20, 50, 4}}, {}, kWanted, {3, {}, {}}, {9, 5}},
      // The edge needs no clearance.
      {"past the right edge", {}, {}, {95, 5, 105, 15}, {}, {90, 5}},
      {"past the top edge", {}, {}, {40, -3, 50, 7}, {}, {40, 0}},
      {"a text placed before", {}, {{20, 5, 40, 15}}, kWanted, {}, {9, 5}},
      // Up two rows, a row clear of it, rather than eleven down.
      {"a line along its last row", {{0, 14, 100, 14}}, {}, kWanted, {}, {15, 3}},
      {"kept inside a region", {kColumn}, {}, kWanted, {kNoOwner, {}, {12, 0, 60, 50}}, {22, 5}},
      {"no free spot anywhere", {kColumn}, {}, kWanted, {kNoOwner, {}, {15, 5, 25, 15}}, {15, 5}},
  };
  for (const SpotCase& c : cases) {
    const RoomSpot spot = FreeSpot(Room(c.lines), c.placed, c.wanted, c.rule);
    EXPECT_EQ(spot.x, c.expected.x) << c.what;
    EXPECT_EQ(spot.y, c.expected.y) << c.what;
  }
}

// A room that limits the move: the nearest free spot under a column
// through x = 20 and a row through y = 14 is (9, 3), six left (a pixel clear
// of the column) and two up (a pixel clear of the row), 40 px² away; right
// (22, 3) is 53, down past the row (9, 16) 157. A limit of 6 px lets the
// text move 6 px along either axis but not that far in all: it keeps its
// wanted spot; 7 px (49 px²) lets it go.
TEST(TextRoom, ATextMovesNoFartherThanTheRoomAllows) {
  const struct {
    int largestMove;
    RoomSpot expected;
  } cases[] = {{0, {9, 3}}, {7, {9, 3}}, {6, {15, 5}}};
  for (const auto& c : cases) {
    TextRoomRecord room = Room({kColumn, {0, 14, 100, 14, kNoOwner}});
    room.largestMove = c.largestMove;
    const RoomSpot spot = FreeSpot(room, {}, kWanted, {});
    EXPECT_EQ(spot.x, c.expected.x) << c.largestMove;
    EXPECT_EQ(spot.y, c.expected.y) << c.largestMove;
  }
}

// A label of block 1 (hatches every 10 px over x = 0..60) that runs into
// block 2 (x = 60..100, the same rows) moves back into its own block while it
// fits there; a label too wide for its block leaves the block's rows.
TEST(TextRoom, ABlockLabelStaysInsideItsBlockWhileItFits) {
  std::vector<NotedLine> lines;
  for (int x = 0; x <= 60; x += 10) lines.push_back({x, 20, x, 40, 1});
  for (int x = 60; x <= 100; x += 10) lines.push_back({x, 20, x, 40, 2});
  lines.push_back({0, 20, 100, 20, kNoOwner});
  lines.push_back({0, 39, 100, 39, kNoOwner});
  const TextRoomRecord room = Room(lines);
  const RoomBox row{0, 25, 61, 35};

  // 30 wide at x = 40: back to x = 29, a pixel clear of the hatch at x = 60
  // that both blocks draw.
  const RoomSpot inside = FreeSpot(room, {}, {40, 25, 70, 35}, {1, row, {}});
  EXPECT_EQ(inside.x, 29);
  EXPECT_EQ(inside.y, 25);
  // 70 wide: above the upper edge line, clear by a pixel (rows 9..18).
  const RoomSpot above = FreeSpot(room, {}, {0, 25, 70, 35}, {1, row, {}});
  EXPECT_EQ(above.x, 0);
  EXPECT_EQ(above.y, 9);
}

}  // namespace
