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

// The stored terms of one combination, [1..17].
using CaseTerms = std::array<float, 18>;

struct GroupCases {
  int first, last;
};
constexpr std::array<GroupCases, kCaseGroupCount> kGroupCases{
    {{kFirstLoadCase, kLastPermanentCase}, {kSnowCase, kSnowCase}, {kFirstImposedCase, kLastLoadCase}}};

float GroupFactor(const CombinationFactors& factors, int group) {
  if (group == kPermanentGroup) return factors.GammaG;
  if (group == kSnowGroup) return factors.GammaS;
  return factors.GammaQ;
}

// With γ_Q = 0 every imposed term is ±0 or NaN, which enter neither side,
// so such a combination needs only the terms of cases 1 to 3.
int LastCaseOf(const CombinationFactors& factors) {
  return factors.GammaQ == 0.0f ? kSnowCase : kLastLoadCase;
}

// The terms of one case group, two cases at a time: the divisions are what
// a walk waits for. Inlined with a constant group, its loop unrolls into the
// walk; left to the compiler it stays a call, and the walks take a fifth
// longer.
[[gnu::always_inline]] inline void FormGroupTerms(const CaseEffects& effects, const CombinationFactors& factors, int group, CaseTerms& terms) {
  const double factor = GroupFactor(factors, group);
  const double gammaM = factors.GammaM;
  const double kmod = factors.Kmod;
  const auto [first, last] = kGroupCases[group];
  int c = first;
  for (; c + 1 <= last; c += 2) {
    const DoublePair effect{effects[c], effects[c + 1]};
    const DoublePair term = effect * factor * gammaM / kmod;
    terms[c] = static_cast<float>(term[0]);
    terms[c + 1] = static_cast<float>(term[1]);
  }
  if (c == last) terms[c] = StoredDesignTerm(effects[c], GroupFactor(factors, group), factors.GammaM, factors.Kmod);
}

bool SameTerms(const CombinationFactors& a, const CombinationFactors& b, int group) {
  auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  return bits(GroupFactor(a, group)) == bits(GroupFactor(b, group)) && bits(a.GammaM) == bits(b.GammaM) &&
         bits(a.Kmod) == bits(b.Kmod);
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

// A group's terms are formed in the first combination that has them and
// copied to the later ones.
CombinedPoints SuperposeEveryCombination(const CaseEffects& effects, const CombinationPlan& plan) {
  std::array<CaseTerms, 6> terms;  // [1..5]
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    const CombinationFactors& factors = plan.Factors[k];
    const int lastCase = LastCaseOf(factors);
    // One call per group, so that each has its bounds as constants.
    auto formOrCopy = [&](int group) {
      const auto [first, last] = kGroupCases[group];
      if (first > lastCase) return;
      const int source = plan.TermSource[k][group];
      if (source == k)
        FormGroupTerms(effects, factors, group, terms[k]);
      else
        std::copy(&terms[source][first], &terms[source][last] + 1, &terms[k][first]);
    };
    formOrCopy(kPermanentGroup);
    formOrCopy(kSnowGroup);
    formOrCopy(kImposedGroup);
  }
  CombinedPoints points;
  for (int k = kFirstCombination; k <= kLastCombination; ++k)
    points[k] = SuperposeLoadCases([&terms, k](int c) { return terms[k][c]; }, LastCaseOf(plan.Factors[k]));
  return points;
}
