#include "common/text_room.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/drawing.h"
#include "platform/recording.h"

namespace {

// A one-pixel line from (x1, y1) to (x2, y2), the last pixel left out.
struct Line {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int owner = kNoOwner;
};

// A 100 x 50 picture; texts 10 x 10 wanted at (15, 5) unless said.
struct SpotCase {
  const char* what;
  std::vector<Line> lines;
  std::vector<RoomBox> placed;
  RoomBox wanted;
  TextRule rule;
  RoomSpot expected;
};

TextRoomRecord Room(const std::vector<Line>& lines, int largestMove = 0) {
  TextRoomRecord room;
  StartRoom(room, {0, 0, 100, 50}, largestMove);
  for (const Line& line : lines)
    NoteLine(room, line.x1, line.y1, line.x2 - line.x1, line.y2 - line.y1, 1, line.owner);
  return room;
}

RoomSpot FreeSpot(TextRoomRecord room, const std::vector<RoomBox>& placed, const RoomBox& wanted,
                  const TextRule& rule) {
  for (const RoomBox& box : placed) PlaceText(room, box);
  return PlaceText(room, wanted, rule);
}

constexpr RoomBox kWanted{15, 5, 25, 15};
// A column through x = 20, rows 0..49.
constexpr Line kColumn{20, 0, 20, 50, kNoOwner};

TEST(TextRoom, TextsMoveTheLeastThatFreesThem) {
  const SpotCase cases[] = {
      {"nothing in the way", {}, {}, kWanted, {}, {15, 5}},
      // The line down x = 15 ends on row 4, right above the text's first
      // row: down two rows, two rows clear (5, 6), beats right three.
      {"a line ending just above", {{10, 0, 30, 0}, {15, 0, 15, 5}}, {}, kWanted, {}, {15, 7}},
      {"its own line", {{20, 0, 20, 50, 3}}, {}, kWanted, {3, {}, {}}, {15, 5}},
      // Left to x = 8 (cells 8..17, two pixels clear of x = 20), seven
      // pixels, beats right to x = 23, eight.
      {"a line through it", {kColumn}, {}, kWanted, {}, {8, 5}},
      {"a line of another owner", {{20, 0, 20, 50, 4}}, {}, kWanted, {3, {}, {}}, {8, 5}},
      // The edge keeps the clearance as ink does: cells 88..97 leave the
      // columns 98 and 99 blank, rows 2.. the rows 0 and 1.
      {"past the right edge", {}, {}, {95, 5, 105, 15}, {}, {88, 5}},
      {"past the top edge", {}, {}, {40, -3, 50, 7}, {}, {40, 2}},
      // Three pixels clear of another text, so that the two do not read as
      // one word.
      {"a text placed before", {}, {{20, 5, 40, 15}}, kWanted, {}, {7, 5}},
      // Up three rows (rows 2..11, two clear of row 14) rather than twelve
      // down.
      {"a line along its last row", {{0, 14, 100, 14}}, {}, kWanted, {}, {15, 2}},
      // x = 8 lies outside the region: right to x = 23, two clear of x = 20.
      {"kept inside a region", {kColumn}, {}, kWanted, {kNoOwner, {}, {12, 0, 60, 50}}, {23, 5}},
      {"no free spot anywhere", {kColumn}, {}, kWanted, {kNoOwner, {}, {15, 5, 25, 15}}, {15, 5}},
  };
  for (const SpotCase& c : cases) {
    const RoomSpot spot = FreeSpot(Room(c.lines), c.placed, c.wanted, c.rule);
    EXPECT_EQ(spot.x, c.expected.x) << c.what;
    EXPECT_EQ(spot.y, c.expected.y) << c.what;
  }
}

// A room that limits the move: the nearest free spot under a column
// through x = 20 and a row through y = 14 is (8, 2), seven left (two pixels
// clear of the column) and three up (two clear of the row), 58 px² away;
// right (23, 2) is 73, down past the row (8, 17) 193. A limit of 7 px lets
// the text move 7 px along either axis but not that far in all (49 px²): it
// keeps its wanted spot; 8 px (64 px²) lets it go.
TEST(TextRoom, ATextMovesNoFartherThanTheRoomAllows) {
  const struct {
    int largestMove;
    RoomSpot expected;
  } cases[] = {{0, {8, 2}}, {8, {8, 2}}, {7, {15, 5}}};
  for (const auto& c : cases) {
    const TextRoomRecord room = Room({kColumn, {0, 14, 100, 14, kNoOwner}}, c.largestMove);
    const RoomSpot spot = FreeSpot(room, {}, kWanted, {});
    EXPECT_EQ(spot.x, c.expected.x) << c.largestMove;
    EXPECT_EQ(spot.y, c.expected.y) << c.largestMove;
  }
}

// A label of block 1 (hatches every 10 px over x = 0..60) that runs into
// block 2 (x = 60..100, the same rows) moves back into its own block while it
// fits there; a label too wide for its block leaves the block's rows.
TEST(TextRoom, ABlockLabelStaysInsideItsBlockWhileItFits) {
  std::vector<Line> lines;
  for (int x = 0; x <= 60; x += 10) lines.push_back({x, 20, x, 40, 1});
  for (int x = 60; x <= 100; x += 10) lines.push_back({x, 20, x, 40, 2});
  lines.push_back({0, 20, 100, 20, kNoOwner});
  lines.push_back({0, 39, 100, 39, kNoOwner});
  const TextRoomRecord room = Room(lines);
  const RoomBox row{0, 25, 61, 35};

  // 30 wide at x = 40: back to x = 28 (cells 28..57), two pixels clear of
  // the hatch at x = 60 that both blocks draw.
  const RoomSpot inside = FreeSpot(room, {}, {40, 25, 70, 35}, {1, row, {}});
  EXPECT_EQ(inside.x, 28);
  EXPECT_EQ(inside.y, 25);
  // 70 wide: above the upper edge line, clear by two pixels (rows 8..17),
  // and two clear of the picture's left edge.
  const RoomSpot above = FreeSpot(room, {}, {0, 25, 70, 35}, {1, row, {}});
  EXPECT_EQ(above.x, 2);
  EXPECT_EQ(above.y, 8);
}

}  // namespace

