#include "common/analysis_window_controls.h"
#include "common/picture_numbers.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "results/diagram_frame.h"
#include "results/diagrams.h"

namespace {

using namespace platform;

// A box larger than the canvas: its clipping leaves every canvas pixel grey.
constexpr int kClearWidth = 980;
constexpr int kClearHeight = 400;

void ShowCanvas() { SetControlImage(kAnalysisWindow, kDiagramImage, GetImageHandle(kDiagramCanvas)); }

// Frame steps before the drawing; false when drawing cannot start.
bool BeginDiagramFrame() {
  ShowCanvas();
  if (!StartDrawingImage(kDiagramCanvas)) return false;
  SetTextBackground(false);
  SetDrawColor(0, 0, 0);
  return true;
}

void EndDiagramFrame(bool started) {
  if (started) StopDrawing();
  ShowCanvas();
}

}  // namespace

void ClearDiagramImage() {
  const bool started = BeginDiagramFrame();
  if (started) {
    SetDrawColor(230, 230, 230);
    FillBox(0, 0, kClearWidth, kClearHeight);
  }
  EndDiagramFrame(started);
}

void DrawSelectedBlocks(int firstOption, void (*block)(int n)) {
  const bool started = BeginDiagramFrame();
  if (started) {
    for (int n = 1; n <= 5; ++n) {
      if (GetState(kAnalysisWindow, firstOption - 1 + n) == 1) block(n);
    }
  }
  EndDiagramFrame(started);
}
