#include "analysis/sparse_envelope.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

CaseBounds BoundCases(const std::vector<const CaseEffects*>& effects, const CaseEffects& margin) {
  CaseBounds bounds;
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
    double low = (*effects.front())[c];
    double high = low;
    for (const CaseEffects* point : effects) {
      const double value = (*point)[c];
      if (std::isnan(value)) {
        low = high = kNaN;
        break;
      }
      low = std::min(low, value);
      high = std::max(high, value);
    }
    bounds.Low[c] = low - margin[c];
    bounds.High[c] = high + margin[c];
  }
  return bounds;
}

CaseEffects StoredTermFactors(const CombinationFactors& factors) {
  CaseEffects termFactors{};
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c)
    termFactors[c] = static_cast<double>(FactorOfCase(factors, c)) * factors.GammaM / factors.Kmod;
  return termFactors;
}

// Each stored term is rounded once to a 4-byte float, and the seventeen
// additions of a point in 4-byte floats each lose at most half a unit of
// their sum, itself no larger than the sum of the terms' sizes: together
// well under 2^-18 of that sum.
PointBounds SuperposedBounds(const CaseBounds& terms) {
  // NaN in any term poisons the sum, and so does an infinite range.
  double bothLow = 0, bothHigh = 0, upLow = 0, upHigh = 0, downLow = 0, downHigh = 0, size = 0, poison = 0;
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
    const double low = terms.Low[c];
    const double high = terms.High[c];
    poison += high - low;
    size += std::max(std::fabs(low), std::fabs(high));
    const bool both = c <= kSnowCase;
    bothLow += both ? low : 0.0;
    bothHigh += both ? high : 0.0;
    upLow += both ? 0.0 : std::max(0.0, low);
    upHigh += both ? 0.0 : std::max(0.0, high);
    downLow += both ? 0.0 : std::min(0.0, low);
    downHigh += both ? 0.0 : std::min(0.0, high);
  }
  if (std::isnan(poison)) return {kNaN, kNaN, kNaN, kNaN};
  const double margin = size * 0x1p-18;
  return {bothLow + upLow - margin, bothHigh + upHigh + margin, bothLow + downLow - margin,
          bothHigh + downHigh + margin};
}

PointBounds CombinationBounds(const CaseBounds& cases, const CaseEffects& termFactors) {
  CaseBounds terms;
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
    const double a = cases.Low[c] * termFactors[c];
    const double b = cases.High[c] * termFactors[c];
    // A NaN product stays in the range, where it poisons the bounds.
    const bool ordered = !(b < a);
    terms.Low[c] = ordered ? a : b;
    terms.High[c] = ordered ? b : a;
  }
  return SuperposedBounds(terms);
}

// A case effect rounded once to a 4-byte float is off by at most 2^-24 of
// its size, and the double arithmetic before by far less; at the end points
// and at the points between alike: 2^-20 covers both.
CaseEffects RoundingMargins(const CaseEffects& scales) {
  CaseEffects margins;
  for (std::size_t c = 0; c < margins.size(); ++c) margins[c] = scales[c] * 0x1p-20;
  return margins;
}

CombinationTerms::CombinationTerms(const CombinationPlan& plan) : plan_(plan) {
  for (int k = kFirstCombination; k <= kLastCombination; ++k) termFactors_[k] = StoredTermFactors(plan.Factors[k]);
}

// A value rounded to a 4-byte float keeps its order, and so does the
// quotient by a fixed resistance, in the one direction or the other.
bool RatioMayReach(double low, double high, float resistance, float reached) {
  if (resistance == 0.0f || !std::isfinite(resistance)) return true;
  const float a = static_cast<float>(low) / resistance;
  const float b = static_cast<float>(high) / resistance;
  return !(a < reached && b < reached);
}

SparseLayout LayOutBlocks(const WalkPoints& table, const EvaluationRanges& ranges, std::size_t blockPoints) {
  SparseLayout layout;
  std::array<std::size_t, 7> firstBlock{};
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    firstBlock[e] = layout.Blocks.size();
    const std::size_t end = table.ElementEnd[e];
    for (std::size_t first = table.ElementFirst[e]; first < end; first += blockPoints) {
      const std::size_t left = layout.Ends.size();
      layout.Blocks.push_back({first, std::min(first + blockPoints, end) - 1, e, left, left + 1});
      layout.Ends.push_back(first);
      layout.EndElement.push_back(e);
    }
    if (end > table.ElementFirst[e]) {
      layout.Ends.push_back(end - 1);
      layout.EndElement.push_back(e);
    }
  }
  const std::size_t closing = table.Positions.size();
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    const EvaluationRange range = ranges[e];
    for (auto i = static_cast<std::int64_t>(std::max(range.First, 0)); i <= range.Last;) {
      const auto index = static_cast<std::size_t>(i);
      if (index >= table.ElementFirst[e] && index < table.ElementEnd[e]) {
        const std::size_t b = firstBlock[e] + (index - table.ElementFirst[e]) / blockPoints;
        layout.Order[e].push_back({true, b});
        i = static_cast<std::int64_t>(layout.Blocks[b].Last) + 1;
      } else {
        layout.Order[e].push_back({false, index});
        if (index < closing) layout.Foreign.push_back(index);
        ++i;
      }
    }
  }
  return layout;
}

int ElementOfPoint(const WalkPoints& table, std::size_t i) {
  int e = kLeftCantilever;
  while (e < kRightCantilever && !(i >= table.ElementFirst[e] && i < table.ElementEnd[e])) ++e;
  return e;
}
