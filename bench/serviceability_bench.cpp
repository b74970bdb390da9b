// The serviceability checks of a calculation: the deflection envelopes of
// the five variants with their checks, and both floor-vibration checks, for
// five spans with both cantilevers and every load present.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/beam_model.h"
#include "analysis/beam_solver.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "serviceability/deflection_envelope.h"
#include "serviceability/vibration_din.h"
#include "serviceability/vibration_en.h"

namespace {

constexpr std::array<float, 7> kLengths{1200, 4500, 5200, 3900, 6100, 4800, 900};

// Main-window fields: cantilever checks 17 and 18, snow 53; per column e
// dead load 55 + e, imposed load 62 + e, point loads and positions 69/76
// (permanent) and 83/90 (imposed) + e.
void SetFiveSpansWithLoads() {
  StaticSystem.SpanCount = 5.0f;
  for (int k = 1; k <= 4; ++k) StaticSystem.InnerSupport[k] = 1.0f;
  StaticSystem.SpanCountIs = {0, 0, 0, 0, 0, 1};
  StaticSystem.Length = kLengths;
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
  BeamModel.BendingStiffness.fill(2.4e12f);
  BeamModel.SpanBendingStiffness.fill(2.3e12f);
  SolveContinuousBeam();
}

// Runs a benchmark body on the five-span beam in a fresh program.
template <typename Body>
void OnFiveSpans(benchmark::State& state, Body body) {
  ResetProgramState();
  BuildMainWindow();
  SetFiveSpansWithLoads();
  for (auto _ : state) body();
  platform::CloseWindow(kMainWindow);
}

void DeflectionEnvelopeAndChecks(benchmark::State& state) {
  OnFiveSpans(state, [] {
    ComputeDeflectionEnvelope();
    ClearDeflectionEnvelope();
  });
}
BENCHMARK(DeflectionEnvelopeAndChecks)->Unit(benchmark::kMillisecond);

void VibrationCheckAfterEn(benchmark::State& state) { OnFiveSpans(state, CheckVibrationEn); }
BENCHMARK(VibrationCheckAfterEn)->Unit(benchmark::kMillisecond);

void VibrationCheckSixMillimetreRule(benchmark::State& state) { OnFiveSpans(state, CheckVibrationDin); }
BENCHMARK(VibrationCheckSixMillimetreRule)->Unit(benchmark::kMicrosecond);

}  // namespace
