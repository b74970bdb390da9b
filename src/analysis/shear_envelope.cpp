#include "analysis/shear_envelope.h"

#include <array>
#include <cmath>
#include <limits>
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

constexpr int kShearStepCount = 6000;

// Line load of case c on element e, N/mm.
double LineLoad(int c, int e) {
  if (c == 1) return LoadCaseResults.PermanentLineLoad[e];
  if (c == 3) return LoadInput.SnowLoad;
  if (c >= kFirstImposedCase && c <= kLastImposedLineCase && e == c - kFirstImposedCase)
    return LoadCaseResults.LoadVector[c][e];
  return 0.0;
}

// Point load of case c on element e: where it lies and its force, N. A
// case without one has it at infinity, where no point passes it.
struct CasePointLoad {
  float position = std::numeric_limits<float>::infinity();
  double force = 0.0;
};

CasePointLoad PointLoadOf(int c, int e) {
  if (c == 2) return {LoadInput.PointDeadPos[e], LoadInput.PointDead[e]};
  if (c >= kFirstImposedPointCase && e == c - kFirstImposedPointCase) {
    const PointLoad& load = LoadCaseResults.PointLoadVector[c][e];
    return {static_cast<float>(load.Position), load.Force};
  }
  return {};
}

// The loads of every case on element e and the shear just right of its left
// support, [1..17]: the same at every point of the element, so a walk reads
// them once per element.
struct ElementShearLoads {
  CaseEffects start{};  // N; not used on the left cantilever
  CaseEffects line{};   // N/mm
  std::array<CasePointLoad, 18> point{};
};

ElementShearLoads ShearLoadsOf(int e) {
  ElementShearLoads loads;
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) {
    if (e != kLeftCantilever) loads.start[c] = LoadCaseResults.Case[c].Shear[2 * e - 1];
    loads.line[c] = LineLoad(c, e);
    loads.point[c] = PointLoadOf(c, e);
  }
  return loads;
}

// Characteristic shear of case c at x: from the shear just right of the
// element's left support, less the loads passed. The free left cantilever
// carries only its own loads (cases 1 to 4 and 11).
// V(x) = V_0 − q·x − Σ F[a ≤ x], N.
double CaseShear(int c, int e, const ElementShearLoads& loads, float x) {
  const CasePointLoad& point = loads.point[c];
  const double passed = point.position <= x ? point.force : 0.0;
  if (e == kLeftCantilever) {
    if (c != 1 && c != 2 && c != 3 && c != 4 && c != 11) return 0.0;
    return -loads.line[c] * x - passed;
  }
  return loads.start[c] - loads.line[c] * x - passed;
}

// The seventeen case shears at x of element e. Every entry is written
// once: zeroing the table first costs a string store per point.
CaseEffects CaseShearsAt(int e, const ElementShearLoads& loads, float x) {
  CaseEffects shears;
  shears[0] = 0.0;
  for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) shears[c] = CaseShear(c, e, loads, x);
  return shears;
}

// Points at x = 0, d, 2d, ... below the element's length; none at its right
// end. A beam without total length gives one point.
// Run in the first combination only; it lays out the points whose case
// shears form every combination's points.
void WalkElement(CombinedPointTable& shears, int e) {
  const double step = static_cast<double>(StaticSystem.TotalLength) / DesignEnvelope.ShearStepCount;
  const float length = StaticSystem.Length[e];
  const float deadPosition = LoadInput.PointDeadPos[e];
  const auto imposedPosition = static_cast<float>(LoadCaseResults.PointLoadVector[11 + e][e].Position);
  float x = 0.0f;
  do {
    // The jump at a point load lies after the last point before the load.
    if (deadPosition > x) DesignEnvelope.ShearJumpPointDead[e] = DesignEnvelope.PointCounter;
    if (imposedPosition > x) DesignEnvelope.ShearJumpPointImposed[e] = DesignEnvelope.PointCounter;
    shears.Positions.push_back(x);
    ++DesignEnvelope.PointCounter;
    DesignEnvelope.ElementEndPoint[e] = DesignEnvelope.PointCounter - 1;
    x = static_cast<float>(x + step);
  } while (x < length && step > 0.0);
}

