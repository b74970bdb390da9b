// One whole calculation as the calculate button runs it, from the click to
// the filled result panel: five spans with both cantilevers, every kind of
// load, the floor-vibration check chosen and graphic output off, on a
// catalogue element loaded as the element lists load it.
#include <benchmark/benchmark.h>

#include "bench_main_window.h"
#include "five_span_beam.h"

#include <string>

#include "analysis/design_results.h"
#include "app/element_choice_events.h"
#include "app/event_loop.h"
#include "app/main_window_events.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/element_loading.h"
#include "input/static_system_input.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "results/result_panel_state.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kLineLoadTab = 2;
constexpr int kFiveSpansItem = 4;
constexpr int kVibrationChosenItem = 1;  // "ja"

// "SARVO Rippe K5", visible soffit, no additional layer, closed profile,
// 250 mm.
constexpr CatalogueKey kRibbed250 = {174, 12, 500, 482, 523};

// The system and the loads as typed on the geometry and load tabs, the
// line-load tab in front as it is whenever calculate is enabled.
void TypeFiveSpansWithEveryLoad() {
  platform::SetState(W, kSpanCountCombo, kFiveSpansItem);
  ApplySpanCount();
  platform::SetState(W, kLeftCantileverCheck, 1);
  ApplyLeftCantilever();
  platform::SetState(W, kRightCantileverCheck, 1);
  ApplyRightCantilever();
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    platform::SetText(W, kSpanLengthField + e, std::to_string(static_cast<int>(kBenchLengths[size_t(e)])));
  SetUpFiveSpanBeam();
  platform::SetState(W, kFillCheck, 1);
  LoadInput.FillChecked = 1;
  platform::SetText(W, kFillDensityCombo, "600");
  platform::SetState(W, kVibrationCombo, kVibrationChosenItem);
  platform::SetState(W, kGraphicsCheck, 0);
  platform::SetState(W, kInputTabPanel, kLineLoadTab);
  platform::Enable(W, kCalculateButton, true);
}

void CalculateFromTheClick(benchmark::State& state) {
  StartMainWindow();
  CountingDialogs& dialogs = InstallCountingDialogs();
  ElementLoadPauseMs = 0;
  ShowKey(kRibbed250);
  CurrentElement.Found = 0;
  ReloadElement();
  if (CurrentElement.SectionLoaded != 1) {
    state.SkipWithError("the element did not load");
    EndMainWindow();
    return;
  }
  TypeFiveSpansWithEveryLoad();
  platform::DiscardEvents();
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
