#include "analysis/design_combinations.h"

#include <algorithm>
#include <bit>

#include "input/design_input.h"

namespace {

constexpr auto kPermanentDuration = static_cast<float>(kPermanentDurationClass);

// γ = value·ψ, ψ = 1 without a named factor.
float Evaluate(const LoadFactor& factor) {
  double psi = 1.0;
  switch (factor.Psi) {
    case PsiFactor::None: break;
    case PsiFactor::ImposedPsi0: psi = LoadInput.ImposedPsi0; break;
    case PsiFactor::ImposedPsi2: psi = LoadInput.ImposedPsi2; break;
    case PsiFactor::SnowPsi0: psi = LoadInput.SnowPsi0; break;
    case PsiFactor::SnowPsi2: psi = LoadInput.SnowPsi2; break;
  }
  return static_cast<float>(factor.Value * psi);
}

// The shorter duration has the smaller class number.
float DurationOf(DurationRule rule) {
  const auto snow = LoadInput.SnowDurationClass;
  const auto imposed = LoadInput.ImposedDurationClass;
  switch (rule) {
    case DurationRule::Permanent: return kPermanentDuration;
    case DurationRule::Snow: return static_cast<float>(snow);
    case DurationRule::Imposed: return static_cast<float>(imposed);
    case DurationRule::Shorter: return static_cast<float>(snow < imposed ? snow : imposed);
  }
  return kPermanentDuration;
}

// Column of KmodTable for the duration class, compared exactly.
int DurationColumn(float durationClass) {
  for (int column = kFirstDurationClass; column <= kPermanentDurationClass; ++column)
    if (durationClass == static_cast<float>(column)) return column;
  return kPermanentDurationClass;
}

}  // namespace

// kmod = KmodTable[service class][duration class], or 1.15 in fire design.
float KmodOf(float durationClass) {
  if (DesignOptions.FireDesign == 1) return kFireKmod;
  long serviceClass = DesignOptions.ServiceClass;
  if (serviceClass < 1 || serviceClass > 3) serviceClass = 1;
  return KmodTable[serviceClass][DurationColumn(durationClass)];
}

void LookupKmod() { DesignFactors.Kmod = KmodOf(DesignFactors.DurationClass); }

// γ_G, γ_Q, γ_S = value·ψ of row k, γ_M of row k.
CombinationFactors FactorsOfCombination(int k, FireFactors fire) {
  const UlsCombination& row = UlsCombinationTable[k];
  CombinationFactors factors;
  factors.DurationClass = DurationOf(row.Duration);
  factors.Kmod = KmodOf(factors.DurationClass);
  if (DesignOptions.FireDesign != 1) {
    factors.GammaG = Evaluate(row.NormalG);
    factors.GammaQ = Evaluate(row.NormalQ);
    factors.GammaS = Evaluate(row.NormalS);
    factors.GammaM = row.NormalM;
  } else if (fire == FireFactors::FromTable) {
    factors.GammaG = Evaluate(row.FireG);
    factors.GammaQ = Evaluate(row.FireQ);
    factors.GammaS = Evaluate(row.FireS);
    factors.GammaM = row.FireM;
  } else {
    factors.GammaG = factors.GammaQ = factors.GammaS = factors.GammaM = 1.0f;
  }
  return factors;
}

float FactorOfCase(const CombinationFactors& factors, int loadCase) {
  if (loadCase <= kLastPermanentCase) return factors.GammaG;
  if (loadCase == kSnowCase) return factors.GammaS;
  return factors.GammaQ;
}

void PrepareCombination(int k, EnvelopeList& maxList, EnvelopeList& minList, FireFactors fire) {
  maxList.clear();
  minList.clear();
  const CombinationFactors factors = FactorsOfCombination(k, fire);
  DesignFactors.DurationClass = factors.DurationClass;
  DesignFactors.Kmod = factors.Kmod;
  DesignFactors.GammaG = factors.GammaG;
  DesignFactors.GammaQ = factors.GammaQ;
  DesignFactors.GammaS = factors.GammaS;
  DesignFactors.GammaM = factors.GammaM;
  DesignEnvelope.PointCounter = 0;
  DesignFactors.KmodOfCombination[k] = DesignFactors.Kmod;
}

