// One whole calculation as the calculate button runs it, from the click to
// the filled result panel: five spans with both cantilevers, every kind of
// load, the floor-vibration check chosen and graphic output off, on a
// catalogue element loaded as the element lists load it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_main_window.h"

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "app/main_window_events.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "results/result_panel_state.h"
#include "serviceability/serviceability_results.h"

namespace {

// Checks what a calculation left and counts the boxes it showed.
void CheckCalculation(benchmark::State& state, const CountingDialogs& dialogs, int boxesBefore) {
  if (ResultPanelState.Valid != 1) state.SkipWithError("the result panel was not filled");
  if (StaticSystem.SpanCount != 5.0f || StaticSystem.LeftCantileverOn != 1 || StaticSystem.RightCantileverOn != 1)
    state.SkipWithError("the calculation did not read the five-span system");
  if (VibrationResults.CheckRun != 1) state.SkipWithError("the vibration check did not run");
  state.counters["boxes_per_run"] =
      benchmark::Counter(dialogs.messages - boxesBefore, benchmark::Counter::kAvgIterations);
}

void ClickCalculate() {
  EventState.Control = kCalculateButton;
  DispatchMainWindowControl();
}

// Runs the events queued so far as the event loop would.
void RunQueuedEvents() {
  while (platform::EventPending()) RunEventPass(platform::TakeEvent());
}

// The fastest of the repetitions: on a shared machine the others carry
// what other programs took.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

// The five-span design entered in a fresh program, the dialogs counted;
// null, with the benchmark skipped and the program ended, when the element
// did not load.
CountingDialogs* StartFiveSpanDesign(benchmark::State& state) {
  StartMainWindow();
  CountingDialogs& dialogs = InstallCountingDialogs();
  if (EnterFiveSpanDesign()) return &dialogs;
  state.SkipWithError("the element did not load");
  EndMainWindow();
  return nullptr;
}

void CalculateFromTheClick(benchmark::State& state) {
  const CountingDialogs* dialogs = StartFiveSpanDesign(state);
  if (!dialogs) return;
  const int boxesBefore = dialogs->messages;
  for (auto _ : state) {
    // As after an input change: the button acts again.
    CalculationState.AnalysisDone = 0;
    ClickCalculate();
  }
  CheckCalculation(state, *dialogs, boxesBefore);
  EndMainWindow();
}
BENCHMARK(CalculateFromTheClick)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

// The user's round: a dead load typed into the first span (its change
// redraws the loads and discards the results), then calculate.
void CalculateAfterALoadChange(benchmark::State& state) {
  const CountingDialogs* dialogs = StartFiveSpanDesign(state);
  if (!dialogs) return;
  RunQueuedEvents();
  const int boxesBefore = dialogs->messages;
  const std::string values[] = {"1.2", "1.8"};
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    platform::SetText(kMainWindow, kDeadLoadField + kFirstSpan, values[round++ % 2]);
    RunQueuedEvents();
    state.ResumeTiming();
    ClickCalculate();
  }
  CheckCalculation(state, *dialogs, boxesBefore);
  EndMainWindow();
}
BENCHMARK(CalculateAfterALoadChange)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

}  // namespace
