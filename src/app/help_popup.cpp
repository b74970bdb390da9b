#include "app/help_popup.h"

#include "app/event_loop.h"
#include "app/help_topics.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/input_checks.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/images.h"
#include "platform/text.h"
#include "platform/windows.h"

namespace {

using namespace platform;

constexpr int kLinePitch = 20;

void FillRecord(const HelpTopic& topic) {
  ActivateWindow(kMainWindow);
  const Point corner = WindowOuterTopLeft(kMainWindow);
  HelpPopup.MainX = float(corner.x);
  HelpPopup.MainY = float(corner.y);
  HelpPopup.LineCount = topic.lineCount;
  HelpPopup.Lines.assign(size_t(topic.lineCount) + 1, std::string());
  for (int line = 1; line <= topic.lineCount; ++line) {
    const int row = topic.rows[size_t(line - 1)];
    if (row != 0) HelpPopup.Lines[size_t(line)] = TextTables.Message[size_t(row)];
  }
  HelpPopup.OffsetX = topic.offsetX;
  HelpPopup.OffsetY = topic.offsetY;
  HelpPopup.Width = topic.width;
  HelpPopup.Height = float(topic.lineCount * kLinePitch + 30);
}

// Pale yellow paper in a black frame, the lines from the top left, the close
// mark with its hint in the lower right corner. Lines longer than the popup
// are cut at its edge.
void DrawHelpCanvas(int width, int height) {
  CreateImage(kHelpCanvas, width, height);
  if (!StartDrawingImage(kHelpCanvas)) return;
  SetTextBackground(false);
  SetDrawColor(250, 250, 140);
  FillBox(0, 0, width, height);
  // Each side leaves out its end point, so the lower right corner stays open.
  SetDrawColor(0, 0, 0);
  DrawLine(2, 2, width - 4, 0);
  DrawLine(2, height - 2, width - 4, 0);
  DrawLine(2, 2, 0, height - 4);
  DrawLine(width - 2, 2, 0, height - 4);
  SetDrawFont(UiFonts.Arial10);
  for (int line = 1; line <= HelpPopup.LineCount; ++line) {
    DrawText(10, 10 + kLinePitch * (line - 1), HelpPopup.Lines[size_t(line)]);
  }
  DrawImage(GetImageHandle(kFailMarkIcon), width - 20, height - 20);
  UpdateCatalogueElementFlag();
  SetDrawFont(UiFonts.Arial8);
  DrawText(width - 110, height - 18, TextTables.Message[858]);
  StopDrawing();
}

}  // namespace

void OnHelpIcon() {
  if (EventState.Type != kSubtypeChange) return;
  const HelpTopic* topic = FindHelpTopic(EventState.Control, GetState(kMainWindow, kNormDinOption) == 1,
                                         GetState(kMainWindow, kNormEnOption) == 1);
  if (!topic) return;
  FillRecord(*topic);
  ShowHelpPopup();
}

void ShowHelpPopup() {
  EnableWindow(kMainWindow, false);
  const int width = NearestInt(HelpPopup.Width);
  const int height = NearestInt(HelpPopup.Height);
  const int x = NearestInt(HelpPopup.MainX + HelpPopup.OffsetX);
  const int y = NearestInt(HelpPopup.MainY + HelpPopup.OffsetY);
  const std::string title = "   VENDRALITH KVT-9 v" + AppState.Version + TextTables.Message[857];
  // Without its popup the main window must not stay locked.
  if (!OpenWindow(kHelpWindow, x, y, width, height, title, WindowStyle::Popup)) {
    EnableWindow(kMainWindow, true);
    return;
  }
  // The popup holds the keyboard focus from its opening, so Esc reaches it.
  AddShortcut(kHelpWindow, Key::Escape, kHelpEscapeItem);
  // The window manager's close key acts as the close mark.
  SetCloseControl(kHelpWindow, kHelpCloseIcon);
  DrawHelpCanvas(width, height);
  // A later control lies on top: the text picture goes first, so that the
  // close mark above it takes the click (the picture shows the same mark
  // underneath).
  CreateImageControl(kHelpWindow, kHelpTextImage, 0, 0, 0, 0, GetImageHandle(kHelpCanvas));
  CreateImageControl(kHelpWindow, kHelpCloseIcon, width - 20, height - 20, 16, 16, GetImageHandle(kFailMarkIcon));
}

void CloseHelpPopup() {
  EnableWindow(kMainWindow, true);
  CloseWindow(kHelpWindow);
}

void DispatchHelpWindowControl() {
  if (EventState.Control == kHelpCloseIcon && EventState.Type == kSubtypeChange) CloseHelpPopup();
}
