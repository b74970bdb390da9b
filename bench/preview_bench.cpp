// Page turns of the print preview on the five-span report, as the forward
// and back buttons run them, through every page in turn: the report drawn
// onto a new sheet and the shown page cut out of it, at the opening zoom
// and at full size.
#include <benchmark/benchmark.h>

#include "app/design_calculation.h"
#include "app/preview_window_events.h"
#include "bench_main_window.h"
#include "common/preview_window_controls.h"
#include "platform/events.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "report/preview_state.h"
#include "report/print_preview.h"

namespace {

void TurnPreviewPage(benchmark::State& state) {
  StartMainWindow();
  InstallCountingDialogs();
  if (!EnterFiveSpanDesign()) {
    state.SkipWithError("the element did not load");
    EndMainWindow();
    return;
  }
  RunDesignCalculation();
  OnPreviewReportButton();
  PreviewState.Zoom = float(state.range(0)) / 8;
  const int pages = PreviewState.LastPageImage - kPreviewPageImageBase;
  int turn = 0;
  for (auto _ : state) {
    PreviewState.CurrentPageImage = kFirstPreviewPage + turn % pages;
    RenderPrintPreview();
    ++turn;
  }
  if (!platform::ImageExists(kPreviewSheet)) state.SkipWithError("no sheet was made");
  state.counters["pages"] = PreviewState.LastPageImage - kPreviewPageImageBase;
  platform::CloseWindow(kPrintPreviewWindow);
  platform::DiscardEvents();
  EndMainWindow();
}
// Zoom in eighths: 0.5 and 1.
BENCHMARK(TurnPreviewPage)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