// Every combination only raises these, so each envelope starts them at 0.
void ResetResults() {
  auto& u = UtilisationSummary;
  u.Shear = 0;
  u.GoverningShear = 0;
  u.GoverningCombinationShear = 0;
  u.ElementShear = {};
  u.ElementCombinationShear = {};
  DesignEnvelope.ShearExtremes = {};
}

// Each point is judged once, against its own element's resistance; strict
// comparisons keep the earlier combination, element and point, and the
// maximum before the minimum, on ties.
// η = max(V_max, −V_min)/V_R; on a resistance of 0 unbounded where a shear
// force meets it, 0 where none does.
void EvaluatePoint(int k, int e, float vmax, float vmin) {
  auto& u = UtilisationSummary;
  const auto combination = static_cast<std::uint8_t>(k);
  const float resistance = BeamModel.ShearResistance[e];
  // Both ratios in one division; each lane is the scalar quotient. Lanes
  // over a resistance of 0 are not read.
  const FloatPair ratio = FloatPair{vmax, -vmin} / FloatPair{resistance, resistance};
  const float up = UtilisationOf(vmax, resistance, ratio[0]);
  const float down = UtilisationOf(-vmin, resistance, ratio[1]);
  if (TakesGoverningPlace(up, vmax, u.Shear, std::fabs(u.GoverningShear))) {
    u.Shear = up;
    u.GoverningShear = vmax;
    u.GoverningCombinationShear = combination;
  }
  if (TakesGoverningPlace(down, -vmin, u.Shear, std::fabs(u.GoverningShear))) {
    u.Shear = down;
    u.GoverningShear = vmin;
    u.GoverningCombinationShear = combination;
  }
  auto& extremes = DesignEnvelope.ShearExtremes[k];
  if (vmax > extremes.Max) extremes.Max = vmax;
  if (vmin < extremes.Min) extremes.Min = vmin;
  if (vmax > u.ElementShear[e]) {
    u.ElementShear[e] = vmax;
    u.ElementCombinationShear[e] = combination;
  }
  if (-vmin > u.ElementShear[e]) {
    u.ElementShear[e] = -vmin;
    u.ElementCombinationShear[e] = combination;
  }
}

// Element e's range holds its own points.
EvaluationRanges RangesOfElements() {
  EvaluationRanges ranges;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    ranges[e] = {e == kLeftCantilever ? 0 : DesignEnvelope.ElementEndPoint[e - 1] + 1, DesignEnvelope.ElementEndPoint[e]};
  return ranges;
}

void SetScales() {
  for (int k = kFirstCombination; k <= kLastCombination; ++k)
    DesignEnvelope.ShearScale[k] = DiagramScale(DesignEnvelope.ShearExtremes[k]);
}

// The utilisation over every combination and point.
void Evaluate() {
  ResetResults();
  const EvaluationRanges ranges = RangesOfElements();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    const EnvelopeList& maxList = DesignEnvelope.ShearMax[k];
    const EnvelopeList& minList = DesignEnvelope.ShearMin[k];
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      for (int i = ranges[e].First; i <= ranges[e].Last; ++i) EvaluatePoint(k, e, maxList[i], minList[i]);
  }
}

