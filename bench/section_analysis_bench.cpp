// The cross-section analysis as the beam analysis runs it: one span column,
// and the twelve columns of a calculation (elements 0..6 at their design
// lengths, spans 1..5 again at the cut-down lengths).
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_analysis.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"

namespace {

struct BenchLayer {
  float thickness;
  int material;  // 0 C24, 1 C30, 2 GL24h, 3 acoustic board
  bool cross;
};

// The section as Apply leaves it: model arrays, the editor's choices copied
// into the analysis record, the EC grades in the material table.
void SetUpSection(const std::vector<BenchLayer>& layers) {
  SetCrossSectionStartValues();
  ResetCrossSectionProperties();
  const std::array<const char*, 4> names = {"", "C24", "C30", "GL24h"};
  const std::array<std::array<float, 10>, 4> rows = {{
      {},
      {11000, 690, 50, 24, 14, 0.5f, 21, 2.5f, 2.0f, 1.1f},
      {12000, 750, 50, 30, 18, 0.6f, 23, 2.7f, 2.0f, 1.1f},
      {11600, 720, 50, 24, 16.5f, 0.5f, 24, 2.7f, 2.5f, 1.1f},
  }};
  for (int row = 1; row <= 3; ++row) {
    MaterialTable.Text[row][kGradeName] = names[row];
    for (int v = 1; v <= 10; ++v) MaterialTable.Value[row][v + 1] = rows[row][v - 1];
  }
  CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  m.LayerCount = std::uint8_t(layers.size());
  for (int i = 1; i <= int(layers.size()); ++i) {
    const BenchLayer& layer = layers[std::size_t(i - 1)];
    m.Thickness[i] = layer.thickness;
    m.NetWidth[i] = 600;
    m.IsCrossLayer[i] = layer.cross ? 1 : 0;
    m.CrossLayerShare[i] = 100;
    m.ContactJointWidth[i] = i == 1 ? 0 : 580;
    p.LayerKindCode[i] = std::uint8_t(layer.material);
    p.LayerMaterialText[i] = layer.material == 3 ? "Akustik WT" : names[std::size_t(layer.material + 1)];
    p.CrossLayerFlag[i] = m.IsCrossLayer[i];
  }
  p.Layer1Material = layers[0].material;
  p.FingerJointBottomActive = 1;
  p.FingerJointTopActive = 1;
}

const std::vector<BenchLayer> kThreeParts = {
    {26.5f, 0, false}, {20, 0, true}, {26.5f, 0, false}, {26.5f, 0, false}, {20, 0, true}, {26.5f, 1, false}};
const std::vector<BenchLayer> kAcoustic = {
    {25, 3, false}, {20, 0, false}, {40, 0, false}, {30, 0, true}, {40, 0, false}, {30, 0, true}, {40, 0, false}};

void RunTwelveColumns() {
  const std::array<float, 7> design = {1.6f, 4.0f, 3.2f, 3.2f, 3.2f, 4.0f, 1.2f};
  const std::array<float, 6> span = {0, 5.0f, 4.0f, 4.0f, 4.0f, 5.0f};
  for (int e = 0; e <= 6; ++e) {
    AnalyseSpanColumn(e, design[std::size_t(e)]);
  }
  for (int e = 1; e <= 5; ++e) {
    AnalyseSpanColumn(e + 6, span[std::size_t(e)]);
  }
}

void OneSpanColumnThreeParts(benchmark::State& state) {
  SetUpSection(kThreeParts);
  for (auto _ : state) {
    AnalyseSpanColumn(1, 4.0f);
    benchmark::DoNotOptimize(CrossSectionProperties.ShearResistance);
  }
}
BENCHMARK(OneSpanColumnThreeParts)->Unit(benchmark::kMicrosecond);

void TwelveSpanColumnsThreeParts(benchmark::State& state) {
  SetUpSection(kThreeParts);
  for (auto _ : state) {
    RunTwelveColumns();
    benchmark::DoNotOptimize(CrossSectionProperties.EffectiveStiffnessByColumn);
  }
}
BENCHMARK(TwelveSpanColumnsThreeParts)->Unit(benchmark::kMicrosecond);

void TwelveSpanColumnsAcousticTwoPasses(benchmark::State& state) {
  SetUpSection(kAcoustic);
  for (auto _ : state) {
    RunTwelveColumns();
    benchmark::DoNotOptimize(CrossSectionProperties.SecondPassStiffness);
  }
}
BENCHMARK(TwelveSpanColumnsAcousticTwoPasses)->Unit(benchmark::kMicrosecond);

}  // namespace
