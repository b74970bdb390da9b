#include "serviceability/deflection_checks.h"

#include "analysis/beam_model.h"
#include "analysis/design_results.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "serviceability/deflection_factors.h"
#include "serviceability/serviceability_results.h"

namespace {

// A span shorter than this is absent (its length is at most the solver's
// stand-in for 0).
constexpr float kShortestCheckedSpan = 1.0f;  // mm

bool IsElementChecked(int e) {
  if (e == kLeftCantilever) return StaticSystem.LeftCantileverOn == 1;
  if (e == kRightCantilever) return StaticSystem.RightCantileverOn == 1;
  return StaticSystem.Length[e] > kShortestCheckedSpan;
}

// w_1 = max(w_v1, w_v2), w_2 = max(w_v3, w_v4), w_3 = w_v5; mm.
void SetCheckValues() {
  auto& r = ServiceabilityResults;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    const auto& X = r.ElementExtremes[e];
    r.ElementCheckW[1][e] = PickMax(X[1], X[2]);
    r.ElementCheckW[2][e] = PickMax(X[3], X[4]);
    r.ElementCheckW[3][e] = X[5];
  }
}

// Strictly larger ratios govern, so on equal ratios the element visited
// first keeps the check.
// η_c = w_c·divisor/l, the deflection over its limit l/divisor.
void FindGoverningElements() {
  auto& r = ServiceabilityResults;
  const VerificationFormat format = DesignOptions.Format;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!IsElementChecked(e)) continue;
    const float length = StaticSystem.Length[e];
    for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c) {
      const LimitDivisors divisors = DeflectionLimitDivisors(c, format);
      const bool cantilever = e == kLeftCantilever || e == kRightCantilever;
      const std::int32_t divisor = cantilever ? divisors.Cantilever : divisors.Span;
      const float w = r.ElementCheckW[c][e];
      const auto ratio = static_cast<float>(static_cast<double>(w) * divisor / length);
      if (ratio > UtilisationSummary.Deflection[c]) {
        UtilisationSummary.Deflection[c] = ratio;
        r.GoverningElementText[c] = TextTables.Message[DeflectionElementPhraseRow(c, e)];
        r.GoverningW[c] = w;
        r.GoverningLength[c] = length;
      }
    }
  }
}

}  // namespace

// MaxCheckW_c = max over e of w_c,e, mm.
void RunDeflectionChecks() {
  auto& r = ServiceabilityResults;
  r.ElementCheckW = {};
  r.MaxCheckW = {};
  const bool coldDesign = DesignOptions.FireDesign != 1;
  if (coldDesign) SetCheckValues();
  for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c) {
    UtilisationSummary.Deflection[c] = 0.0f;
    r.GoverningW[c] = 0.0f;
    r.GoverningLength[c] = 0.0f;
  }
  if (coldDesign) FindGoverningElements();
  for (int c = kFirstDeflectionCheck; c <= kLastDeflectionCheck; ++c)
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      if (r.ElementCheckW[c][e] > r.MaxCheckW[c]) r.MaxCheckW[c] = r.ElementCheckW[c][e];
}