// The walk as the sparse evaluation reads it.
class ShearWalk : public CombinationTerms {
 public:
  explicit ShearWalk(const CombinationPlan& plan) : CombinationTerms(plan) {
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) margins_[e] = RoundingMargins(CaseScales(e));
  }

  CaseEffects EffectsAt(int e, float x) const { return CaseShearsAt(e, loads_[e], x); }

  // Each case is a line that steps down at its point load: the last x
  // before the load and the load's own x bound it on both sides.
  std::vector<float> TurningPoints(int e) const {
    std::vector<float> points;
    for (float at : {LoadInput.PointDeadPos[e], static_cast<float>(LoadCaseResults.PointLoadVector[11 + e][e].Position)}) {
      points.push_back(std::nextafter(at, -std::numeric_limits<float>::infinity()));
      points.push_back(at);
    }
    return points;
  }

  CaseEffects CaseMargins(int e, float, float) const { return margins_[e]; }

  void ResetResults() const { ::ResetResults(); }
  void EvaluatePoint(int k, int e, float max, float min) const { ::EvaluatePoint(k, e, max, min); }

  // Each result is raised only by a value beyond it.
  bool MayDecide(int k, int e, const PointBounds& b) const {
    const auto& u = UtilisationSummary;
    const auto& extremes = DesignEnvelope.ShearExtremes[k];
    const float resistance = BeamModel.ShearResistance[e];
    return !(b.MaxHigh < extremes.Max) || !(b.MinLow > extremes.Min) || !(b.MaxHigh < u.ElementShear[e]) ||
           !(-b.MinLow < u.ElementShear[e]) || RatioMayReach(b.MaxLow, b.MaxHigh, resistance, u.Shear) ||
           RatioMayReach(-b.MinHigh, -b.MinLow, resistance, u.Shear);
  }

 private:
  // |V_0| + |q|·L + |F| bounds every term of a case shear along the element.
  CaseEffects CaseScales(int e) const {
    const double L = StaticSystem.Length[e];
    CaseEffects scales{};
    for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c)
      scales[c] = std::fabs(loads_[e].start[c]) + std::fabs(loads_[e].line[c]) * L + std::fabs(loads_[e].point[c].force);
    return scales;
  }

  std::array<ElementShearLoads, 7> loads_ = LoadsOfElements();
  std::array<CaseEffects, 7> margins_{};

  static std::array<ElementShearLoads, 7> LoadsOfElements() {
    std::array<ElementShearLoads, 7> loads;
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      if (IsElementWalked(e)) loads[e] = ShearLoadsOf(e);
    return loads;
  }
};

}  // namespace

// The lists first: the evaluation reads each element's range from them.
void ComputeShearEnvelope(EnvelopeLists lists) {
  DesignEnvelope.ShearStepCount = kShearStepCount;
  CombinedPointTable shears;
  // Each element gives at most one point more than it has steps.
  shears.Positions.reserve(kShearStepCount + kRightCantilever + 1);
  if (lists == EnvelopeLists::Kept) {
    shears.Points.reserve(kShearStepCount + kRightCantilever + 1);
    shears.Effects.reserve(kShearStepCount + 1);
  }
  ShearWalk walk(shears.Plan);
  // V_d(x) = Σ_c V_c(x)·γ_c·γ_M/kmod over the superposed cases, N.
  // A skipped element ends on the last point before it, so that its point
  // range is empty.
  ForEachCombinationAndElement(
      DesignEnvelope.ShearMax, DesignEnvelope.ShearMin,
      [&](int k, int e) {
        WalkOrReadElement(
            shears, k, e, lists, DesignEnvelope.ShearMax[k], DesignEnvelope.ShearMin[k],
            [&shears, e] { WalkElement(shears, e); }, [&walk, e](float x) { return walk.EffectsAt(e, x); });
      },
      [](int e) { DesignEnvelope.ElementEndPoint[e] = DesignEnvelope.PointCounter - 1; });
  if (lists == EnvelopeLists::Dropped) {
    EvaluateSparsely(shears, RangesOfElements(), walk);
  } else {
    Evaluate();
  }
  SetScales();
}

// The lists are large and only the diagram reads them.
void ClearShearEnvelope() {
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    DesignEnvelope.ShearMax[k].clear();
    DesignEnvelope.ShearMin[k].clear();
  }
}
