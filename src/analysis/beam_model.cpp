#include "analysis/beam_model.h"

#include <algorithm>

#include "input/design_input.h"
#include "platform/text.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/section_analysis.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"

namespace {

constexpr SectionAnalysis kCrossSectionAnalysis{RunColumnAnalysis, FlipCrossSection};
SectionAnalysis BoundAnalysis = kCrossSectionAnalysis;

constexpr std::int32_t kShortestPresentLength = 100;  // mm

// Int(factor × length / 100) × 100, formed in double before truncating.
std::int32_t WholeHundreds(double factor, float length) {
  return static_cast<std::int32_t>(factor * length / 100.0) * 100;
}

// The analysis of `column` at its design length (mm, taken in m), with the
// section turned back if the analysis had to turn it over; false, and no
// analysis, when the length marks the element absent (below 0.1 m).
bool AnalyseColumn(int column, std::int32_t designLength) {
  const float effectiveLength = static_cast<float>(designLength / 1000.0);
  if (effectiveLength < 0.1f) {
    SetSpanColumnAndLength(column, effectiveLength);
    return false;
  }
  BoundAnalysis.Analyse(column, effectiveLength);
  TurnSectionBack(BoundAnalysis.Flip);
  return true;
}

// An acoustic board as layer 1 takes the stiffness of the second pass.
float AnalysedStiffness() {
  return CrossSectionProperties.Layer1Material == kAcousticBoardItem ? CrossSectionProperties.SecondPassStiffness
                                                                     : CrossSectionProperties.EffectiveStiffness;
}

// l_d = ⌊f·l/100⌋·100 with f = 2 on cantilevers, 0.8 on spans (1.0 on a single
// span), f = 1 for the truncated spans; mm.
void ComputeLengths() {
  BeamModel.EffectiveLengthFactor = StaticSystem.SpanCount == 1.0f ? 1.0f : 0.8f;
  const auto& L = StaticSystem.Length;
  BeamModel.DesignLength[0] = WholeHundreds(2.0, L[0]);
  BeamModel.DesignLength[6] = WholeHundreds(2.0, L[6]);
  BeamModel.DesignLength[1] = WholeHundreds(BeamModel.EffectiveLengthFactor, L[1]);
  for (int k = kFirstSpan + 1; k <= kLastSpan; ++k) BeamModel.DesignLength[k] = WholeHundreds(0.8, L[k]);
  for (int k = kFirstSpan; k <= kLastSpan; ++k) BeamModel.TruncatedSpanLength[k] = WholeHundreds(1.0, L[k]);

  BeamModel.ReportLengthActual = {};
  BeamModel.ReportLengthDesign = {};
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    BeamModel.ReportLengthActual[e] = platform::NearestInt(L[e]);
    BeamModel.ReportLengthDesign[e] = BeamModel.DesignLength[e];
  }
  for (int k = kFirstSpan; k <= kLastSpan; ++k) {
    BeamModel.ReportLengthActual[6 + k] = BeamModel.TruncatedSpanLength[k];
    BeamModel.ReportLengthDesign[6 + k] = BeamModel.TruncatedSpanLength[k];
  }
}

// Per element at l_d: EI (N·mm²), M_R = M_R[kNm]·10⁶ (N·mm), V_R = V_R[kN]·10³ (N).
void AnalyseElements() {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!AnalyseColumn(e, BeamModel.DesignLength[e])) {
      BeamModel.BendingStiffness[e] = kAbsentStiffness;
      BeamModel.MomentResistancePos[e] = kAbsentMomentResistance;
      BeamModel.MomentResistanceNeg[e] = -kAbsentMomentResistance;
      BeamModel.ShearResistance[e] = kAbsentShearResistance;
      continue;
    }
    BeamModel.BendingStiffness[e] = AnalysedStiffness();
    // kNm to N·mm and kN to N.
    BeamModel.MomentResistancePos[e] = static_cast<float>(CrossSectionProperties.PositiveMomentResistance * 1e6);
    BeamModel.MomentResistanceNeg[e] = static_cast<float>(CrossSectionProperties.NegativeMomentResistance * 1e6);
    BeamModel.ShearResistance[e] = static_cast<float>(CrossSectionProperties.ShearResistance * 1e3);
  }
}

// Per span: EI at its truncated length, N·mm².
void AnalyseTruncatedSpans() {
  for (int k = kFirstSpan; k <= kLastSpan; ++k) {
    if (!AnalyseColumn(k + 6, BeamModel.TruncatedSpanLength[k])) {
      BeamModel.SpanBendingStiffness[k] = kAbsentStiffness;
      continue;
    }
    BeamModel.SpanBendingStiffness[k] = AnalysedStiffness();
  }
}

// The weaker value of the two elements at a support. An absent element
// carries only its neutral value and does not take part, so that the report
// shows the present element's own resistance; with both absent the neutral
// value stays.
float SupportValue(const std::array<float, 7>& values, int left, int right, float (*pick)(float, float)) {
  const bool leftPresent = BeamModel.DesignLength[left] >= kShortestPresentLength;
  const bool rightPresent = BeamModel.DesignLength[right] >= kShortestPresentLength;
  if (leftPresent && !rightPresent) return values[left];
  if (rightPresent && !leftPresent) return values[right];
  return pick(values[left], values[right]);
}

// Entries beyond the current span count keep the values of an earlier
// calculation; the report reads only supports 0..n.
void ComputeReportResistances() {
  const int n = std::clamp(static_cast<int>(StaticSystem.SpanCount), kFirstSpan, kLastSpan);
  for (int s = 0; s <= n; ++s) {
    const int left = s;
    const int right = s == n ? kRightCantilever : s + 1;
    auto& rr = BeamModel.ReportResistance;
    rr[3 * s] = platform::NearestInt(SupportValue(BeamModel.MomentResistancePos, left, right, PickMin));
    rr[3 * s + 1] = platform::NearestInt(SupportValue(BeamModel.MomentResistanceNeg, left, right, PickMax));
    rr[3 * s + 2] = platform::NearestInt(SupportValue(BeamModel.ShearResistance, left, right, PickMin));
  }
}

}  // namespace

void SetSectionAnalysis(SectionAnalysis analysis) {
  BoundAnalysis = analysis.Analyse && analysis.Flip ? analysis : kCrossSectionAnalysis;
}

float PickMax(float a, float b) { return a >= b ? a : b; }

float PickMin(float a, float b) { return a < b ? a : b; }

// The lengths come first: every analysis runs at them.
void ComputeSpanSections() {
  ClearGammaMethodStatus();
  ComputeLengths();
  AnalyseElements();
  AnalyseTruncatedSpans();
  ComputeReportResistances();
}