namespace {

bool BoxesMeet(const RoomBox& a, const RoomBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Ink at its width: a 3-px line along row 20 covers rows 19..21, a filled
// box covers its pixels. A text wanted on each moves two pixels clear.
TEST(TextRoom, InkCountsAtItsPensWidth) {
  TextRoomRecord room;
  StartRoom(room, {0, 0, 100, 50});
  NoteLine(room, 0, 20, 100, 0, 3);
  // On the line's lower row: down to row 24, two clear of row 21 (up to
  // row 9 would be twelve).
  EXPECT_EQ(PlaceText(room, {40, 21, 50, 29}).y, 24);
  TextRoomRecord fill;
  StartRoom(fill, {0, 0, 100, 50});
  NoteBox(fill, 30, 10, 20, 20);
  // Wanted on the fill's right half: out right, two pixels clear of x = 49.
  EXPECT_EQ(PlaceText(fill, {45, 15, 55, 25}).x, 52);
}

// The outline of the box x = 30..69, y = 10..39 drawn with a pen of 1, 3 or
// 5 px covers its border pixels and 0, 1 or 2 more on either side: its left
// side columns 30, 29..31 or 28..32, its top side rows 10, 9..11 or 8..12.
// A 10 x 8 text keeps two pixels clear of the whole pen.
TEST(TextRoom, AnOutlineKeepsTextsClearOfItsWholePen) {
  const struct {
    int penWidth;
    RoomBox wanted;
    RoomSpot expected;
  } cases[] = {
      // Across the left side, at x = 27: in to the right (x = 33, 34 or 35)
      // rather than out to the left (x = 18, 17 or 16).
      {1, {27, 20, 37, 28}, {33, 20}},
      {3, {27, 20, 37, 28}, {34, 20}},
      {5, {27, 20, 37, 28}, {35, 20}},
      // Across the left side, at x = 25: out to the left (x = 18, 17 or 16)
      // rather than in (x = 33, 34 or 35).
      {1, {25, 20, 35, 28}, {18, 20}},
      {3, {25, 20, 35, 28}, {17, 20}},
      {5, {25, 20, 35, 28}, {16, 20}},
      // Inside, on row 12 under the top side: down to row 13, 14 or 15.
      {1, {40, 12, 50, 20}, {40, 13}},
      {3, {40, 12, 50, 20}, {40, 14}},
      {5, {40, 12, 50, 20}, {40, 15}},
  };
  for (const auto& c : cases) {
    TextRoomRecord room;
    StartRoom(room, {0, 0, 100, 50});
    NoteOutline(room, 30, 10, 40, 30, c.penWidth);
    const RoomSpot spot = PlaceText(room, c.wanted);
    EXPECT_EQ(spot.x, c.expected.x) << c.penWidth << " px at " << c.wanted.left << ", " << c.wanted.top;
    EXPECT_EQ(spot.y, c.expected.y) << c.penWidth << " px at " << c.wanted.left << ", " << c.wanted.top;
  }
}

// Thousands of texts wanted on one spot of a picture whose ink reaches
// millions of pixels past its edge (a line of 3e9 px, as the platform clamps
// it, ends before the picture): the work stays within the room's budget, the
// texts placed do not meet, and nothing overflows (run under the sanitizers,
// a sum past the int range fails).
TEST(TextRoom, ThousandsOfTextsPlaceInBoundedWork) {
  TextRoomRecord room;
  StartRoom(room, {0, 0, 976, 336});
  NoteLine(room, -3e9, 100, 6e9, 0, 3);
  NoteLine(room, -5e6, 100, 1e7, 0, 3);
  NoteLine(room, 2e9, -3e9, -4e9, 6e9, 2);
  NoteBox(room, 500, 200, 3e9, 3e9);
  const long long budget = room.workLeft;
  std::vector<RoomBox> placed;
  for (int i = 0; i < 5000; ++i) {
    const RoomSpot spot = PlaceText(room, {100, 50, 160, 62});
    placed.push_back({spot.x, spot.y, spot.x + 60, spot.y + 12});
  }
  EXPECT_GT(room.workLeft, -budget / 10);
  // The first ones found free spots: they stand clear of each other and of
  // the ink.
  for (std::size_t i = 0; i < 50; ++i) {
    EXPECT_FALSE(BoxesMeet(placed[i], {0, 98, 976, 103})) << i;
    EXPECT_FALSE(BoxesMeet(placed[i], {500, 200, 976, 336})) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(BoxesMeet(placed[i], placed[j])) << i << " " << j;
  }
  // Far past the edge, a wanted text keeps its wanted spot or moves inside.
  const RoomSpot far = PlaceText(room, {2000000000, 2000000000, 2000000060, 2000000012});
  EXPECT_TRUE(far.x == 2000000000 || far.x < 976);
}

}  // namespace

namespace {

// The second pass finds each text's spot by its text and where it was
// wanted: a picture that draws its texts in another order the second time
// still draws each at its own spot, and a text the first pass did not note
// stands where it was asked.
TEST(TextRoom, TheSecondPassFindsEachTextByItsText) {
  ASSERT_TRUE(platform::StartDrawingRecording(200, 100));
  int pass = 0;
  DrawWithTextsClear({0, 0, 200, 100}, [&pass] {
    if (++pass == 1) {
      RoomText(10, 10, "first");
      RoomText(10, 10, "second");
      return;
    }
    RoomText(10, 10, "second");
    RoomText(10, 10, "first");
    RoomText(50, 60, "not noted");
  });
  platform::StopDrawing();
  const std::vector<platform::RecordedText>& texts = platform::LastRecording().pages.at(0).texts;
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "second");
  EXPECT_FALSE(texts[0].x == 10 && texts[0].y == 10);
  EXPECT_EQ(texts[1].text, "first");
  EXPECT_EQ(texts[1].x, 10);
  EXPECT_EQ(texts[1].y, 10);
  EXPECT_EQ(texts[2].x, 50);
  EXPECT_EQ(texts[2].y, 60);
}

}  // namespace
