#include "serviceability/vibration_en.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/beam_model.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "serviceability/frequency_factor.h"
#include "serviceability/serviceability_results.h"
#include "serviceability/unit_load_deflection.h"
#include "serviceability/vibration_verdict.h"

namespace {

// The constants this check puts into the velocity formula: the floor width
// is one 625 mm strip whatever the element's width, the ratio of the
// stiffnesses along and across the span is 200, the damping ratio 0,01.
constexpr double kFloorWidth = 625.0;  // mm
constexpr double kStiffnessRatio = 200.0;
constexpr double kDampingRatio = 0.01;

// The mass per metre of span k's strip, kg/m: its permanent line loads
// (fill, self weight and dead load, kN/m) with g taken as 10 m/s².
// m = (g_fill + g_self + g_dead)·100, kg/m.
float StripMass(int k) {
  return static_cast<float>((static_cast<double>(LoadInput.FillLoad) + CurrentElement.SelfWeightLine +
                             LoadInput.DeadLoad[k]) * 100.0);
}

// Natural frequency of span k as a simply supported span, raised by the
// frequency factor: L in m, EI in N·m², m in kg/m. A strip whose permanent
// loads add up to 0 or less has no mass to vibrate and so no frequency: not
// a number, also where the root would give an infinite one.
// f = k_f·π/(2·L²)·√(EI/m), Hz.
float FrequencyOf(int k, float length, float factor, float mass) {
  if (!(mass > 0.0f)) return std::numeric_limits<float>::quiet_NaN();
  const double pi = std::acos(-1.0);
  const double L = length / 1000.0;
  const double EI = BeamModel.BendingStiffness[k] / 1e6;
  return static_cast<float>(factor * pi / (2.0 * L * L) * std::sqrt(EI / mass));
}

// A limit beyond the float range is stored as the largest float: it is met
// by any velocity either way.
float StoredLimit(double limit) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  return static_cast<float>(std::min(limit, kLargest));
}

// The velocity response to a unit impulse for frequency f (Hz), span L (mm),
// mass m (kg/m) and limit b. The mass term is the strip's line mass times
// the floor width times the span.
// n40 = (((40/f)² − 1)·(B/L)⁴·200)^¼, v = 4·(0.4 + 0.6·n40)/(m·B·L + 200) with B, L in m,
// v_lim = b^(f·ζ − 1); m/(N·s²).
VelocityResponse ImpulseResponse(double f, double L, double m, double b) {
  VelocityResponse response;
  double modes = 0.0;
  if (!(f > 40.0)) {
    const double widthOverSpan = kFloorWidth / L;
    modes = std::pow(((40.0 / f) * (40.0 / f) - 1.0) * std::pow(widthOverSpan, 4) * kStiffnessRatio, 0.25);
  }
  const double massTerm = m * (kFloorWidth / 1000.0) * L / 1000.0;
  response.ModesTo40Hz = static_cast<float>(modes);
  response.Velocity = static_cast<float>(4.0 * (0.4 + 0.6 * modes) / (massTerm + 200.0));
  response.Limit = StoredLimit(std::pow(b, f * kDampingRatio - 1.0));
  return response;
}

// The first span whose permanent loads leave no mass (m <= 0 or not a
// number), 0 when every span has mass. Found by the mass, not by a frequency
// that is not a number, so that no other loss of the frequency is named a
// mass fault.
int FirstSpanWithoutMass() {
  for (int k = kFirstSpan; k <= kLastSpan; ++k)
    if (!(VibrationResults.Mass[k] > 0.0f)) return k;
  return 0;
}

// The lowest frequency of the spans; not a number when any span has none, so
// that such a floor can never pass on the frequencies of its other spans.
// Only a missing mass loses a frequency: a section reaches the calculation
// only with EI > 0 (a timber modulus, layers thicker than 0 and some net
// width, or the editor refuses it), and EI = 0 would give f = 0 Hz, which
// fails as too low. Should a frequency still be lost otherwise, the check
// fails as not possible without naming a mass.
// f_min = min f_k, Hz.
float LowestFrequency() {
  const auto& f = VibrationResults.Frequency;
  if (std::any_of(f.begin() + kFirstSpan, f.begin() + kLastSpan + 1, [](float fk) { return std::isnan(fk); }))
    return std::numeric_limits<float>::quiet_NaN();
  float lowest = f[1];
  for (int k = kFirstSpan + 1; k <= kLastSpan; ++k) lowest = PickMin(lowest, f[k]);
  return lowest;
}

// The governing span is the last one with the lowest frequency; 0 when no
// frequency equals the lowest (it is not a number).
int GoverningSpanIndex(float minFrequency) {
  int governing = 0;
  for (int k = kFirstSpan; k <= kLastSpan; ++k)
    if (VibrationResults.Frequency[k] == minFrequency) governing = k;
  return governing;
}

}  // namespace

// b = 150, 180 − 60a, 160 − 40a, 110 − 15a, 50 by a (mm/kN).
float BLimitOf(float a) {
  if (a < 0.5f) return 150.0f;
  if (a < 1.0f) return static_cast<float>(180.0 - 60.0 * a);
  if (a < 2.0f) return static_cast<float>(160.0 - 40.0 * a);
  if (a <= 4.0f) return static_cast<float>(110.0 - 15.0 * a);
  return 50.0f;
}

// The unit-load deflections first: the limits b need them. Absent elements
// take their tiny length in the check's own copy of the lengths.
void CheckVibrationEn() {
  const VibrationLengths L = VibrationLengthsOfStaticSystem();
  ComputeUnitLoadDeflections(L);
  auto& r = VibrationResults;
  for (int k = kFirstSpan; k <= kLastSpan; ++k) {
    r.BLimit[k] = BLimitOf(r.UnitLoadW[k]);
    r.Mass[k] = StripMass(k);
  }
  r.FrequencyFactor = FrequencyFactorOfLongestSpan(L);
  for (int k = kFirstSpan; k <= kLastSpan; ++k) {
    r.Frequency[k] = FrequencyOf(k, L[k], r.FrequencyFactor, r.Mass[k]);
    r.SpanVelocity[k] = ImpulseResponse(r.Frequency[k], L[k], r.Mass[k], r.BLimit[k]);
  }

  r.FirstSpanWithoutMass = FirstSpanWithoutMass();
  r.MinFrequency = LowestFrequency();
  // The verdict uses the values recomputed from the lowest frequency and the
  // governing span's whole numbers, not the span's own. Without a governing
  // span both stay 0 and the frequency alone decides.
  const int g = GoverningSpanIndex(r.MinFrequency);
  r.GoverningSpan = {};
  r.GoverningVelocity = {};
  if (g > 0) {
    r.GoverningSpan = {platform::NearestInt(L[g]), platform::NearestInt(r.Mass[g]),
                       platform::NearestInt(r.BLimit[g])};
    r.GoverningVelocity =
        ImpulseResponse(r.MinFrequency, r.GoverningSpan.Length, r.GoverningSpan.Mass, r.GoverningSpan.BLimit);
  }

  // The stiffness criterion w/F <= a enters through UnitLoadCheck, which
  // this check does not evaluate.
  const EnVerdictRow row = DecideEnVerdict(r.MinFrequency, r.GoverningVelocity.Velocity,
                                           r.GoverningVelocity.Limit, r.UnitLoadCheck);
  SetVibrationVerdict(row == EnVerdictRow::Met, EnVerdictText(row, r.MinFrequency, r.FirstSpanWithoutMass));
}
