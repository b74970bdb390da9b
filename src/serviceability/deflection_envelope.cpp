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
// Per variant, the right cantilever's free end; zero without the cantilever.
using FreeEndPoints = std::array<EnvelopePoint, 6>;

// w(x) = Σ γ_k·w_k(x) over the cases superposed as the design envelopes do, mm.
EnvelopePoint EnvelopeAt(int e, float x) {
  return SuperposeLoadCases([e, x](int k) { return CaseDeflection(k, e, x, LoadCaseFactor(k)); });
}

// Points at x = 0, d, 2d, ... below the element's length, none at its end;
// returns their number. A beam without total length gives one point.
int WalkElement(int v, int e) {
  const double step = static_cast<double>(StaticSystem.TotalLength) / ServiceabilityResults.StepCount;
  const float length = StaticSystem.Length[e];
  int count = 0;
  float x = 0.0f;
  do {
    const EnvelopePoint point = EnvelopeAt(e, x);
    ServiceabilityResults.DeflectionMax[v].push_back(point.max);
    ServiceabilityResults.DeflectionMin[v].push_back(point.min);
    ++count;
    x = static_cast<float>(x + step);
  } while (x < length && step > 0.0);
  return count;
}

// The walk stops short of every element's right end; on the right
// cantilever that is its free end, where it deflects most, so the element
// extremes take it too. The diagram's lists keep the walk alone.
EnvelopePoint RightCantileverFreeEnd() {
  return EnvelopeAt(kRightCantilever, StaticSystem.Length[kRightCantilever]);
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
void ComputeElementExtremes(const PointCounts& counts, const FreeEndPoints& freeEnds) {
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

// The element extremes need the point counts of the last variant's walk.
void ComputeDeflectionEnvelope() {
  ServiceabilityResults.StepCount = kStepCount;
  DesignFactors.Kdef = 0.0f;
  PointCounts counts{};
  FreeEndPoints freeEnds{};
  for (int v = kFirstDeflectionVariant; v <= kLastDeflectionVariant; ++v) {
    ServiceabilityResults.DeflectionMax[v].clear();
    ServiceabilityResults.DeflectionMin[v].clear();
    LookupKdef();
    SetVariantFactors(v);
    ForEachWalkedElement([&counts, v](int e) { counts[e] = WalkElement(v, e); });
    if (IsElementWalked(kRightCantilever)) freeEnds[v] = RightCantileverFreeEnd();
  }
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
