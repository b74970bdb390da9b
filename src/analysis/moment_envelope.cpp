#include "analysis/moment_envelope.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "analysis/load_case_results.h"
#include "analysis/sparse_envelope.h"
#include "analysis/utilisation.h"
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
// Run in the first combination only; it lays out the points whose case
// moments form every combination's points.
void WalkElement(CombinedPointTable& moments, int e) {
  const double step = static_cast<double>(StaticSystem.TotalLength) / DesignEnvelope.StepCount;
  const float length = StaticSystem.Length[e];
  float x = 0.0f;
  do {
    moments.Positions.push_back(x);
    ++DesignEnvelope.PointCounter;
    DesignEnvelope.ElementEndPoint[e] = DesignEnvelope.PointCounter;
    x = static_cast<float>(x + step);
  } while (x < length && step > 0.0);
}

// The support moments of every element; zero on the cantilevers.
using ElementSupportMoments = std::array<SpanSupportMoments, 7>;

ElementSupportMoments SupportMomentsOfElements() {
  ElementSupportMoments support{};
  for (int j = kFirstSpan; j <= kLastSpan; ++j)
    if (IsElementWalked(j)) support[j] = SupportMomentsOf(j);
  return support;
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

// The solution gives an absent cantilever a substitute length of at most
// 10⁻⁴ mm (10⁻⁶ mm under its point loads), which leaves w·L²/2 ≤ 5·10⁻⁹·w N·mm
// (P·L ≤ 10⁻⁶·P) at its support and, carried over, at every support: about
// 10⁻⁸ N·mm stored for a self weight of a few N/mm, below 0.1 N·mm even
// for a 10 kN point load left on it. The smallest moment the panel, the
// diagram and the report can show, 0.005 kNm, is at least 4000 N·mm stored
// (gamma_M / kmod ≥ 1.0 / 1.15). A stored moment below 1 N·mm is therefore
// residue of the substitution and no governing value.
constexpr float kResidueMoment = 1.0f;  // N·mm, stored

float WithoutResidue(float moment) { return std::fabs(moment) < kResidueMoment ? 0.0f : moment; }

// Element e's range runs to the first point of the next walked element, on
// the support at its right end: every support moment meets the resistances
// of both elements there. Strict comparisons keep the earlier combination,
// element and point on ties.
// η+ = M_max/M_R+, η− = M_min/M_R−; on a resistance of 0 unbounded where a
// sagging (hogging) moment meets it, 0 where none does.
void EvaluatePoint(int k, int e, float Mx, float Mn) {
  Mx = WithoutResidue(Mx);
  Mn = WithoutResidue(Mn);
  auto& u = UtilisationSummary;
  const auto combination = static_cast<std::uint8_t>(k);
  const float positive = BeamModel.MomentResistancePos[e];
  const float negative = BeamModel.MomentResistanceNeg[e];
  // Both ratios in one division; each lane is the scalar quotient. A lane
  // over a resistance of 0 is not read.
  const FloatPair ratio = FloatPair{Mx, Mn} / FloatPair{positive, negative};
  const float sagging = UtilisationOf(Mx, positive, ratio[0]);
  if (TakesGoverningPlace(sagging, Mx, u.BendingPositive, u.GoverningMomentPos)) {
    u.BendingPositive = sagging;
    u.GoverningMomentPos = Mx;
    u.GoverningCombinationMomentPos = combination;
  }
  const float hogging = UtilisationOf(-Mn, -negative, ratio[1]);
  if (TakesGoverningPlace(hogging, -Mn, u.BendingNegative, -u.GoverningMomentNeg)) {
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

// The line and point loads of element e, each as large as any case's.
struct ElementLoadSizes {
  double Line = 0;      // N/mm
  double Force = 0;     // N
  double Position = 0;  // mm
};

ElementLoadSizes LoadSizesOf(int e) {
  const PointLoad& imposed = LoadCaseResults.PointLoadVector[11 + e][e];
  ElementLoadSizes sizes;
  for (float line : {LoadCaseResults.PermanentLineLoad[e], LoadInput.SnowLoad, LoadCaseResults.LoadVector[4 + e][e]})
    sizes.Line = std::max(sizes.Line, std::fabs(static_cast<double>(line)));
  sizes.Force = std::max(std::fabs(static_cast<double>(LoadInput.PointDead[e])), std::fabs(static_cast<double>(imposed.Force)));
  sizes.Position = std::max(std::fabs(static_cast<double>(LoadInput.PointDeadPos[e])),
                            std::fabs(static_cast<double>(imposed.Position)));
  return sizes;
}

// The walk as the sparse evaluation reads it.
class MomentWalk : public CombinationTerms {
 public:
  explicit MomentWalk(const CombinationPlan& plan) : CombinationTerms(plan) {
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) margins_[e] = RoundingMargins(CaseScales(e));
  }

  CaseMoments EffectsAt(int e, float x) const { return CaseMomentsAt(e, support_[e], x); }

  // A case with a line load on a span is a parabola, largest or smallest at
  // its vertex, x = L/2 + (M_r − M_l)/(w·L); the cantilevers' parabolas
  // turn at their ends. A point load kinks its case.
  std::vector<float> TurningPoints(int e) const {
    std::vector<float> points{LoadInput.PointDeadPos[e],
                              static_cast<float>(LoadCaseResults.PointLoadVector[11 + e][e].Position)};
    if (e == kLeftCantilever || e == kRightCantilever) return points;
    const double L = StaticSystem.Length[e];
    const std::array<std::pair<int, double>, 3> parabolas{{{1, LoadCaseResults.PermanentLineLoad[e]},
                                                           {kSnowCase, LoadInput.SnowLoad},
                                                           {4 + e, LoadCaseResults.LoadVector[4 + e][e]}}};
    for (const auto& [c, w] : parabolas) {
      const auto vertex = static_cast<float>(0.5 * L + support_[e].rise[c] / (w * L));
      if (w != 0.0 && std::isfinite(vertex)) points.push_back(vertex);
    }
    return points;
  }

  CaseMoments CaseMargins(int e, float, float) const { return margins_[e]; }

  void ResetResults() const { ::ResetResults(); }
  void EvaluatePoint(int k, int e, float max, float min) const { ::EvaluatePoint(k, e, max, min); }

  // Each result is raised only by a value beyond it.
  bool MayDecide(int k, int e, const PointBounds& b) const {
    const auto& u = UtilisationSummary;
    const auto& extremes = DesignEnvelope.MomentExtremes[k];
    return !(b.MaxHigh < extremes.Max) || !(b.MinLow > extremes.Min) || !(b.MaxHigh < u.ElementMomentPos[e]) ||
           !(b.MinLow > u.ElementMomentNeg[e]) ||
           RatioMayReach(b.MaxLow, b.MaxHigh, BeamModel.MomentResistancePos[e], u.BendingPositive) ||
           RatioMayReach(b.MinLow, b.MinHigh, BeamModel.MomentResistanceNeg[e], u.BendingNegative);
  }

 private:
  // |M_l| + |M_r − M_l| + w·L²/2 + 2·F·(L + a) bounds every term of a case
  // moment along the element.
  CaseMoments CaseScales(int e) const {
    const double L = StaticSystem.Length[e];
    const ElementLoadSizes loads = LoadSizesOf(e);
    const double own = 0.5 * loads.Line * L * L + 2.0 * loads.Force * (L + loads.Position);
    CaseMoments scales{};
    for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c)
      scales[c] = std::fabs(support_[e].left[c]) + std::fabs(support_[e].rise[c]) + own;
    return scales;
  }

  ElementSupportMoments support_ = SupportMomentsOfElements();
  std::array<CaseMoments, 7> margins_{};
};

// Element e's range runs from its first point to the next walked element's
// first point, or the closing 0.
EvaluationRanges RangesOfElements() {
  EvaluationRanges ranges;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    ranges[e] = {e == kLeftCantilever ? 0 : DesignEnvelope.ElementEndPoint[e - 1], DesignEnvelope.ElementEndPoint[e]};
  return ranges;
}

void SetScales() {
  for (int k = kFirstCombination; k <= kLastCombination; ++k)
    DesignEnvelope.MomentScale[k] = DiagramScale(DesignEnvelope.MomentExtremes[k]);
}

// The utilisations over every combination and point.
void Evaluate() {
  ResetResults();
  const EvaluationRanges ranges = RangesOfElements();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    const EnvelopeList& maxList = DesignEnvelope.MomentMax[k];
    const EnvelopeList& minList = DesignEnvelope.MomentMin[k];
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      for (int i = ranges[e].First; i <= ranges[e].Last; ++i) EvaluatePoint(k, e, maxList[i], minList[i]);
  }
}

}  // namespace

