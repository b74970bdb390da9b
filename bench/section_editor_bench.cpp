// The cross-section editor as the user opens it, and its Open of a .vdq
// file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

#include "app/program_state.h"
#include "app/screen_layout.h"
#include "catalogue/catalogue_block.h"
#include "catalogue/element_catalogue.h"
#include "common/app_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/cross_section_file.h"
#include "section/model/editor_form_numbers.h"

namespace {

void DiscardEditor() {
  platform::RemoveShortcuts(kCrossSectionWindow);
  platform::CloseWindow(kCrossSectionWindow);
  platform::DiscardEvents();
}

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

// Answers every file dialog with one path and every box with OK.
class FileAnswer final : public platform::DialogHost {
 public:
  explicit FileAnswer(std::string path) : path_(std::move(path)) {}
  int MessageBox(const std::string&, const std::string&, platform::Buttons, platform::Icon) override { return 1; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return ""; }
  std::string OpenFileDialog(const std::string&, const std::string&, const std::string&) override { return path_; }
  std::string SaveFileDialog(const std::string&, const std::string&, const std::string&) override { return ""; }
  platform::PrinterChoice PrintDialog(const std::string&) override { return {}; }

 private:
  std::string path_;
};

// The editor's Open of a .vdq file: the longest record of the R-0
// catalogue saved as a file, opened again and again in the shown editor.
void OpenSectionFileInEditor(benchmark::State& state) {
  ResetProgramState();
  LoadEditorFonts();
  LoadBuiltInCatalogue();
  const std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
  std::span<const std::uint8_t> largest;
  for (const CatalogueRow& row : ElementCatalogue.Tables[0]) {
    const auto at = std::span(block).subspan(std::size_t(row.RecordStart));
    const auto decoded = DecodeCrossSectionRecord(at, RecordSource::Catalogue);
    if (decoded && (largest.empty() || decoded->Size > largest.size())) largest = at.first(decoded->Size);
  }
  const std::string path = (std::filesystem::temp_directory_path() / "kvt-bench-open.vdq").string();
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(largest.data()), static_cast<std::streamsize>(largest.size()));
  platform::SetDialogHost(std::make_unique<FileAnswer>(path));
  OpenCrossSectionEditor();
  for (auto _ : state) {
    OnOpenButton();
    state.PauseTiming();
    platform::DiscardEvents();
    state.ResumeTiming();
  }
  DiscardEditor();
  platform::SetDialogHost(platform::MakeQtDialogHost());
  std::filesystem::remove(path);
}
BENCHMARK(OpenSectionFileInEditor)->Unit(benchmark::kMillisecond);

}  // namespace
