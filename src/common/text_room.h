// Texts that stand clear. A picture is drawn twice in one drawing session:
// a first pass notes its lines, the boxes texts keep off and where each text
// wants to stand, without drawing; the texts are then placed in drawing
// order, each where its drawing rule puts it unless that spot meets a text
// placed before, a line it does not belong to, a kept-off box or the edge,
// in which case at the nearest free spot, one pixel clear of all of them; the
// second pass draws, every text at its spot. A picture in which no text
// meets anything thus draws exactly as it did without the room.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Pixels covered: left <= x < right, top <= y < bottom.
struct RoomBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// Which lines a text belongs to: those drawn with the same owner (a block's
// hatches under its label). kNoOwner belongs to nothing.
inline constexpr int kNoOwner = -1;

struct TextRule {
  int owner = kNoOwner;
  // Where the text may still meet its owner's lines when it has to move (its
  // own block); empty: nowhere.
  RoomBox home;
  // Where the text may go when it has to move; empty: anywhere inside the
  // edge.
  RoomBox within;
};

struct NotedLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the last pixel left out
  int owner = kNoOwner;
};

struct NotedText {
  RoomBox wanted;  // the text's cell where its rule puts it
  TextRule rule;
  int x = 0, y = 0;  // where it stands
};

struct TextRoomRecord {
  bool active = false;    // a picture is being drawn through the room
  bool planning = false;  // the first pass: note, draw nothing
  RoomBox edge;
  // How far a text that has to move may go at most, in pixels; 0: any
  // distance. A text with no free spot that near keeps its wanted one.
  int largestMove = 0;
  std::vector<NotedLine> lines;
  std::vector<RoomBox> keptOff;
  std::vector<NotedText> texts;
  std::size_t nextText = 0;  // of the second pass
};
inline TextRoomRecord TextRoom;

// Draws the picture `draw` into the drawing session under way, its texts
// clear, inside `edge`. The picture must draw the same pieces in both passes.
void DrawWithTextsClear(RoomBox edge, const std::function<void()>& draw);

// The drawing calls of such a picture (outside one, the plain platform
// calls). A line as platform::DrawLine; a box as platform::FillBox or
// OutlineBox, kept off by texts when asked; a text in the current font as
// platform::DrawText.
void RoomLine(double x, double y, double dx, double dy, int owner = kNoOwner);
void RoomFillBox(double x, double y, double w, double h, bool keptOff = false);
void RoomOutlineBox(double x, double y, double w, double h);
void RoomText(double x, double y, const std::string& text, const TextRule& rule = {});

// The placing itself, for a room noted by hand (a picture drawn in one pass
// that notes what it covers as it draws): the top-left corner of the text
// of the given size wanted at (x, y), clear of the texts placed before.
struct RoomSpot {
  int x = 0, y = 0;
};
RoomSpot FreeSpot(const TextRoomRecord& room, const std::vector<RoomBox>& placed, const RoomBox& wanted,
                  const TextRule& rule);
