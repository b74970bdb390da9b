#include "analysis/moment_envelope.h"

#include <array>

#include "analysis/beam_model.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "analysis/load_case_results.h"
#include "input/design_input.h"

namespace {

constexpr int kStepCount = 6000;

// [1..17], N·mm, each rounded to a 4-byte float as it is formed.
using CaseMoments = CaseEffects;

// Moment of a simple span under a line load w.
// M(x) = w·(L·x − x²)/2, N·mm.
double Parabola(double w, double L, double x) { return 0.5 * w * (L * x - x * x); }

// Moment of a simple span under a force F at a from its left support.
// M(x) = F·(1 − a/L)·x − F·(x − a)·[x > a], N·mm.
double PointTerm(double F, double a, double L, double x) {
  double moment = F * (1.0 - a / L) * x;
  if (x > a) moment -= F * (x - a);
  return moment;
}

// The support moments of span j in every case, [1..17], N·mm: the line
// between them is the same at every point of the span, so a walk reads
// them once per span.
struct SpanSupportMoments {
  CaseEffects left{};
  CaseEffects rise{};  // M_r − M_l
};

SpanSupportMoments SupportMomentsOf(int j) {
  SpanSupportMoments support;
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
    const LoadCaseResult& result = LoadCaseResults.Case[c];
    const double left = j == 1 ? result.CantileverMomentLeft : result.SupportMoment[j - 2];
    double right = StaticSystem.SpanCountIs[j] * static_cast<double>(result.CantileverMomentRight);
    if (j <= kLastInnerSupport)
      right += StaticSystem.InnerSupport[j] * static_cast<double>(result.SupportMoment[j - 1]);
    support.left[c] = left;
    support.rise[c] = right - left;
  }
  return support;
}

// Span j: the line between its support moments plus the simple-span moment
// of the loads on the span itself, the line two cases at a time.
// M(x) = M_l + (M_r − M_l)·x/L + M_0(x), N·mm.
void SpanMoments(int j, const SpanSupportMoments& support, double x, CaseMoments& m) {
  const double L = StaticSystem.Length[j];
  CaseEffects moment;
  for (int c = kFirstLoadCase; c < kLastLoadCase; c += 2) {
    const DoublePair left{support.left[c], support.left[c + 1]};
    const DoublePair rise{support.rise[c], support.rise[c + 1]};
    const DoublePair line = left + rise * x / L;
    moment[c] = line[0];
    moment[c + 1] = line[1];
  }
  moment[kLastLoadCase] = support.left[kLastLoadCase] + support.rise[kLastLoadCase] * x / L;
  moment[1] += Parabola(LoadCaseResults.PermanentLineLoad[j], L, x);
  moment[2] += PointTerm(LoadInput.PointDead[j], LoadInput.PointDeadPos[j], L, x);
  moment[3] += Parabola(LoadInput.SnowLoad, L, x);
  // Case 4 + j carries the imposed line load of span j, case 11 + j its
  // imposed point load.
  moment[4 + j] += Parabola(LoadCaseResults.LoadVector[4 + j][j], L, x);
  const PointLoad& load = LoadCaseResults.PointLoadVector[11 + j][j];
  moment[11 + j] += PointTerm(load.Force, load.Position, L, x);
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) m[c] = static_cast<float>(moment[c]);
}

// Left cantilever, x from its free end.
// M(x) = −q·x²/2 − F·(x − a)·[x > a], N·mm.
void LeftCantileverMoments(double x, CaseMoments& m) {
  auto hanging = [x](double w) { return -0.5 * w * x * x; };
  auto pointLoad = [x](double F, double a) { return x > a ? -F * (x - a) : 0.0; };
  const PointLoad& imposed = LoadCaseResults.PointLoadVector[11][0];
  m[1] = static_cast<float>(hanging(LoadCaseResults.PermanentLineLoad[0]));
  m[2] = static_cast<float>(pointLoad(LoadInput.PointDead[0], LoadInput.PointDeadPos[0]));
  m[3] = static_cast<float>(hanging(LoadInput.SnowLoad));
  m[4] = static_cast<float>(hanging(LoadCaseResults.LoadVector[4][0]));
  m[11] = static_cast<float>(pointLoad(imposed.Force, imposed.Position));
}

// Right cantilever, x from the last support.
// M(x) = −q·(l − x)²/2 − F·(a − x)·[x < a], N·mm.
void RightCantileverMoments(double x, CaseMoments& m) {
  const double free = StaticSystem.Length[6] - x;
  auto hanging = [free](double w) { return -0.5 * w * free * free; };
  auto pointLoad = [x](double F, double a) { return x < a ? -F * (a - x) : 0.0; };
  const PointLoad& imposed = LoadCaseResults.PointLoadVector[17][6];
  m[1] = static_cast<float>(hanging(LoadCaseResults.PermanentLineLoad[6]));
  m[2] = static_cast<float>(pointLoad(LoadInput.PointDead[6], LoadInput.PointDeadPos[6]));
  m[3] = static_cast<float>(hanging(LoadInput.SnowLoad));
  m[10] = static_cast<float>(hanging(LoadCaseResults.LoadVector[10][6]));
  m[17] = static_cast<float>(pointLoad(imposed.Force, imposed.Position));
}

// The seventeen case moments at x of element e, a span with the given
// support moments; 0 for the cases that do not act on a cantilever. A span
// writes every case, so only a cantilever's table is zeroed first: zeroing
// costs a string store per point.
CaseMoments CaseMomentsAt(int e, const SpanSupportMoments& support, float x) {
  CaseMoments m;
  if (e == kLeftCantilever || e == kRightCantilever) {
    m.fill(0.0);
    if (e == kLeftCantilever)
      LeftCantileverMoments(x, m);
    else
      RightCantileverMoments(x, m);
  } else {
    m[0] = 0.0;
    SpanMoments(e, support, x, m);
  }
  return m;
}