namespace {

// Four points side by side: their case effects, the stored terms of one
// case and one combination, and the two sides of a combination's point.
constexpr int kSideBySide = 4;
using FloatQuad = float __attribute__((vector_size(16)));
// [c], the effects of the four points, N·mm or N.
using CaseEffectRows = std::array<std::array<double, kSideBySide>, 18>;
// [k][c], the stored terms of the four points.
using CaseTermRows = std::array<std::array<FloatQuad, 18>, 6>;

struct GroupCases {
  int first, last;
};
constexpr std::array<GroupCases, kCaseGroupCount> kGroupCases{
    {{kFirstLoadCase, kLastPermanentCase}, {kSnowCase, kSnowCase}, {kFirstImposedCase, kLastLoadCase}}};

float GroupFactor(const CombinationFactors& factors, int group) {
  return FactorOfCase(factors, kGroupCases[group].first);
}

// With γ_Q = 0 every imposed term is ±0 or NaN, which enter neither side,
// so such a combination needs only the terms of cases 1 to 3.
int LastCaseOf(const CombinationFactors& factors) {
  return factors.GammaQ == 0.0f ? kSnowCase : kLastLoadCase;
}

// The terms of one case group for the four points, two points a division:
// effect × factor × γ_M / kmod in double, rounded once, as StoredDesignTerm
// forms each. Inlined with a constant group, its loop unrolls.
[[gnu::always_inline]] inline void FormGroupTerms(const CaseEffectRows& effects, const CombinationFactors& factors,
                                                  int group, std::array<FloatQuad, 18>& terms) {
  const double factor = GroupFactor(factors, group);
  const double gammaM = factors.GammaM;
  const double kmod = factors.Kmod;
  const auto [first, last] = kGroupCases[group];
  for (int c = first; c <= last; ++c) {
    const DoublePair low{effects[c][0], effects[c][1]};
    const DoublePair high{effects[c][2], effects[c][3]};
    const FloatPair lowTerms = __builtin_convertvector(low * factor * gammaM / kmod, FloatPair);
    const FloatPair highTerms = __builtin_convertvector(high * factor * gammaM / kmod, FloatPair);
    terms[c] = FloatQuad{lowTerms[0], lowTerms[1], highTerms[0], highTerms[1]};
  }
}

bool SameTerms(const CombinationFactors& a, const CombinationFactors& b, int group) {
  auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  return bits(GroupFactor(a, group)) == bits(GroupFactor(b, group)) && bits(a.GammaM) == bits(b.GammaM) &&
         bits(a.Kmod) == bits(b.Kmod);
}

// Group `group` of combination k: formed in the first combination that has
// these terms, copied in the later ones.
template <int group>
[[gnu::always_inline]] inline void FormOrCopyGroup(const CaseEffectRows& effects, const CombinationPlan& plan, int k,
                                                   CaseTermRows& terms) {
  const auto [first, last] = kGroupCases[group];
  const CombinationFactors& factors = plan.Factors[k];
  if (first > LastCaseOf(factors)) return;
  const int source = plan.TermSource[k][group];
  if (source == k) {
    FormGroupTerms(effects, factors, group, terms[k]);
  } else {
    for (int c = first; c <= last; ++c) terms[k][c] = terms[source][c];
  }
}

// The part of a term that raises the largest value, and the part that
// lowers the smallest: t > 0 ? t : 0 and t < 0 ? t : 0, lane by lane, as
// EnvelopePoint::AddWhereIncreasing.
FloatQuad Increasing(FloatQuad term) { return term > 0.0f ? term : FloatQuad{}; }
FloatQuad Decreasing(FloatQuad term) { return term < 0.0f ? term : FloatQuad{}; }

// Up to four points from effects[0..count); the rest of the four lanes
// repeat the last point and are not written.
void SuperposeSideBySide(const CaseEffects* effects, int count, const CombinationPlan& plan,
                         CombinedPoints* points) {
  CaseEffectRows rows;
  for (int lane = 0; lane < kSideBySide; ++lane) {
    const CaseEffects& point = effects[lane < count ? lane : count - 1];
    for (int c = kFirstLoadCase; c <= kLastLoadCase; ++c) rows[c][lane] = point[c];
  }
  CaseTermRows terms;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    FormOrCopyGroup<kPermanentGroup>(rows, plan, k, terms);
    FormOrCopyGroup<kSnowGroup>(rows, plan, k, terms);
    FormOrCopyGroup<kImposedGroup>(rows, plan, k, terms);
  }
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    // Each lane adds its point's cases in case order as SuperposeLoadCases
    // does.
    FloatQuad max{}, min{};
    for (int c = kFirstLoadCase; c <= kSnowCase; ++c) {
      max += terms[k][c];
      min += terms[k][c];
    }
    const int lastCase = LastCaseOf(plan.Factors[k]);
    for (int c = kFirstImposedCase; c <= lastCase; ++c) {
      max += Increasing(terms[k][c]);
      min += Decreasing(terms[k][c]);
    }
    for (int lane = 0; lane < count; ++lane) points[lane][k] = {max[lane], min[lane]};
  }
}

}  // namespace

// Equal bits of factor, γ_M and kmod make the same term of the same effect.
CombinationPlan PlanCombinations() {
  CombinationPlan plan;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    plan.Factors[k] = FactorsOfCombination(k, FireFactors::FromTable);
    for (int group = kPermanentGroup; group < kCaseGroupCount; ++group) {
      int source = kFirstCombination;
      while (!SameTerms(plan.Factors[source], plan.Factors[k], group)) ++source;
      plan.TermSource[k][group] = source;
    }
  }
  return plan;
}

CombinedPoints SuperposeEveryCombination(const CaseEffects& effects, const CombinationPlan& plan) {
  CombinedPoints points;
  SuperposeSideBySide(&effects, 1, plan, &points);
  return points;
}

void SuperposeEveryCombination(std::span<const CaseEffects> effects, const CombinationPlan& plan,
                               CombinedPoints* points) {
  for (std::size_t i = 0; i < effects.size(); i += kSideBySide) {
    const auto count = static_cast<int>(std::min<std::size_t>(kSideBySide, effects.size() - i));
    SuperposeSideBySide(effects.data() + i, count, plan, points + i);
  }
}
