// Drawing the cross-section picture of an eight-layer section at the main
// window's size, detailed (with both detail blocks) and simplified.
#include <benchmark/benchmark.h>

#include <string>

#include "app/program_state.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "section/editor/section_form_capture.h"
#include "section/model/cross_section_model.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"

namespace {

constexpr int kEditorWindow = 11;

void Check(int control, bool on) {
  platform::CreateCheckBox(kEditorWindow, control, 0, 0, 16, 16, "");
  platform::SetState(kEditorWindow, control, on ? 1 : 0);
}

void Field(int control, const std::string& text) {
  platform::CreateEditField(kEditorWindow, control, 0, 0, 80, 20, text);
}

// Eight layers of 26.5 mm on a 625 mm element, cross layers 3 and 6 at
// 50 % with 62 mm boards, the others of six 100 mm boards with 5 mm joints.
void BuildEightLayers(bool detailed) {
  ResetProgramState();
  platform::OpenWindow(kEditorWindow, 0, 5, 1000, 955, "", platform::WindowStyle::Secondary);
  CrossSectionDrawing.Image = 1;
  CrossSectionDrawing.Width = 976;
  CrossSectionDrawing.Height = 336;
  platform::CreateImage(1, 976, 336);
  CrossSectionDrawing.EditorImageHandle = platform::GetImageHandle(1);
  CrossSectionModelRecord& m = CrossSectionModel;
  m.LayerCount = 8;
  m.ElementWidth = 625;
  m.TotalThickness = 8 * 26.5f;
  m.DimensionLineLayerA = 1;
  m.DimensionLineLayerB = 8;
  for (int i = 1; i <= 8; ++i) {
    const bool cross = i == 3 || i == 6;
    m.Thickness[i] = 26.5f;
    m.IsCrossLayer[i] = cross ? 1 : 0;
    m.CrossLayerShare[i] = cross ? 50 : 100;
    for (int j = 0; j < 6; ++j) {
      m.BoardWidth[j][i] = 100;
      m.BoardWidth[j + 6][i] = 5;
    }
    m.NetWidth[i] = cross ? 625.0f : 600.0f;
    m.ContactJointWidth[i] = 550;
    Check(5010 + i, cross);
  }
  Check(6004, detailed);
  Check(5010, true);
  Field(5030, "20.0");
  Field(5110, "625");
  Field(5060, "50");
  Check(6010, true);
  Field(6030, "12.0");
  Field(6040, "8.0");
  Field(6110, "625");
  Field(6060, "50");
  Check(6070, true);
}

void TearDown() {
  platform::CloseWindow(kEditorWindow);
  platform::FreeImage(1);
}

void DrawEightLayerSection(benchmark::State& state) {
  BuildEightLayers(state.range(0) != 0);
  const SectionPictureInput form = CaptureSectionPictureInput();
  for (auto _ : state) DrawCrossSectionWith(form);
  TearDown();
}
BENCHMARK(DrawEightLayerSection)->Arg(1)->Arg(0)->ArgName("detailed")->Unit(benchmark::kMillisecond);

}  // namespace
