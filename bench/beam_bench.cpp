// The ultimate-limit-state design of a calculation: the seventeen load cases
// and the moment, shear and reaction envelopes with their clear steps, for
// five spans with both cantilevers and every load present.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/beam_model.h"
#include "analysis/beam_solver.h"
#include "analysis/moment_envelope.h"
#include "analysis/reaction_envelope.h"
#include "analysis/shear_envelope.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace {

constexpr std::array<float, 7> kLengths{1200, 4500, 5200, 3900, 6100, 4800, 900};

// Main-window fields: cantilever checks 17 and 18, snow 53; per column e
// dead load 55 + e, imposed load 62 + e, point loads and positions 69/76
// (permanent) and 83/90 (imposed) + e.
void SetFiveSpansWithLoads() {
  StaticSystem.SpanCount = 5.0f;
  for (int k = 1; k <= 4; ++k) StaticSystem.InnerSupport[k] = 1.0f;
  StaticSystem.SpanCountIs = {0, 0, 0, 0, 0, 1};
  StaticSystem.TotalLength = 0;
  for (float length : kLengths) StaticSystem.TotalLength += length;
  platform::SetState(kMainWindow, 17, 1);
  platform::SetState(kMainWindow, 18, 1);
  CurrentElement.WidthCm = 62.5f;
  CurrentElement.SelfWeightLine = 0.9f;
  platform::SetText(kMainWindow, 53, "1.2");
  for (int e = 0; e <= 6; ++e) {
    const std::string position = std::to_string(static_cast<int>(kLengths[e] / 3));
    platform::SetText(kMainWindow, 55 + e, "1.5");
    platform::SetText(kMainWindow, 62 + e, "2.8");
    platform::SetText(kMainWindow, 69 + e, "3");
    platform::SetText(kMainWindow, 76 + e, position);
    platform::SetText(kMainWindow, 83 + e, "2");
    platform::SetText(kMainWindow, 90 + e, position);
  }
  LoadInput.ImposedLoad[6] = 1.75f;
  BeamModel.MomentResistancePos.fill(60e6f);
  BeamModel.MomentResistanceNeg.fill(-50e6f);
  BeamModel.ShearResistance.fill(45e3f);
}

void UltimateLimitStateDesign(benchmark::State& state) {
  ResetProgramState();
  BuildMainWindow();
  SetFiveSpansWithLoads();
  for (auto _ : state) {
    StaticSystem.Length = kLengths;
    SolveContinuousBeam();
    ComputeMomentEnvelope();
    ClearMomentEnvelope();
    ComputeShearEnvelope();
    ClearShearEnvelope();
    ComputeReactionEnvelope();
    ClearReactionEnvelope();
  }
  platform::CloseWindow(kMainWindow);
}
BENCHMARK(UltimateLimitStateDesign)->Unit(benchmark::kMillisecond);

void ContinuousBeamLoadCases(benchmark::State& state) {
  ResetProgramState();
  BuildMainWindow();
  SetFiveSpansWithLoads();
  for (auto _ : state) {
    StaticSystem.Length = kLengths;
    SolveContinuousBeam();
  }
  platform::CloseWindow(kMainWindow);
}
BENCHMARK(ContinuousBeamLoadCases)->Unit(benchmark::kMicrosecond);

}  // namespace
