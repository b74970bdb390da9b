#include "serviceability/unit_load_deflection.h"

#include <array>

#include "analysis/beam_model.h"
#include "analysis/linear_solver.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr double kUnitLoad = 1000.0;  // N: the result in mm is mm/kN
constexpr std::int32_t kScanStep = 5;  // mm
constexpr int kEquations = 4;  // inner supports 1..4
constexpr int kColumns = 5;    // M_1..M_4 and the right-hand side

using UnitLoadSystem = std::array<float, kEquations * kColumns>;

// The support equations factored once for every load position: only the
// right-hand side depends on where the load stands.
struct FactoredSupports {
  UnitLoadSystem matrix;
  int steps;
};

float& At(UnitLoadSystem& matrix, int row, int column) { return matrix[column * kEquations + row]; }

// Three-moment equations of the inner supports r = 1..4 (between spans r
// and r + 1); equation r - 1, column j at j * 4 + r - 1. Rows of absent
// supports stay zero behind the present ones, so the elimination stops
// there with the absent moments left at 0.
FactoredSupports FactorSupportEquations() {
  FactoredSupports supports{};
  const auto& L = StaticSystem.Length;
  const auto& IS = StaticSystem.InnerSupport;
  for (int r = kFirstInnerSupport; r <= kLastInnerSupport; ++r) {
    const double left = L[r];
    const double right = L[r + 1];
    At(supports.matrix, r - 1, r - 1) = static_cast<float>(IS[r] * 2.0 * (left + right));
    if (r > kFirstInnerSupport) At(supports.matrix, r - 1, r - 2) = static_cast<float>(IS[r] * left);
    if (r < kLastInnerSupport) At(supports.matrix, r - 1, r) = static_cast<float>(IS[r + 1] * right);
  }
  supports.steps = FactorLinearSystem(supports.matrix, kColumns);
  return supports;
}

// The right-hand side of the support equations with the load F at a in span k.
void PutLoad(UnitLoadSystem& matrix, int k, double a) {
  const auto& L = StaticSystem.Length;
  const auto& IS = StaticSystem.InnerSupport;
  const double F = kUnitLoad;
  for (int r = kFirstInnerSupport; r <= kLastInnerSupport; ++r) {
    const double left = L[r];
    const double right = L[r + 1];
    double load = 0.0;
    if (k == r) load = -F * a * (left - a) * (left + a) / left;
    if (k == r + 1) load = -F * a * (right - a) * (2.0 * right - a) / right;
    At(matrix, r - 1, kColumns - 1) = static_cast<float>(IS[r] * load);
  }
}

int SpanCountAsInt() {
  int n = 0;
  while (n < kLastSpan && static_cast<float>(n + 1) <= StaticSystem.SpanCount) ++n;
  return n;
}

// w(a) = [(M_l/3 + M_r/6)·L·a − M_l·a²/2 − (M_r − M_l)·a³/(6L) + F·b·L²/6·ξ·(1 − (b/L)² − ξ²)]/EI,
// ξ = a/L, b = L − a; mm. n is the number of spans.
float DeflectionUnderLoad(FactoredSupports supports, int n, int k, std::int32_t a) {
  PutLoad(supports.matrix, k, a);
  SolveFactoredSystem(supports.matrix, kColumns, supports.steps);
  auto moment = [&supports](int support) { return static_cast<double>(At(supports.matrix, support - 1, kColumns - 1)); };
  const double Ml = k == 1 ? 0.0 : moment(k - 1);
  const double Mr = k >= n ? 0.0 : moment(k);

  const double L = StaticSystem.Length[k];
  const double x = a;
  const double b = L - a;
  const double endMoments = (Ml / 3.0 + Mr / 6.0) * L * x - Ml * x * x / 2.0 - (Mr - Ml) * x * x * x / (6.0 * L);
  const double pointLoad = kUnitLoad * b * L * L / 6.0 * (x / L) * (1.0 - (b / L) * (b / L) - (x / L) * (x / L));
  return static_cast<float>((endMoments + pointLoad) / BeamModel.BendingStiffness[k]);
}

}  // namespace

float UnitLoadDeflectionAt(int k, std::int32_t a) {
  return DeflectionUnderLoad(FactorSupportEquations(), SpanCountAsInt(), k, a);
}

// w/F = max over a of w(a) under F = 1 kN, mm/kN.
void ComputeUnitLoadDeflections() {
  auto& L = StaticSystem.Length;
  for (float& length : L)
    if (length == 0.0f) length = kZeroElementLength;

  auto& r = VibrationResults;
  r.LongestSpan = 0;
  for (int k = kFirstSpan; k <= kLastSpan; ++k)
    if (static_cast<double>(L[k]) > r.LongestSpan) r.LongestSpan = platform::NearestInt(L[k]);
  r.UnitLoadW = {};

  const int n = SpanCountAsInt();
  std::array<std::int32_t, 6> roundedLength{};
  for (int k = 1; k <= n; ++k) roundedLength[k] = platform::NearestInt(L[k]);
  // x = 0 is always evaluated; the last position is the largest multiple of
  // the step below the longest span.
  const FactoredSupports supports = FactorSupportEquations();
  std::int32_t x = 0;
  do {
    for (int k = 1; k <= n; ++k) {
      if (x > roundedLength[k]) continue;
      const float w = DeflectionUnderLoad(supports, n, k, x);
      if (w > r.UnitLoadW[k]) r.UnitLoadW[k] = w;
    }
    x += kScanStep;
  } while (x < r.LongestSpan);
}
