#include "serviceability/vibration_din.h"

#include <array>

#include "analysis/beam_model.h"
#include "analysis/load_case_results.h"
#include "input/design_input.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/vibration_verdict.h"

namespace {

// Per span i = 1..5: the end rotation of the simple span under its own load,
// A = q·L³/(24·EI), and the rotations under a unit end moment at the same
// end, c = L/(3·EI), and at the far end, d = L/(6·EI).
struct SpanTerms {
  double q = 0;  // N/mm
  double A = 0;
  double c = 0;
  double d = 0;
};
using Spans = std::array<SpanTerms, 6>;

// q = g + ψ2,s·s + ψ2,q·q_i, N/mm.
Spans QuasiPermanentSpans() {
  Spans spans;
  for (int i = kFirstSpan; i <= kLastSpan; ++i) {
    const double L = StaticSystem.Length[i];
    const double EI = BeamModel.SpanBendingStiffness[i];
    SpanTerms& s = spans[i];
    s.q = static_cast<double>(LoadCaseResults.PermanentLineLoad[i]) +
          static_cast<double>(LoadInput.SnowPsi2) * LoadInput.SnowLoad +
          static_cast<double>(LoadInput.ImposedPsi2) * LoadCaseResults.LoadVector[4 + i][i];
    s.A = s.q * L * L * L / (24.0 * EI);
    s.c = L / (3.0 * EI);
    s.d = L / (6.0 * EI);
  }
  return spans;
}

// Number of spans when the span count is one of 1..5 exactly, else 0.
int WholeSpanCount() {
  for (int n = kFirstSpan; n <= kLastSpan; ++n)
    if (StaticSystem.SpanCount == static_cast<float>(n)) return n;
  return 0;
}

// Support moments of each span loaded alone, its neighbours unloaded and
// simply supported at their far ends. Slot 2i - 1 is the right end of span
// i, slot 2i the left end of span i + 1.
// End span: M = −A/(c_i + c_j); inner span: M_l = A·(d + c_j)/D, M_r = A·(d + c_h)/D with
// D = d² − (c_h + c_i)·(c_i + c_j); N·mm.
void ComputeSupportMoments(const Spans& s, int n) {
  auto& slot = VibrationResults.SupportMoment6mm;
  slot = {};
  if (n < 2) return;
  auto endSpan = [&s](int i, int j) { return static_cast<float>(-s[i].A / (s[i].c + s[j].c)); };
  slot[1] = endSpan(1, 2);
  for (int i = 2; i < n; ++i) {
    const int h = i - 1;
    const int j = i + 1;
    const double D = s[i].d * s[i].d - (s[h].c + s[i].c) * (s[i].c + s[j].c);
    slot[2 * i - 2] = static_cast<float>(s[i].A * (s[i].d + s[j].c) / D);
    slot[2 * i - 1] = static_cast<float>(s[i].A * (s[i].d + s[h].c) / D);
  }
  slot[2 * n - 2] = endSpan(n, n - 1);
}

// w = (5/384·q·L⁴ + L²/16·(M_l + M_r))/EI, mm.
void ComputeMidspanDeflections(const Spans& s, int n) {
  const auto& slot = VibrationResults.SupportMoment6mm;
  constexpr float kSimpleSpanFactor = 5.0f / 384.0f;
  for (int i = kFirstSpan; i <= kLastSpan; ++i) {
    if (i > n) {
      VibrationResults.MidspanW[i] = 0.0f;
      continue;
    }
    const double L = StaticSystem.Length[i];
    const double left = i == 1 ? 0.0 : slot[2 * i - 2];
    const double right = i == n ? 0.0 : slot[2 * i - 1];
    VibrationResults.MidspanW[i] = static_cast<float>(
        (kSimpleSpanFactor * s[i].q * L * L * L * L + L * L / 16.0 * (left + right)) /
        BeamModel.SpanBendingStiffness[i]);
  }
}

}  // namespace

// w_gov = max w_i; the rule fails when any w_i ≥ 6,0 mm.
void CheckVibrationDin() {
  const Spans spans = QuasiPermanentSpans();
  const int n = WholeSpanCount();
  ComputeSupportMoments(spans, n);
  ComputeMidspanDeflections(spans, n);

  auto& r = VibrationResults;
  r.GoverningMidspanW = r.MidspanW[1];
  bool failed = false;
  for (int i = kFirstSpan; i <= kLastSpan; ++i) {
    if (r.MidspanW[i] > r.GoverningMidspanW) r.GoverningMidspanW = r.MidspanW[i];
    if (MidspanDeflectionFails(r.MidspanW[i])) failed = true;
  }
  SetVibrationVerdict(!failed, DinVerdictText(failed, r.GoverningMidspanW));
}
