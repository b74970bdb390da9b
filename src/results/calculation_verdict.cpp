#include "results/calculation_verdict.h"

#include "analysis/design_results.h"
#include "common/picture_numbers.h"
#include "results/result_panel_state.h"
#include "serviceability/serviceability_results.h"

namespace {

// The button judges without the panel's rounding tolerance. A check passes
// only while its utilisation is at most the limit, so one that is not a
// number fails.
constexpr float kUtilisationLimit = 1.0f;
constexpr int kWorstPassingVibrationVerdict = 1;
// Final deflections beyond these deserve a note even within the norm's limits.
constexpr float kLargeFinalDeflection = 10.0f;  // mm
constexpr float kSmallestPlainRatio = 500.0f;   // l/w
constexpr int kFinalCheck = 3;

}  // namespace

bool WithinUtilisationLimit(float utilisation) { return utilisation <= kUtilisationLimit; }

int CalculateButtonFace() {
  const UtilisationSummaryRecord& u = UtilisationSummary;
  const float utilisations[] = {u.BendingPositive, u.BendingNegative, u.Shear,
                                u.Deflection[1],   u.Deflection[2],   u.Deflection[3]};
  bool passed = VibrationResults.Verdict <= kWorstPassingVibrationVerdict;
  for (float utilisation : utilisations) passed = passed && WithinUtilisationLimit(utilisation);
  return passed ? kCalculateDoneIcon : kCalculateFailedIcon;
}

bool FinalDeflectionIsLarge() {
  if (ResultPanelState.ExceededDeflectionChecks != 0) return false;
  const ServiceabilityResultsRecord& r = ServiceabilityResults;
  const float w = r.GoverningW[kFinalCheck];
  return r.MaxCheckW[kFinalCheck] > kLargeFinalDeflection ||
         (w > 0.0f && r.GoverningLength[kFinalCheck] / w < kSmallestPlainRatio);
}
