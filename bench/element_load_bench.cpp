// Loading catalogue elements as the element lists do: every element of fire
// class R-0 through LoadSelectedElement and ComputeElementConstants (the
// waiting banner, lookup, hidden editor, replay, checks, analysis and
// picture), without the fixed pause before the picture; and one element
// through the whole reload with its banner drawn before and after.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/element_choice_events.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "app/screen_layout.h"
#include "app/start_states.h"
#include "catalogue/catalogue_block.h"
#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_loading.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "section/model/editor_form_numbers.h"

namespace {

constexpr int W = kMainWindow;

// Counts the boxes a failed load would show instead of waiting for a user.
class CountingDialogs : public platform::DialogHost {
 public:
  int messages = 0;
  int MessageBox(const std::string&, const std::string&, platform::Buttons, platform::Icon) override {
    ++messages;
    return 1;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string OpenFileDialog(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string SaveFileDialog(const std::string&, const std::string&, const std::string&) override { return ""; }
  platform::PrinterChoice PrintDialog() override { return {}; }
};

CountingDialogs& InstallCountingDialogs() {
  auto host = std::make_unique<CountingDialogs>();
  CountingDialogs& counting = *host;
  platform::SetDialogHost(std::move(host));
  return counting;
}

void StartMainWindow() {
  ResetProgramState();
  LoadEditorFonts();
  BuildMainWindow();
  ApplyStartStates();
  LoadBuiltInCatalogue();
}

void EndMainWindow() {
  platform::CloseWindow(kHiddenCrossSectionWindow);
  platform::CloseWindow(W);
  platform::DiscardEvents();
  platform::SetDialogHost(platform::MakeQtDialogHost());
  ElementLoadPauseMs = 10;
}

// The lists show exactly the key's texts, as after the user's choices.
void ShowKey(const CatalogueKey& key) {
  const auto show = [](int combo, const std::string& text) {
    platform::ClearItems(W, combo);
    platform::AddItem(W, combo, text);
    platform::SetState(W, combo, 0);
  };
  // The model behind the please-choose item, where the load expects it.
  platform::ClearItems(W, kElementModelCombo);
  platform::AddItem(W, kElementModelCombo, TextTables.Label[15]);
  platform::AddItem(W, kElementModelCombo, TextTables.Label[key.Model]);
  platform::SetState(W, kElementModelCombo, 1);
  show(kSurfaceCombo, TextTables.Label[key.Surface]);
  show(kLayerVariantCombo, TextTables.Message[key.LayerVariant]);
  show(kProfileCombo, TextTables.Message[key.Profile]);
  show(kElementHeightCombo, TextTables.Message[key.Height]);
}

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
  state.counters["failed_loads"] = failed;
  state.counters["boxes"] = dialogs.messages;
  EndMainWindow();
}
BENCHMARK(LoadEveryR0Element)->Unit(benchmark::kMillisecond)->Iterations(1);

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

}  // namespace
