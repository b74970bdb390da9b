// Texts that stand clear. A picture is drawn twice in one drawing session:
// a first pass notes its ink (lines at their pen's width, outlines, filled
// boxes, the boxes texts keep off) and where each text wants to stand,
// without drawing. A text keeps clear the pixels it sets: its letters,
// without the empty room of its cell above and below them, or the whole
// cell of a text on a white background. The texts are then placed in
// drawing order, each where its drawing rule puts it unless that spot comes
// within two pixels of a text placed before or of ink it does not belong
// to, or comes within two pixels of the edge, in which case at the nearest
// free spot, two pixels clear of ink and the edge and three of other texts;
// the second pass draws, every text at the spot noted for it. A picture in
// which no text meets anything thus draws exactly as it did without the
// room. A picture drawn in one pass (the
// diagrams) notes its ink as it draws and places its texts last through the
// same record.
//
// The work is bounded whatever a picture holds: ink is noted clipped to the
// edge, looked up through a grid of buckets, a moving text searches outward
// from its wanted spot and stops at the first distance that frees it, and a
// picture has a budget of work beyond which its texts keep their wanted
// spots.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/drawing.h"

// The blank pixels a text keeps between the pixels it sets and ink it does
// not belong to: one pixel between a text's letters and a tick still reads
// as one mark ("300 mm|").
inline constexpr int kTextClearance = 2;

// Pixels covered: left <= x < right, top <= y < bottom.
struct RoomBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Which ink a text belongs to: that drawn with the same owner (a block's
// hatches under its label). kNoOwner belongs to nothing.
inline constexpr int kNoOwner = -1;

struct TextRule {
  int owner = kNoOwner;
  // Where the text may still meet its owner's ink when it has to move (its
  // own block); empty: nowhere.
  RoomBox home;
  // Where the text may go when it has to move; empty: anywhere inside the
  // edge.
  RoomBox within;
  // Drawn on a white cell of its own: the ink drawn before it lies under it
  // and does not count.
  bool opaque = false;
};

// One piece of ink: the pixels of a box, or of a slanted line (its first
// pixel in, its last out) widened by `reach` pixels on every side.
struct NotedInk {
  RoomBox box;  // the pixels covered; a slanted line's bounds
  int owner = kNoOwner;
  bool slanted = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, reach = 0;
};

struct NotedText {
  // What the text keeps clear where its rule puts it: the pixels it sets, its
  // letters or the whole cell of a text on a white background.
  RoomBox wanted;
  TextRule rule;
  std::string text;
  int x = 0, y = 0;  // where it stands: its top-left corner
  bool drawn = false;  // of the second pass
  std::size_t inksBefore = 0;  // noted before it
  int boxLeft = 0, boxTop = 0;  // the kept box's corner from the text's top-left corner
};

struct TextRoomRecord {
  bool active = false;    // a picture is being drawn through the room
  bool planning = false;  // the first pass: note, draw nothing
  RoomBox edge;
  // How far a text that has to move may go at most, in pixels; 0: any
  // distance. A text with no free spot that near keeps its wanted one.
  int largestMove = 0;
  int penWidth = 1;  // of the lines and outlines drawn now
  std::vector<NotedInk> inks;  // texts placed so far among them
  // The inks by square buckets of the edge (grown by a margin), row by row.
  std::vector<std::vector<int>> buckets;
  int bucketColumns = 0, bucketRows = 0;
  // Pixels and inks the placing may still look at; spent, texts keep their
  // wanted spots.
  long long workLeft = 0;
  std::vector<NotedText> texts;
  std::size_t nextText = 0;  // of the second pass
  // Of the text being placed, opaque: the inks noted before this index lie
  // under it and do not count.
  std::size_t coveredInks = 0;
  // Which inks the look under way has visited (those marked with the
  // look's stamp): an ink spanning several buckets is looked at once.
  std::vector<unsigned> inkSeen;
  unsigned inkStamp = 0;
};
inline TextRoomRecord TextRoom;

// Empties `room` for a picture inside `edge`.
void StartRoom(TextRoomRecord& room, RoomBox edge, int largestMove = 0);

// Noting ink by hand (a picture drawn in one pass). A line as
// platform::DrawLine draws it (the last pixel out), at the given pen width;
// a box as platform::FillBox covers it; an outline as platform::OutlineBox
// draws it at the given pen width.
void NoteLine(TextRoomRecord& room, double x, double y, double dx, double dy, int penWidth, int owner = kNoOwner);
void NoteBox(TextRoomRecord& room, double x, double y, double w, double h, int owner = kNoOwner);
void NoteOutline(TextRoomRecord& room, double x, double y, double w, double h, int penWidth);

// The spot for a text whose cell is wanted at `wanted`: as wanted while that
// is free, else the nearest free one (the shortest move, then the smallest
// change of row, then up before down and left before right), else as
// wanted. The text is then noted as ink for the texts placed after it.
struct RoomSpot {
  int x = 0, y = 0;
};
// An opaque text ignores the first `inksBefore` inks.
RoomSpot PlaceText(TextRoomRecord& room, const RoomBox& wanted, const TextRule& rule = {},
                   std::size_t inksBefore = 0);

// Draws the picture `draw` into the drawing session under way, its texts
// clear, inside `edge`. The picture should draw the same pieces in both
// passes; a text the first pass did not note is drawn where it was asked.
void DrawWithTextsClear(RoomBox edge, const std::function<void()>& draw);

// The drawing calls of such a picture (outside one, the plain platform
// calls). A pen as platform::SetPen; a line as platform::DrawLine; a box as
// platform::FillBox or OutlineBox at the pen's width. A filled or outlined
// box is ink unless it is a light background that texts may stand on (a
// light area outlined in its own colour). A text in the current font as
// platform::DrawText.
void RoomPen(platform::PenStyle style, int width);
void RoomLine(double x, double y, double dx, double dy, int owner = kNoOwner);
void RoomFillBox(double x, double y, double w, double h, bool ink = true);
void RoomOutlineBox(double x, double y, double w, double h, bool ink = true);
void RoomText(double x, double y, const std::string& text, const TextRule& rule = {});
// Where RoomText(x, y, text) would put the text's top-left corner now: in the
// second pass the spot noted for it, else as asked. A picture that lays a
// white cell of its own under an opaque text asks here where to lay it. The
// room does not count the ink that cell covers, so the picture makes the
// cell reach the clearance past the text's cell: the letters may fill their
// cell to its edge.
RoomSpot RoomTextSpot(double x, double y, const std::string& text);
