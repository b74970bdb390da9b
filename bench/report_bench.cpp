// The report of a whole design: the five-span beam with both cantilevers,
// every load and the floor-vibration check, on a catalogue element loaded as
// the element lists load it. The short report printed to a PDF file and to
// the recording printer; the long report of a three-part and of an acoustic
// element to a PDF file.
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
#include "platform/controls.h"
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

// Calculates the design on the element once, then prints it on every
// iteration; with `longReport` the long part follows the short one.
void PrintTheReport(benchmark::State& state, const platform::PrinterChoice& choice, const CatalogueKey& element,
                    bool longReport) {
  StartMainWindow();
  if (!EnterFiveSpanDesign(element)) {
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
  platform::SetState(kMainWindow, kLongReportOption, longReport ? 1 : 0);
  auto host = std::make_unique<PrinterDialogs>(choice);
  PrinterDialogs& dialogs = *host;
  platform::SetDialogHost(std::move(host));
  for (auto _ : state) PrintReport();
  state.counters["pages"] = double(ReportState.Page);
  if (dialogs.messages != 0) state.SkipWithError("printing showed a message");
  EndMainWindow();
}

void PrintToPdf(benchmark::State& state, const CatalogueKey& element, bool longReport) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.pdfPath = (std::filesystem::temp_directory_path() / "kvt_report_bench.pdf").string();
  PrintTheReport(state, choice, element, longReport);
  std::filesystem::remove(choice.pdfPath);
}

void ShortReportToPdf(benchmark::State& state) { PrintToPdf(state, kRibbed250, false); }
BENCHMARK(ShortReportToPdf)->Unit(benchmark::kMillisecond);

void LongReportOfThreePartsToPdf(benchmark::State& state) { PrintToPdf(state, kBlock250, true); }
BENCHMARK(LongReportOfThreePartsToPdf)->Unit(benchmark::kMillisecond);

void LongReportOfAcousticElementToPdf(benchmark::State& state) { PrintToPdf(state, kAcousticRibbed250, true); }
BENCHMARK(LongReportOfAcousticElementToPdf)->Unit(benchmark::kMillisecond);

void ShortReportToRecordingPrinter(benchmark::State& state) {
  platform::PrinterChoice choice;
  choice.chosen = true;
  choice.recordingWidth = 2100;
  choice.recordingHeight = 2970;
  PrintTheReport(state, choice, kRibbed250, false);
  state.counters["texts_on_page_1"] =
      double(platform::LastRecording().pages.empty() ? 0 : platform::LastRecording().pages[0].texts.size());
}
BENCHMARK(ShortReportToRecordingPrinter)->Unit(benchmark::kMillisecond);

}  // namespace
