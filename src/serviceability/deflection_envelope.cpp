#include "serviceability/deflection_envelope.h"

#include <array>

#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "input/design_input.h"
#include "serviceability/deflection_checks.h"
#include "serviceability/deflection_factors.h"
#include "serviceability/deflection_lines.h"
#include "serviceability/serviceability_results.h"

namespace {

constexpr std::int32_t kStepCount = 2000;

using PointCounts = std::array<int, 7>;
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

// w(x) = Σ γ_k·w_k(x) of every variant at x, mm. The case curves do not
// depend on the variant, so each point forms them once for all five
// variants; walking the variants together needs no table of case effects,
// which the design walks keep because they run one combination at a time.
VariantPoints EnvelopeAt(const VariantLines& lines, float x) {
  const CaseEffects curves = CaseCurvesAt(lines.Lines, x);
  VariantPoints points{};
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v)
    points[v] = DeflectionPoint(lines.Lines, lines.Multipliers[v], curves, x);
  return points;
}

// Points at x = 0, d, 2d, ... below the element's length, none at its end,
// in every variant's lists; returns their number. A beam without total
// length gives one point.
int WalkElement(int e, const VariantCaseFactors& factors) {
  auto& r = ServiceabilityResults;
  const VariantLines lines = VariantLinesOf(e, factors);
  const double step = static_cast<double>(StaticSystem.TotalLength) / r.StepCount;
  const float length = StaticSystem.Length[e];
  int count = 0;
  float x = 0.0f;
  do {
    const VariantPoints points = EnvelopeAt(lines, x);
    for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
      r.DeflectionMax[v].push_back(points[v].max);
      r.DeflectionMin[v].push_back(points[v].min);
    }
    ++count;
    x = static_cast<float>(x + step);
  } while (x < length && step > 0.0);
  return count;
}

// The walk stops short of every element's right end; on the right
// cantilever that is its free end, where it deflects most, so the element
// extremes take it too. The diagram's lists keep the walk alone.
VariantPoints RightCantileverFreeEnd(const VariantCaseFactors& factors) {
  return EnvelopeAt(VariantLinesOf(kRightCantilever, factors), StaticSystem.Length[kRightCantilever]);
}

// max(largest, W+, −W−), mm.
float LargerMagnitude(float largest, const EnvelopePoint& point) {
  if (point.max > largest) largest = point.max;
  if (-point.min > largest) largest = -point.min;
  return largest;
}

// Largest W+ and smallest W− per variant, mm; scale 150/max, pixels per mm.
void ComputeVariantExtremes() {
  auto& r = ServiceabilityResults;
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    EnvelopeExtremes extremes;
    for (float value : r.DeflectionMax[v])
      if (value > extremes.Max) extremes.Max = value;
    for (float value : r.DeflectionMin[v])
      if (value < extremes.Min) extremes.Min = value;
    r.VariantExtremes[v] = extremes;
    r.DiagramScale[v] = DiagramScale(extremes);
  }
}

// The points of element e follow those of the elements before it.
// max(W+, −W−) over the element's points and, on the right cantilever, its
// free end, mm.
void ComputeElementExtremes(const PointCounts& counts, const VariantPoints& freeEnds) {
  auto& r = ServiceabilityResults;
  r.ElementExtremes = {};
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    std::size_t first = 0;
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      float largest = 0.0f;
      for (std::size_t i = first; i < first + counts[e]; ++i)
        largest = LargerMagnitude(largest, {r.DeflectionMax[v][i], r.DeflectionMin[v][i]});
      if (e == kRightCantilever) largest = LargerMagnitude(largest, freeEnds[v]);
      r.ElementExtremes[e][v] = largest;
      first += counts[e];
    }
  }
}

}  // namespace

// One walk fills the lists of all five variants.
void ComputeDeflectionEnvelope() {
  ServiceabilityResults.StepCount = kStepCount;
  DesignFactors.Kdef = 0.0f;
  LookupKdef();
  const VariantCaseFactors factors = CaseFactorsOfVariants();
  ClearDeflectionEnvelope();
  PointCounts counts{};
  ForEachWalkedElement([&counts, &factors](int e) { counts[e] = WalkElement(e, factors); });
  // Zero without the cantilever.
  VariantPoints freeEnds{};
  if (IsElementWalked(kRightCantilever)) freeEnds = RightCantileverFreeEnd(factors);
  ComputeVariantExtremes();
  ComputeElementExtremes(counts, freeEnds);
  RunDeflectionChecks();
}

// Only the diagram reads the lists.
void ClearDeflectionEnvelope() {
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    ServiceabilityResults.DeflectionMax[v].clear();
    ServiceabilityResults.DeflectionMin[v].clear();
  }
}
