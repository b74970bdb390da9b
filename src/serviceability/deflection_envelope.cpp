#include "serviceability/deflection_envelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/sparse_envelope.h"
#include "input/design_input.h"
#include "serviceability/deflection_checks.h"
#include "serviceability/deflection_factors.h"
#include "serviceability/deflection_lines.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr std::int32_t kStepCount = 2000;

// One point of every variant, [1..5].
using VariantPoints = std::array<EnvelopePoint, 6>;

// γ_k of every variant, [v][k].
using VariantCaseFactors = std::array<std::array<float, 18>, 6>;

// Sets each variant's factors as the design walks read theirs, so
// LoadCaseFactor tells which factor acts on which case; variant 5's stay.
VariantCaseFactors CaseFactorsOfVariants() {
  VariantCaseFactors factors{};
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    SetVariantFactors(v);
    for (int k = kFirstLoadCase; k <= kLastLoadCase; ++k) factors[v][k] = LoadCaseFactor(k);
  }
  return factors;
}

// One element's deflection lines with the multipliers of every variant.
struct VariantLines {
  ElementLines Lines;
  std::array<CaseMultipliers, 6> Multipliers;  // [1..5]
};

VariantLines VariantLinesOf(int e, const VariantCaseFactors& factors) {
  VariantLines lines{ElementLinesOf(e), {}};
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
    lines.Multipliers[v] = CaseMultipliersOf(lines.Lines, factors[v]);
  return lines;
}

// w(x) = Σ γ_k·w_k(x) of every variant at x, mm, from the case curves at
// x. The curves do not depend on the variant, so each point forms them
// once for all five variants.
VariantPoints EnvelopeAt(const VariantLines& lines, const CaseEffects& curves, float x) {
  VariantPoints points{};
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
    points[v] = DeflectionPoint(lines.Lines, lines.Multipliers[v], curves, x);
  return points;
}

VariantPoints EnvelopeAt(const VariantLines& lines, float x) {
  return EnvelopeAt(lines, CaseCurvesAt(lines.Lines, x), x);
}

// Points at x = 0, d, 2d, ... below the element's length, none at its end.
// A beam without total length gives one point.
void WalkElement(WalkPoints& points, int e) {
  const double step = static_cast<double>(StaticSystem.TotalLength) / ServiceabilityResults.StepCount;
  const float length = StaticSystem.Length[e];
  points.ElementFirst[e] = points.Positions.size();
  float x = 0.0f;
  do {
    points.Positions.push_back(x);
    x = static_cast<float>(x + step);
  } while (x < length && step > 0.0);
  points.ElementEnd[e] = points.Positions.size();
}

// The walk stops short of every element's right end; on the right
// cantilever that is its free end, where it deflects most.
VariantPoints RightCantileverFreeEnd(const VariantCaseFactors& factors) {
  return EnvelopeAt(VariantLinesOf(kRightCantilever, factors), StaticSystem.Length[kRightCantilever]);
}

// max(largest, W+, −W−), mm.
float LargerMagnitude(float largest, const EnvelopePoint& point) {
  if (point.max > largest) largest = point.max;
  if (-point.min > largest) largest = -point.min;
  return largest;
}

// Largest W+ and smallest W− per variant, and max(W+, −W−) per element and
// variant, over the points taken so far.
void ResetExtremes() {
  ServiceabilityResults.VariantExtremes = {};
  ServiceabilityResults.ElementExtremes = {};
}

void TakePoint(int v, int e, float max, float min) {
  auto& r = ServiceabilityResults;
  EnvelopeExtremes& extremes = r.VariantExtremes[v];
  if (max > extremes.Max) extremes.Max = max;
  if (min < extremes.Min) extremes.Min = min;
  r.ElementExtremes[e][v] = LargerMagnitude(r.ElementExtremes[e][v], {max, min});
}

// A bound of |EI·w''| of case c along the element: the moment of a span
// under its end moments and its loads, or of a cantilever under its own.
double CurvatureBound(const ElementLines& lines, int c) {
  const double l = lines.Length;
  const bool cantilever = lines.Element == kLeftCantilever || lines.Element == kRightCantilever;
  const double lineLoad = cantilever ? lines.Cantilever[c].LineLoad : lines.Span[c].LineLoad;
  const double force = cantilever ? lines.Cantilever[c].F : lines.Span[c].F;
  const double position = cantilever ? lines.Cantilever[c].A : lines.Span[c].A;
  double bound = 12.0 * std::fabs(lineLoad) / (l * l) + 3.0 * std::fabs(force) * (l + std::fabs(position));
  if (!cantilever) bound += std::fabs(lines.Span[c].LeftMoment) + std::fabs(lines.Span[c].MomentRise);
  return bound;
}

// The walk as the sparse evaluation reads it. A case curve has no corner
// within an element (a point load leaves its curvature continuous), so
// between two points h apart it lies within K·h²/8 of the line through
// them, K bounding its curvature; its terms are no larger than a few K·l²,
// so 2^-37·K·l² covers their rounding in double.
class DeflectionWalk {
 public:
  static constexpr std::size_t BlockPoints = 16;

