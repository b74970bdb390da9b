// Loading catalogue elements as the element lists do: every element of fire
// class R-0 through LoadSelectedElement and ComputeElementConstants (the
// waiting banner, lookup, the section made from its record, checks,
// analysis and picture), without the fixed pause before the picture; and
// one element through the whole reload with its banner drawn before and
// after, in R-0 and in each fire class, where the element as built is loaded
// and weighed before its residual section.
#include <benchmark/benchmark.h>

#include "bench_main_window.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/element_choice_events.h"
#include "catalogue/current_element.h"
#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_loading.h"
#include "platform/controls.h"
#include "platform/events.h"

namespace {

void LoadEveryR0Element(benchmark::State& state) {
  StartMainWindow();
  CountingDialogs& dialogs = InstallCountingDialogs();
  ElementLoadPauseMs = 0;
  const std::vector<CatalogueRow>& rows = ElementCatalogue.Tables[0];
  int failed = 0;
  for (auto _ : state) {
    for (const CatalogueRow& row : rows) {
      ShowKey(row.Key);
      CurrentElement.Found = 0;
      LoadSelectedElement();
      ComputeElementConstants();
      failed += CurrentElement.SectionLoaded == 1 ? 0 : 1;
    }
    platform::DiscardEvents();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
  state.counters["failed_loads"] = benchmark::Counter(failed, benchmark::Counter::kAvgIterations);
  state.counters["boxes"] = benchmark::Counter(dialogs.messages, benchmark::Counter::kAvgIterations);
  EndMainWindow();
}
// One pass outlasts the library's minimum time and is all that runs. No
// count is fixed: it would show in the name and hide the benchmark from a
// filter anchored at the name's end.
BENCHMARK(LoadEveryR0Element)->Unit(benchmark::kMillisecond);

void ReloadOneElement(benchmark::State& state) {
  StartMainWindow();
  InstallCountingDialogs();
  ElementLoadPauseMs = 0;
  ShowKey({174, 12, 500, 482, 518});  // "RippeK5 z0 p0 a0 150"
  for (auto _ : state) {
    CurrentElement.Found = 0;
    ReloadElement();
  }
  platform::DiscardEvents();
  EndMainWindow();
}
BENCHMARK(ReloadOneElement)->Unit(benchmark::kMillisecond);

// "RippeK5 z80 p0 a0 230" in the fire class of the argument, 1..3.
void ReloadOneFireElement(benchmark::State& state) {
  StartMainWindow();
  InstallCountingDialogs();
  ElementLoadPauseMs = 0;
  ShowKey({174, 12, 508, 482, 522});
  platform::ClearItems(kMainWindow, kFireClassCombo);
  platform::AddItem(kMainWindow, kFireClassCombo, TextTables.Label[kFireClassRows[std::size_t(state.range(0))]]);
  platform::SetState(kMainWindow, kFireClassCombo, 0);
  for (auto _ : state) {
    CurrentElement.Found = 0;
    ReloadElement();
  }
  state.counters["loaded"] = CurrentElement.SectionLoaded;
  platform::DiscardEvents();
  EndMainWindow();
}
BENCHMARK(ReloadOneFireElement)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