// The lists first: the evaluation reads each element's range from them.
void ComputeMomentEnvelope(EnvelopeLists lists) {
  DesignEnvelope.StepCount = kStepCount;
  CombinedPointTable moments;
  // Each element gives at most one point more than it has steps.
  moments.Positions.reserve(kStepCount + kRightCantilever + 1);
  if (lists == EnvelopeLists::Kept) {
    moments.Points.reserve(kStepCount + kRightCantilever + 1);
    moments.Effects.reserve(kStepCount + 1);
  }
  MomentWalk walk(moments.Plan);
  // M_d(x) = Σ_c M_c(x)·γ_c·γ_M/kmod over the superposed cases, N·mm.
  // A skipped element ends where the walk stands, at the next element's
  // first point.
  ForEachCombinationAndElement(
      DesignEnvelope.MomentMax, DesignEnvelope.MomentMin,
      [&](int k, int e) {
        WalkOrReadElement(
            moments, k, e, lists, DesignEnvelope.MomentMax[k], DesignEnvelope.MomentMin[k],
            [&moments, e] { WalkElement(moments, e); },
            [&walk, e](float x) { return walk.EffectsAt(e, x); });
      },
      [](int e) { DesignEnvelope.ElementEndPoint[e] = DesignEnvelope.PointCounter; });
  if (lists == EnvelopeLists::Dropped) {
    EvaluateSparsely(moments, RangesOfElements(), walk);
  } else {
    // The closing 0 stands for the right end of the beam.
    for (int k = kFirstCombination; k <= kLastCombination; ++k) {
      DesignEnvelope.MomentMax[k].push_back(0.0f);
      DesignEnvelope.MomentMin[k].push_back(0.0f);
    }
    Evaluate();
  }
  SetScales();
}

// The lists are large and only the diagram reads them.
void ClearMomentEnvelope() {
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    DesignEnvelope.MomentMax[k].clear();
    DesignEnvelope.MomentMin[k].clear();
  }
}