// Points at x = 0, d, 2d, ... below the element's length; the element's end
// is the next element's first point or the closing 0. A beam without total
// length gives one point.
// M_d(x) = Σ_c M_c(x)·γ_c·γ_M/kmod over the superposed cases, N·mm.
// Run in the first combination only; it gathers the case effects from
// which every combination's points are formed.
void WalkElement(CombinedPointTable& moments, int e) {
  const double step = static_cast<double>(StaticSystem.TotalLength) / DesignEnvelope.StepCount;
  const float length = StaticSystem.Length[e];
  const bool span = e != kLeftCantilever && e != kRightCantilever;
  const SpanSupportMoments support = span ? SupportMomentsOf(e) : SpanSupportMoments{};
  float x = 0.0f;
  do {
    moments.Effects.push_back(CaseMomentsAt(e, support, x));
    ++DesignEnvelope.PointCounter;
    DesignEnvelope.ElementEndPoint[e] = DesignEnvelope.PointCounter;
    x = static_cast<float>(x + step);
  } while (x < length && step > 0.0);
}

// Every combination only raises these, so each envelope starts them at 0.
void ResetResults() {
  auto& u = UtilisationSummary;
  u.BendingPositive = u.BendingNegative = 0;
  u.GoverningMomentPos = u.GoverningMomentNeg = 0;
  u.GoverningCombinationMomentPos = u.GoverningCombinationMomentNeg = 0;
  u.ElementMomentPos = {};
  u.ElementMomentNeg = {};
  u.ElementCombinationMomentPos = {};
  u.ElementCombinationMomentNeg = {};
  DesignEnvelope.MomentExtremes = {};
}

// Element e's range runs to the first point of the next walked element, on
// the support at its right end: every support moment meets the resistances
// of both elements there. Strict comparisons keep the earlier combination,
// element and point on ties.
// η+ = M_max/M_R+, η− = M_min/M_R−.
void EvaluatePoint(int k, int e, float Mx, float Mn) {
  auto& u = UtilisationSummary;
  const auto combination = static_cast<std::uint8_t>(k);
  // Both ratios in one division; each lane is the scalar quotient.
  const FloatPair ratio = FloatPair{Mx, Mn} / FloatPair{BeamModel.MomentResistancePos[e], BeamModel.MomentResistanceNeg[e]};
  const float sagging = ratio[0];
  if (sagging > u.BendingPositive) {
    u.BendingPositive = sagging;
    u.GoverningMomentPos = Mx;
    u.GoverningCombinationMomentPos = combination;
  }
  const float hogging = ratio[1];
  if (hogging > u.BendingNegative) {
    u.BendingNegative = hogging;
    u.GoverningMomentNeg = Mn;
    u.GoverningCombinationMomentNeg = combination;
  }
  auto& extremes = DesignEnvelope.MomentExtremes[k];
  if (Mx > extremes.Max) extremes.Max = Mx;
  if (Mn < extremes.Min) extremes.Min = Mn;
  if (Mx > u.ElementMomentPos[e]) {
    u.ElementMomentPos[e] = Mx;
    u.ElementCombinationMomentPos[e] = combination;
  }
  if (Mn < u.ElementMomentNeg[e]) {
    u.ElementMomentNeg[e] = Mn;
    u.ElementCombinationMomentNeg[e] = combination;
  }
}

// The utilisations over every combination and point, then each diagram's scale.
void Evaluate() {
  ResetResults();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    const EnvelopeList& maxList = DesignEnvelope.MomentMax[k];
    const EnvelopeList& minList = DesignEnvelope.MomentMin[k];
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      const int first = e == kLeftCantilever ? 0 : DesignEnvelope.ElementEndPoint[e - 1];
      for (int i = first; i <= DesignEnvelope.ElementEndPoint[e]; ++i) EvaluatePoint(k, e, maxList[i], minList[i]);
    }
  }
  for (int k = kFirstCombination; k <= kLastCombination; ++k)
    DesignEnvelope.MomentScale[k] = DiagramScale(DesignEnvelope.MomentExtremes[k]);
}

}  // namespace

// The lists first: the evaluation reads each element's range from them.
void ComputeMomentEnvelope() {
  DesignEnvelope.StepCount = kStepCount;
  CombinedPointTable moments;
  // Each element gives at most one point more than it has steps.
  moments.Points.reserve(kStepCount + kRightCantilever + 1);
  moments.Effects.reserve(kStepCount + 1);
  // A skipped element ends where the walk stands, at the next element's
  // first point.
  ForEachCombinationAndElement(
      DesignEnvelope.MomentMax, DesignEnvelope.MomentMin, [&moments](int k, int e) {
        WalkOrReadElement(moments, k, e, DesignEnvelope.MomentMax[k], DesignEnvelope.MomentMin[k],
                          [&moments, e] { WalkElement(moments, e); });
      },
      [](int e) { DesignEnvelope.ElementEndPoint[e] = DesignEnvelope.PointCounter; });
  // The closing 0 stands for the right end of the beam.
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    DesignEnvelope.MomentMax[k].push_back(0.0f);
    DesignEnvelope.MomentMin[k].push_back(0.0f);
  }
  Evaluate();
}

// The lists are large and only the diagram reads them.
void ClearMomentEnvelope() {
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    DesignEnvelope.MomentMax[k].clear();
    DesignEnvelope.MomentMin[k].clear();
  }
}
