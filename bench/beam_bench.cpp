// The ultimate-limit-state design of a calculation: the seventeen load cases
// and the moment, shear and reaction envelopes, alone and together with the
// deflection envelope, for five spans with both cantilevers and every load
// present; as a calculation forms them (without the point lists) and as a
// diagram does (with them).
#include <benchmark/benchmark.h>

#include "five_span_beam.h"

#include "analysis/beam_model.h"
#include "analysis/beam_solver.h"
#include "analysis/moment_envelope.h"
#include "analysis/reaction_envelope.h"
#include "analysis/shear_envelope.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/design_input_reading.h"
#include "platform/windows.h"
#include "serviceability/deflection_envelope.h"

namespace {

void SetFiveSpansWithLoads() {
  SetUpFiveSpanBeam();
  LoadInput.ImposedLoad[6] = 1.75f;
  BeamModel.MomentResistancePos.fill(60e6f);
  BeamModel.MomentResistanceNeg.fill(-50e6f);
  BeamModel.ShearResistance.fill(45e3f);
  BeamModel.BendingStiffness.fill(2.4e12f);
  BeamModel.SpanBendingStiffness.fill(2.3e12f);
}

// The seventeen load cases, then the moment, shear and reaction envelopes.
void DesignTheBeam(EnvelopeLists lists) {
  StaticSystem.Length = kBenchLengths;
  ReadDesignInput();
  SolveContinuousBeam();
  ComputeMomentEnvelope(lists);
  ClearMomentEnvelope();
  ComputeShearEnvelope(lists);
  ClearShearEnvelope();
  ComputeReactionEnvelope();
  ClearReactionEnvelope();
}

void UltimateLimitStateDesign(benchmark::State& state) {
  ResetProgramState();
  BuildMainWindow();
  SetFiveSpansWithLoads();
  for (auto _ : state) DesignTheBeam(EnvelopeLists::Dropped);
  platform::CloseWindow(kMainWindow);
}
BENCHMARK(UltimateLimitStateDesign)->Unit(benchmark::kMillisecond);

// Every envelope: the design above, then the deflection envelope with its
// checks.
void EveryEnvelope(benchmark::State& state, EnvelopeLists lists) {
  ResetProgramState();
  BuildMainWindow();
  SetFiveSpansWithLoads();
  for (auto _ : state) {
    DesignTheBeam(lists);
    ComputeDeflectionEnvelope(lists);
    ClearDeflectionEnvelope();
  }
  platform::CloseWindow(kMainWindow);
}
BENCHMARK_CAPTURE(EveryEnvelope, OfCalculation, EnvelopeLists::Dropped)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryEnvelope, WithPointLists, EnvelopeLists::Kept)->Unit(benchmark::kMillisecond);

void ContinuousBeamLoadCases(benchmark::State& state) {
  ResetProgramState();
  BuildMainWindow();
  SetFiveSpansWithLoads();
  for (auto _ : state) {
    StaticSystem.Length = kBenchLengths;
    ReadDesignInput();
    SolveContinuousBeam();
  }
  platform::CloseWindow(kMainWindow);
}
BENCHMARK(ContinuousBeamLoadCases)->Unit(benchmark::kMicrosecond);

}  // namespace
