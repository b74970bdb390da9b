// The serviceability checks of a calculation: the deflection envelopes of
// the five variants with their checks, and both floor-vibration checks, for
// five spans with both cantilevers and every load present.
#include <benchmark/benchmark.h>

#include "five_span_beam.h"

#include "analysis/beam_model.h"
#include "analysis/beam_solver.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/design_input_reading.h"
#include "platform/windows.h"
#include "serviceability/deflection_envelope.h"
#include "serviceability/vibration_din.h"
#include "serviceability/vibration_en.h"

namespace {

void SetFiveSpansWithLoads() {
  SetUpFiveSpanBeam();
  BeamModel.BendingStiffness.fill(2.4e12f);
  BeamModel.SpanBendingStiffness.fill(2.3e12f);
  ReadDesignInput();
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

// As a calculation forms it, without the point lists.
void DeflectionEnvelopeAndChecks(benchmark::State& state) {
  OnFiveSpans(state, [] { ComputeDeflectionEnvelope(EnvelopeLists::Dropped); });
}
BENCHMARK(DeflectionEnvelopeAndChecks)->Unit(benchmark::kMillisecond);

void VibrationCheckAfterEn(benchmark::State& state) { OnFiveSpans(state, CheckVibrationEn); }
BENCHMARK(VibrationCheckAfterEn)->Unit(benchmark::kMillisecond);

void VibrationCheckSixMillimetreRule(benchmark::State& state) { OnFiveSpans(state, CheckVibrationDin); }
BENCHMARK(VibrationCheckSixMillimetreRule)->Unit(benchmark::kMicrosecond);

}  // namespace
