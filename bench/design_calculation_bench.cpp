// One whole calculation as the calculate button runs it, from the click to
// the filled result panel: five spans with both cantilevers, every kind of
// load, the floor-vibration check chosen and graphic output off, on a
// catalogue element loaded as the element lists load it.
#include <benchmark/benchmark.h>

#include "bench_main_window.h"

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "app/main_window_events.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "results/result_panel_state.h"
#include "serviceability/serviceability_results.h"

namespace {

void CalculateFromTheClick(benchmark::State& state) {
  StartMainWindow();
  CountingDialogs& dialogs = InstallCountingDialogs();
  if (!EnterFiveSpanDesign()) {
    state.SkipWithError("the element did not load");
    EndMainWindow();
    return;
  }
  const int boxesBefore = dialogs.messages;
  for (auto _ : state) {
    // As after an input change: the button acts again.
    CalculationState.AnalysisDone = 0;
    EventState.Control = kCalculateButton;
    DispatchMainWindowControl();
  }
  if (ResultPanelState.Valid != 1) state.SkipWithError("the result panel was not filled");
  if (StaticSystem.SpanCount != 5.0f || StaticSystem.LeftCantileverOn != 1 || StaticSystem.RightCantileverOn != 1)
    state.SkipWithError("the calculation did not read the five-span system");
  if (VibrationResults.CheckRun != 1) state.SkipWithError("the vibration check did not run");
  state.counters["boxes_per_run"] =
      benchmark::Counter(dialogs.messages - boxesBefore, benchmark::Counter::kAvgIterations);
  EndMainWindow();
}
BENCHMARK(CalculateFromTheClick)->Unit(benchmark::kMillisecond);

}  // namespace
