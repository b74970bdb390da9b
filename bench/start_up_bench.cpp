// Start-up to the first wait for events: the work the program does before
// its loop starts, warm (pictures already decoded) and the one-time cost of
// decoding the pictures and parsing the text tables, and registering the
// Tahoma faces.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/pictures.h"
#include "app/run_application.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/fonts.h"
#include "platform/system.h"
#include "platform/windows.h"

namespace {

class FirstCopy : public platform::InstanceGuard {
 public:
  platform::GuardResult Acquire(const std::string&) override { return platform::GuardResult::Created; }
};

void StartProgramToTheLoop(benchmark::State& state) {
  for (auto _ : state) {
    StartProgram();
    state.PauseTiming();
    platform::CloseWindow(kMainWindow);
    state.ResumeTiming();
  }
}
BENCHMARK(StartProgramToTheLoop)->Unit(benchmark::kMillisecond);

void DecodePicturesAndParseTables(benchmark::State& state) {
  for (auto _ : state) {
    DecodeBuiltInPictures();
    LoadTextTables();
  }
}
BENCHMARK(DecodePicturesAndParseTables)->Unit(benchmark::kMillisecond);

// Once per run, before the main window: the regular Tahoma face read and
// both faces registered.
void RegisterTahoma(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(platform::RegisterTahomaFaces(platform::kTahomaFolder));
}
BENCHMARK(RegisterTahoma)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  platform::StartPlatform(1, argv);
  platform::SetDesktopSizeOverride(1024, 768);
  platform::SetInstanceGuard(std::make_unique<FirstCopy>());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
