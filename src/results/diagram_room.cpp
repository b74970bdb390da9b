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
  TextRoomRecord covered = Fresh();
  std::vector<WantedLabel> labels;

  static TextRoomRecord Fresh() {
    TextRoomRecord record;
    record.edge = {0, 0, kDiagramCanvasWidth, kDiagramCanvasHeight};
    record.largestMove = kLargestMove;
    return record;
  }
};

Room& TheRoom() {
  static Room room;
  return room;
}

void Cover(const RoomBox& box) { TheRoom().covered.keptOff.push_back(box); }

// As the platform draws it: the last pixel left out.
void CoverLine(int x1, int y1, int x2, int y2) { TheRoom().covered.lines.push_back({x1, y1, x2, y2, kNoOwner}); }

}  // namespace

void ClearDiagramRoom() {
  Room& room = TheRoom();
  room.covered = Room::Fresh();
  room.labels.clear();
}

void DrawDiagramLine(int x, int y, int dx, int dy) {
  platform::DrawLine(x, y, dx, dy);
  CoverLine(x, y, x + dx, y + dy);
}

void DrawDiagramLineTo(int x1, int y1, int x2, int y2) {
  platform::DrawLineTo(x1, y1, x2, y2);
  CoverLine(x1, y1, x2, y2);
  Cover({x2, y2, x2 + 1, y2 + 1});
}

void DrawDiagramPixel(int x, int y) {
  platform::DrawPixel(x, y);
  Cover({x, y, x + 1, y + 1});
}

DiagramTextCell DiagramTextCellOf(const std::string& text) {
  return {platform::TextWidth(text), platform::TextHeight(text)};
}

void DrawDiagramText(int x, int y, const std::string& text) {
  platform::DrawText(x, y, text);
  const DiagramTextCell cell = DiagramTextCellOf(text);
  Cover({x, y, x + cell.width, y + cell.height});
}

void AddDiagramLabel(int x, int y, const std::string& text) { TheRoom().labels.push_back({x, y, text}); }

void DrawDiagramLabels() {
  Room& room = TheRoom();
  platform::SetDrawFont(UiFonts.Arial8);
  platform::SetDrawColor(0, 0, 0);
  std::vector<RoomBox> placed;
  for (const WantedLabel& label : room.labels) {
    const DiagramTextCell cell = DiagramTextCellOf(label.text);
    const RoomSpot spot =
        FreeSpot(room.covered, placed, {label.x, label.y, label.x + cell.width, label.y + cell.height}, {});
    platform::DrawText(spot.x, spot.y, label.text);
    placed.push_back({spot.x, spot.y, spot.x + cell.width, spot.y + cell.height});
  }
  for (const RoomBox& box : placed) Cover(box);
  room.labels.clear();
}
