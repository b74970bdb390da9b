#include "bench_main_window.h"

#include <memory>

#include "app/element_choice_events.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "app/screen_layout.h"
#include "app/start_states.h"
#include "catalogue/catalogue_block.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "five_span_beam.h"
#include "input/design_input.h"
#include "input/element_loading.h"
#include "input/static_system_input.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "section/model/editor_form_numbers.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kLineLoadTab = 2;
constexpr int kFiveSpansItem = 4;
constexpr int kVibrationChosenItem = 1;  // "ja"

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

bool EnterFiveSpanDesign() { return EnterFiveSpanDesign(kRibbed250); }

bool EnterFiveSpanDesign(const CatalogueKey& key) {
  ElementLoadPauseMs = 0;
  ShowKey(key);
  CurrentElement.Found = 0;
  ReloadElement();
  if (CurrentElement.SectionLoaded != 1) return false;
  TypeFiveSpansWithEveryLoad();
  platform::DiscardEvents();
  return true;
}
