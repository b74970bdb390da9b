// The compute part of a whole catalogue test run in R-0 from the beginning:
// every combination of the run's lists loaded and logged, without the
// pauses between the steps and before the picture; the boxes answered at
// once, the log written in a temporary working folder.
#include <benchmark/benchmark.h>

#include "bench_main_window.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "input/catalogue_test_run.h"
#include "input/element_loading.h"
#include "platform/events.h"

namespace {

namespace fs = std::filesystem;

void WholeTestRunInR0(benchmark::State& state) {
  StartMainWindow();
  CountingDialogs& dialogs = InstallCountingDialogs();
  ElementLoadPauseMs = 0;
  TestRunPause = [](int) {};
  std::string folder = (fs::temp_directory_path() / "kvt-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path previousFolder = fs::current_path();
  fs::current_path(folder);
  for (auto _ : state) {
    RunCatalogueTestRun();
    platform::DiscardEvents();
  }
  state.counters["combinations"] = TestRunState.Counter;
  state.counters["boxes"] = benchmark::Counter(dialogs.messages, benchmark::Counter::kAvgIterations);
  fs::current_path(previousFolder);
  fs::remove_all(folder);
  TestRunPause = platform::Pause;
  EndMainWindow();
}
// Runs once all the same: a whole run outlasts the library's minimum time.
BENCHMARK(WholeTestRunInR0)->Unit(benchmark::kMillisecond);

}  // namespace
