#include "analysis/design_combinations.h"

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
void LookupKmod() {
  if (DesignOptions.FireDesign == 1) {
    DesignFactors.Kmod = kFireKmod;
    return;
  }
  long serviceClass = DesignOptions.ServiceClass;
  if (serviceClass < 1 || serviceClass > 3) serviceClass = 1;
  DesignFactors.Kmod = KmodTable[serviceClass][DurationColumn(DesignFactors.DurationClass)];
}

// γ_G, γ_Q, γ_S = value·ψ of row k, γ_M of row k.
void PrepareCombination(int k, EnvelopeList& maxList, EnvelopeList& minList, FireFactors fire) {
  maxList.clear();
  minList.clear();
  const UlsCombination& row = UlsCombinationTable[k];
  DesignFactors.DurationClass = DurationOf(row.Duration);
  LookupKmod();
  if (DesignOptions.FireDesign != 1) {
    DesignFactors.GammaG = Evaluate(row.NormalG);
    DesignFactors.GammaQ = Evaluate(row.NormalQ);
    DesignFactors.GammaS = Evaluate(row.NormalS);
    DesignFactors.GammaM = row.NormalM;
  } else if (fire == FireFactors::FromTable) {
    DesignFactors.GammaG = Evaluate(row.FireG);
    DesignFactors.GammaQ = Evaluate(row.FireQ);
    DesignFactors.GammaS = Evaluate(row.FireS);
    DesignFactors.GammaM = row.FireM;
  } else {
    DesignFactors.GammaG = DesignFactors.GammaQ = DesignFactors.GammaS = DesignFactors.GammaM = 1.0f;
  }
  DesignEnvelope.PointCounter = 0;
  DesignFactors.KmodOfCombination[k] = DesignFactors.Kmod;
}

namespace {

// Two doubles that the processor divides at once; every lane follows the
// scalar rules to the last bit.
using DoublePair = double __attribute__((vector_size(16)));

}  // namespace

// The terms first, two cases at a time: the divisions are what a walk
// waits for. With γ_Q = 0 every imposed term is ±0 or NaN, which enter
// neither side, so such a combination forms only the terms of cases 1 to 3.
EnvelopePoint SuperposeCaseEffects(const CaseEffects& effects) {
  const double gammaM = DesignFactors.GammaM;
  const double kmod = DesignFactors.Kmod;
  const int lastCase = DesignFactors.GammaQ == 0.0f ? kSnowCase : kLastLoadCase;
  std::array<float, 18> terms{};
  for (int c = kFirstLoadCase; c + 1 <= lastCase; c += 2) {
    const DoublePair effect{effects[c], effects[c + 1]};
    const DoublePair factor{LoadCaseFactor(c), LoadCaseFactor(c + 1)};
    const DoublePair term = effect * factor * gammaM / kmod;
    terms[c] = static_cast<float>(term[0]);
    terms[c + 1] = static_cast<float>(term[1]);
  }
  terms[lastCase] = StoredDesignTerm(effects[lastCase], lastCase);
  return SuperposeLoadCases([&terms](int c) { return terms[c]; }, lastCase);
}
