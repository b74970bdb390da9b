// The short report of a whole design: the five-span beam with both
// cantilevers, every load and the floor-vibration check, on a catalogue
// element loaded as the element lists load it, printed to a PDF file and to
// the recording printer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "app/main_window_events.h"
#include "bench_main_window.h"
#include "common/main_window_controls.h"
#include "platform/dialogs.h"
#include "platform/recording.h"
#include "report/report_output.h"
#include "report/report_state.h"

namespace {

// Answers every print dialog with the same printer.
class PrinterDialogs : public CountingDialogs {
 public:
  explicit PrinterDialogs(platform::PrinterChoice choice) : choice_(std::move(choice)) {}
  platform::PrinterChoice PrintDialog(const std::string&) override { return choice_; }

 private:
  platform::PrinterChoice choice_;
};

// Calculates the design once, then prints it on every iteration.
void PrintTheShortReport(benchmark::State& state, const platform::PrinterChoice& choice) {
  StartMainWindow();
  if (!EnterFiveSpanDesign()) {
    state.SkipWithError("the element did not load");
    EndMainWindow();
    return;
  }
  EventState.Control = kCalculateButton;
  DispatchMainWindowControl();
  if (CalculationState.AnalysisDone != 1) {
    state.SkipWithError("the calculation did not run");
    EndMainWindow();
    return;
  }
  auto host = std::make_unique<PrinterDialogs>(choice);
  PrinterDialogs& dialogs = *host;
  platform::SetDialogHost(std::move(host));
  for (auto _ : state) PrintReport();
  state.counters["pages"] = double(ReportState.Page);
  if (dialogs.messages != 0) state.SkipWithError("printing showed a message");
  EndMainWindow();
}

void ShortReportToPdf(benchmark::State& state) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.pdfPath = (std::filesystem::temp_directory_path() / "kvt_report_bench.pdf").string();
  PrintTheShortReport(state, choice);
  std::filesystem::remove(choice.pdfPath);
}
BENCHMARK(ShortReportToPdf)->Unit(benchmark::kMillisecond);

void ShortReportToRecordingPrinter(benchmark::State& state) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.recordingWidth = 2100;
  choice.recordingHeight = 2970;
  PrintTheShortReport(state, choice);
  state.counters["texts_on_page_1"] =
      double(platform::LastRecording().pages.empty() ? 0 : platform::LastRecording().pages[0].texts.size());
}
BENCHMARK(ShortReportToRecordingPrinter)->Unit(benchmark::kMillisecond);

}  // namespace
