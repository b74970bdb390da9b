#include "bench_main_window.h"

#include <memory>

#include "app/main_window.h"
#include "app/program_state.h"
#include "app/screen_layout.h"
#include "app/start_states.h"
#include "catalogue/catalogue_block.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_loading.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "section/model/editor_form_numbers.h"

namespace {

constexpr int W = kMainWindow;

}  // namespace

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