  explicit DeflectionWalk(const VariantCaseFactors& factors) {
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      if (!IsElementWalked(e)) continue;
      lines_[e] = VariantLinesOf(e, factors);
      for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) curvature_[e][c] = CurvatureBound(lines_[e].Lines, c);
    }
  }

  CaseEffects EffectsAt(int e, float x) const { return CaseCurvesAt(lines_[e].Lines, x); }

  void Superpose(std::span<const int> elements, std::span<const float> positions, std::span<const CaseEffects> curves,
                 CombinedPoints* points) const {
    for (std::size_t i = 0; i < curves.size(); ++i) {
      const VariantPoints variants = EnvelopeAt(lines_[elements[i]], curves[i], positions[i]);
      std::copy(variants.begin(), variants.end(), points[i].begin());
    }
  }

  std::vector<float> TurningPoints(int) const { return {}; }

  CaseEffects CaseMargins(int e, float from, float to) const {
    const double h = static_cast<double>(to) - from;
    const double l = lines_[e].Lines.Length;
    CaseEffects margins{};
    for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c)
      margins[c] = curvature_[e][c] * (h * h / 8.0 + l * l * 0x1p-37);
    return margins;
  }

  // w = γ/EI·C on a span, −γ·φ·u + γ/EI·C on a cantilever, u running
  // linearly between the block's ends.
  PointBounds Bounds(int v, int e, const CaseBounds& curves, float from, float to) const {
    const ElementLines& lines = lines_[e].Lines;
    const CaseMultipliers& m = lines_[e].Multipliers[v];
    const bool cantilever = e == kLeftCantilever || e == kRightCantilever;
    const double uFrom = e == kLeftCantilever ? lines.Length - from : from;
    const double uTo = e == kLeftCantilever ? lines.Length - to : to;
    CaseBounds terms;
    for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
      const auto [low, high] = Product(m.OverEI[c], curves.Low[c], curves.High[c]);
      terms.Low[c] = low;
      terms.High[c] = high;
      if (cantilever) {
        const auto [turnLow, turnHigh] = Product(m.Turn[c], uFrom, uTo);
        // The two parts may cancel: their rounding in double goes by their
        // own sizes.
        const double rounding = (std::max(std::fabs(low), std::fabs(high)) +
                                 std::max(std::fabs(turnLow), std::fabs(turnHigh))) *
                                0x1p-40;
        terms.Low[c] += turnLow - rounding;
        terms.High[c] += turnHigh + rounding;
      }
    }
    return SuperposedBounds(terms);
  }

  void ResetResults() const { ResetExtremes(); }
  void EvaluatePoint(int v, int e, float max, float min) const { TakePoint(v, e, max, min); }

  // Each extreme is raised only by a value beyond it.
  bool MayDecide(int v, int e, const PointBounds& b) const {
    const auto& r = ServiceabilityResults;
    const float element = r.ElementExtremes[e][v];
    return !(b.MaxHigh < r.VariantExtremes[v].Max) || !(b.MinLow > r.VariantExtremes[v].Min) ||
           !(b.MaxHigh < element) || !(-b.MinLow < element);
  }

 private:
  // The range of factor·[a, b], NaN kept.
  static std::pair<double, double> Product(double factor, double a, double b) {
    const double p = factor * a;
    const double q = factor * b;
    return !(q < p) ? std::pair{p, q} : std::pair{q, p};
  }

  std::array<VariantLines, 7> lines_{};
  std::array<CaseEffects, 7> curvature_{};
};

// Every element's range holds its own points.
EvaluationRanges RangesOf(const WalkPoints& points) {
  EvaluationRanges ranges;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    ranges[e] = {static_cast<std::int32_t>(points.ElementFirst[e]), static_cast<std::int32_t>(points.ElementEnd[e]) - 1};
  return ranges;
}

// Each variant's points in its lists, and the extremes over them.
void FillLists(const WalkPoints& points, const VariantCaseFactors& factors) {
  auto& r = ServiceabilityResults;
  ResetExtremes();
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (points.ElementEnd[e] == points.ElementFirst[e]) continue;
    const VariantLines lines = VariantLinesOf(e, factors);
    for (std::size_t i = points.ElementFirst[e]; i < points.ElementEnd[e]; ++i) {
      const VariantPoints variants = EnvelopeAt(lines, points.Positions[i]);
      for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
        r.DeflectionMax[v].push_back(variants[v].max);
        r.DeflectionMin[v].push_back(variants[v].min);
        TakePoint(v, e, variants[v].max, variants[v].min);
      }
    }
  }
}

}  // namespace

// One walk serves all five variants.
void ComputeDeflectionEnvelope(EnvelopeLists lists) {
  auto& r = ServiceabilityResults;
  r.StepCount = kStepCount;
  DesignFactors.Kdef = 0.0f;
  LookupKdef();
  const VariantCaseFactors factors = CaseFactorsOfVariants();
  ClearDeflectionEnvelope();
  WalkPoints points;
  points.Positions.reserve(kStepCount + kRightCantilever + 1);
  ForEachWalkedElement([&points](int e) { WalkElement(points, e); });
  if (lists == EnvelopeLists::Kept) {
    FillLists(points, factors);
  } else {
    DeflectionWalk walk(factors);
    EvaluateSparsely(points, RangesOf(points), walk);
  }
  // The free end closes the lists and enters every extreme, so that the
  // checks, the diagram's extremes and its scale take the same value.
  if (IsElementWalked(kRightCantilever)) {
    const VariantPoints freeEnd = RightCantileverFreeEnd(factors);
    for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
      TakePoint(v, kRightCantilever, freeEnd[v].max, freeEnd[v].min);
      if (lists == EnvelopeLists::Kept) {
        r.DeflectionMax[v].push_back(freeEnd[v].max);
        r.DeflectionMin[v].push_back(freeEnd[v].min);
      }
    }
  }
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
    r.DiagramScale[v] = DiagramScale(r.VariantExtremes[v]);
  RunDeflectionChecks();
}

// Only the diagram reads the lists.
void ClearDeflectionEnvelope() {
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    ServiceabilityResults.DeflectionMax[v].clear();
    ServiceabilityResults.DeflectionMin[v].clear();
  }
}
