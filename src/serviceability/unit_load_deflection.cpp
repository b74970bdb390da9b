#include "serviceability/unit_load_deflection.h"

#include <algorithm>
#include <array>
#include <vector>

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
// Loads solved at once, each in a right-hand-side column of its own: the
// elimination of one is a chain of dependent divisions, and eight side by
// side keep the divider busy.
constexpr int kLoadsAtOnce = 8;

using UnitLoadSystem = std::array<float, kEquations * (kColumns - 1 + kLoadsAtOnce)>;

// The support equations factored once for every load position: only the
// right-hand side depends on where the load stands.
struct FactoredSupports {
  UnitLoadSystem matrix;
  int steps;
};

float& At(UnitLoadSystem& matrix, int row, int column) { return matrix[column * kEquations + row]; }
float At(const UnitLoadSystem& matrix, int row, int column) { return matrix[column * kEquations + row]; }

// Three-moment equations of the inner supports r = 1..4 (between spans r
// and r + 1); equation r - 1, column j at j * 4 + r - 1. Rows of absent
// supports stay zero behind the present ones, so the elimination stops
// there with the absent moments left at 0.
FactoredSupports FactorSupportEquations(const VibrationLengths& L) {
  FactoredSupports supports{};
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

// A load position: span k (1..5), a mm from its left support.
struct LoadPoint {
  int k = 1;
  std::int32_t a = 0;
};

// Right-hand side `side` (0 .. kLoadsAtOnce - 1) of the support equations
// with the load F at a in span k.
void PutLoad(UnitLoadSystem& matrix, const VibrationLengths& L, int side, int k, double a) {
  const auto& IS = StaticSystem.InnerSupport;
  const double F = kUnitLoad;
  for (int r = kFirstInnerSupport; r <= kLastInnerSupport; ++r) {
    const double left = L[r];
    const double right = L[r + 1];
    double load = 0.0;
    if (k == r) load = -F * a * (left - a) * (left + a) / left;
    if (k == r + 1) load = -F * a * (right - a) * (2.0 * right - a) / right;
    At(matrix, r - 1, kColumns - 1 + side) = static_cast<float>(IS[r] * load);
  }
}

int SpanCountAsInt() {
  int n = 0;
  while (n < kLastSpan && static_cast<float>(n + 1) <= StaticSystem.SpanCount) ++n;
  return n;
}

// w(a) = [(M_l/3 + M_r/6)·L·a − M_l·a²/2 − (M_r − M_l)·a³/(6L) + F·b·L²/6·ξ·(1 − (b/L)² − ξ²)]/EI,
// ξ = a/L, b = L − a; mm. n is the number of spans; side is the column of
// the solved support moments.
float DeflectionFromMoments(const UnitLoadSystem& matrix, const VibrationLengths& lengths, int side, int n,
                            LoadPoint load) {
  const int k = load.k;
  auto moment = [&matrix, side](int support) { return static_cast<double>(At(matrix, support - 1, kColumns - 1 + side)); };
  const double Ml = k == 1 ? 0.0 : moment(k - 1);
  const double Mr = k >= n ? 0.0 : moment(k);

  const double L = lengths[k];
  const double x = load.a;
  const double b = L - load.a;
  const double endMoments = (Ml / 3.0 + Mr / 6.0) * L * x - Ml * x * x / 2.0 - (Mr - Ml) * x * x * x / (6.0 * L);
  const double pointLoad = kUnitLoad * b * L * L / 6.0 * (x / L) * (1.0 - (b / L) * (b / L) - (x / L) * (x / L));
  return static_cast<float>((endMoments + pointLoad) / BeamModel.BendingStiffness[k]);
}

// The deflections under kLoadsAtOnce loads, each alone on the beam.
std::array<float, kLoadsAtOnce> DeflectionsUnderLoads(FactoredSupports supports, const VibrationLengths& lengths,
                                                     int n, const std::array<LoadPoint, kLoadsAtOnce>& loads) {
  for (int side = 0; side < kLoadsAtOnce; ++side)
    PutLoad(supports.matrix, lengths, side, loads[side].k, loads[side].a);
  SolveFactoredSystem(supports.matrix, kColumns, supports.steps, kLoadsAtOnce);
  std::array<float, kLoadsAtOnce> w;
  for (int side = 0; side < kLoadsAtOnce; ++side)
    w[side] = DeflectionFromMoments(supports.matrix, lengths, side, n, loads[side]);
  return w;
}

}  // namespace

VibrationLengths VibrationLengthsOfStaticSystem() { return LengthsWithAbsentElementsTiny(); }

float UnitLoadDeflectionAt(const VibrationLengths& lengths, int k, std::int32_t a) {
  const LoadPoint load{k, a};
  std::array<LoadPoint, kLoadsAtOnce> loads;
  loads.fill(load);
  return DeflectionsUnderLoads(FactorSupportEquations(lengths), lengths, SpanCountAsInt(), loads)[0];
}

// w/F = max over a of w(a) under F = 1 kN, mm/kN.
void ComputeUnitLoadDeflections(const VibrationLengths& L) {
  auto& r = VibrationResults;
  r.LongestSpan = 0;
  for (int k = kFirstSpan; k <= kLastSpan; ++k)
    if (static_cast<double>(L[k]) > r.LongestSpan) r.LongestSpan = platform::NearestInt(L[k]);
  r.UnitLoadW = {};

  const int n = SpanCountAsInt();
  std::array<std::int32_t, 6> roundedLength{};
  for (int k = 1; k <= n; ++k) roundedLength[k] = platform::NearestInt(L[k]);
  // x = 0 is always evaluated; the last position is the largest multiple of
  // the step below the longest span. The positions are solved kLoadsAtOnce
  // at a time and each span's largest value is sought in scan order.
  std::vector<LoadPoint> loads;
  std::int32_t x = 0;
  do {
    for (int k = 1; k <= n; ++k)
      if (x <= roundedLength[k]) loads.push_back({k, x});
    x += kScanStep;
  } while (x < r.LongestSpan);
  // The last group is filled up with its last position again, which
  // changes no largest value.
  while (loads.size() % kLoadsAtOnce != 0) loads.push_back(loads.back());
  const FactoredSupports supports = FactorSupportEquations(L);
  for (std::size_t i = 0; i < loads.size(); i += kLoadsAtOnce) {
    std::array<LoadPoint, kLoadsAtOnce> group;
    std::copy_n(loads.begin() + static_cast<std::ptrdiff_t>(i), kLoadsAtOnce, group.begin());
    const std::array<float, kLoadsAtOnce> w = DeflectionsUnderLoads(supports, L, n, group);
    for (int side = 0; side < kLoadsAtOnce; ++side)
      if (w[side] > r.UnitLoadW[group[side].k]) r.UnitLoadW[group[side].k] = w[side];
  }
}
