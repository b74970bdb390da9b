#include "results/diagram_room.h"

#include <vector>

#include "common/app_state.h"
#include "common/picture_numbers.h"
#include "common/text_room.h"
#include "platform/drawing.h"

namespace {

// How far a label may move at most: farther, it would no longer be read as
// its point's.
constexpr int kLargestMove = 250;

struct WantedLabel {
  int x = 0;
  int y = 0;
  std::string text;
};

struct Room {
  TextRoomRecord covered;
  std::vector<WantedLabel> labels;
};

void Start(Room& room) {
  StartRoom(room.covered, {0, 0, kDiagramCanvasWidth, kDiagramCanvasHeight}, kLargestMove);
  room.labels.clear();
}

Room& TheRoom() {
  static Room room = [] {
    Room fresh;
    Start(fresh);
    return fresh;
  }();
  return room;
}

TextRoomRecord& Covered() { return TheRoom().covered; }

}  // namespace

void ClearDiagramRoom() { Start(TheRoom()); }

void DrawDiagramLine(int x, int y, int dx, int dy) {
  platform::DrawLine(x, y, dx, dy);
  NoteLine(Covered(), x, y, dx, dy, 1);
}

// Both ends drawn.
void DrawDiagramLineTo(int x1, int y1, int x2, int y2) {
  platform::DrawLineTo(x1, y1, x2, y2);
  NoteLine(Covered(), x1, y1, double(x2) - x1, double(y2) - y1, 1);
  NoteBox(Covered(), x2, y2, 1, 1);
}

void DrawDiagramPixel(int x, int y) {
  platform::DrawPixel(x, y);
  NoteBox(Covered(), x, y, 1, 1);
}

DiagramTextCell DiagramTextCellOf(const std::string& text) {
  return {platform::TextWidth(text), platform::TextHeight(text)};
}

void DrawDiagramText(int x, int y, const std::string& text) {
  platform::DrawText(x, y, text);
  const DiagramTextCell cell = DiagramTextCellOf(text);
  NoteBox(Covered(), x, y, cell.width, cell.height);
}

void AddDiagramLabel(int x, int y, const std::string& text) { TheRoom().labels.push_back({x, y, text}); }

void DrawDiagramLabels() {
  Room& room = TheRoom();
  platform::SetDrawFont(UiFonts.Arial8);
  platform::SetDrawColor(0, 0, 0);
  for (const WantedLabel& label : room.labels) {
    const DiagramTextCell cell = DiagramTextCellOf(label.text);
    const RoomSpot spot = PlaceText(room.covered, {label.x, label.y, label.x + cell.width, label.y + cell.height});
    platform::DrawText(spot.x, spot.y, label.text);
  }
  room.labels.clear();
}
