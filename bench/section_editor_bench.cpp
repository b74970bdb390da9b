// Building the cross-section editor's form: the hidden window the element
// loader fills with a catalogue record (eight layers, the largest form), and
// the shown editor as the user opens it.
#include <benchmark/benchmark.h>

#include "app/program_state.h"
#include "app/screen_layout.h"
#include "common/app_state.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "section/editor/cross_section_editor.h"
#include "section/model/editor_form_numbers.h"

namespace {

void DiscardEditor() {
  platform::RemoveShortcuts(kCrossSectionWindow);
  platform::CloseWindow(kCrossSectionWindow);
  platform::CloseWindow(kHiddenCrossSectionWindow);
  platform::DiscardEvents();
}

void BuildHiddenEditorOfEightLayers(benchmark::State& state) {
  ResetProgramState();
  LoadEditorFonts();
  for (auto _ : state) {
    OpenHiddenCrossSectionEditor();
    platform::SetState(kHiddenCrossSectionWindow, kLayerCountCombo, 7);
    BuildLayerRows();
    state.PauseTiming();
    DiscardEditor();
    state.ResumeTiming();
  }
}
BENCHMARK(BuildHiddenEditorOfEightLayers)->Unit(benchmark::kMillisecond);

void OpenEditorWindow(benchmark::State& state) {
  ResetProgramState();
  LoadEditorFonts();
  for (auto _ : state) {
    OpenCrossSectionEditor();
    state.PauseTiming();
    DiscardEditor();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenEditorWindow)->Unit(benchmark::kMillisecond);

}  // namespace
