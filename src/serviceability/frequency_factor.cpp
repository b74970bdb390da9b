#include "serviceability/frequency_factor.h"

#include <cmath>

#include "analysis/beam_model.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "serviceability/serviceability_results.h"

namespace {

// k_f = FrequencyFactorEndSpan[10 − n], n = rounded tenths of l_neighbour/l.
float EndRule(const VibrationLengths& L, int span, int neighbour) {
  return FrequencyFactorEndSpan[10 - RoundedTenths(L[neighbour] / L[span])];
}

// k_f = FrequencyFactorInnerSpan[10 − n_min][10 − n_max].
float InnerRule(const VibrationLengths& L, int span) {
  const float right = L[span + 1] / L[span];
  const float left = L[span - 1] / L[span];
  const int smaller = RoundedTenths(PickMin(right, left));
  const int larger = RoundedTenths(PickMax(right, left));
  return FrequencyFactorInnerSpan[10 - smaller][10 - larger];
}

// The end rule where span s has one neighbour, the inner rule where it has two.
float FactorOf(const VibrationLengths& L, int s) {
  if (s == 1) return L[2] <= kZeroElementLength ? 1.0f : EndRule(L, 1, 2);
  if (s == kLastSpan) return EndRule(L, kLastSpan, kLastSpan - 1);
  if (L[s + 1] > kZeroElementLength) return InnerRule(L, s);
  if (L[s + 1] == kZeroElementLength) return EndRule(L, s, s - 1);
  return 1.0f;
}

}  // namespace

// n = ⌊10·ratio + 0.5⌋ within 0..10.
int RoundedTenths(float ratio) {
  const float tenths = 10.0f * ratio;
  if (!(tenths > 0.0f)) return 0;
  if (tenths >= 10.0f) return 10;
  return static_cast<int>(std::floor(static_cast<double>(tenths) + 0.5));
}

float FrequencyFactorOfLongestSpan(const VibrationLengths& lengths) {
  float factor = 1.0f;
  for (int s = kFirstSpan; s <= kLastSpan; ++s)
    if (platform::NearestInt(lengths[s]) == VibrationResults.LongestSpan) factor = FactorOf(lengths, s);
  return factor;
}
