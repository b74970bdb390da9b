#include "serviceability/deflection_factors.h"

#include "analysis/design_combinations.h"
#include "input/design_input.h"

// kdef by service class: 0.6, 0.8, 2.0.
void LookupKdef() {
  for (const KdefRow& row : KdefTable)
    if (row.ServiceClass == DesignOptions.ServiceClass) DesignFactors.Kdef = row.Kdef;
}

// e.g. v5: γ_G = 1 + kdef, γ_Q = (1 + kdef)·ψ2,q, γ_S = (1 + kdef)·ψ2,s.
VariantFactors VariantFactorsOf(int v, VerificationFormat format) {
  // Sums and products in 4-byte floats, as the factors are stored.
  const float kdef = DesignFactors.Kdef;
  const float psi0q = LoadInput.ImposedPsi0;
  const float psi2q = LoadInput.ImposedPsi2;
  const float psi0s = LoadInput.SnowPsi0;
  const float psi2s = LoadInput.SnowPsi2;
  if (v == 5) return {1.0f + kdef, (1.0f + kdef) * psi2q, (1.0f + kdef) * psi2s};
  // DIN leaves the permanent load out of variants 1 and 2 and keeps only its
  // creep part in variants 3 and 4.
  const bool din = format == VerificationFormat::Din;
  const float instantG = din ? 0.0f : 1.0f;
  const float finalG = din ? kdef : 1.0f + kdef;
  switch (v) {
    case 1: return {instantG, psi0q, 1.0f};
    case 2: return {instantG, 1.0f, psi0s};
    case 3: return {finalG, psi0q + kdef * psi2q, 1.0f + kdef * psi2s};
    default: return {finalG, 1.0f + kdef * psi2q, psi0s + kdef * psi2s};
  }
}

// The deflection walk reads the factors where the design walks read theirs.
void SetVariantFactors(int v) {
  const VariantFactors factors = VariantFactorsOf(v, DesignOptions.Format);
  DesignFactors.CombinationIndex = v;
  DesignFactors.GammaG = factors.G;
  DesignFactors.GammaQ = factors.Q;
  DesignFactors.GammaS = factors.S;
}

// w_lim = l/divisor: check 1 l/300, check 2 l/200, check 3 l/200 (DIN) or l/300 (EC);
// a cantilever takes half the divisor.
LimitDivisors DeflectionLimitDivisors(int c, VerificationFormat format) {
  if (c == 1) return {300, 150};
  if (c == 2) return {200, 100};
  return format == VerificationFormat::Din ? LimitDivisors{200, 100} : LimitDivisors{300, 150};
}

int DeflectionElementPhraseRow(int c, int e) {
  // The three columns hold the same words; each check has its own rows.
  if (c == 1) return 405 + e;
  return c == 2 ? 939 + 2 * e : 940 + 2 * e;
}
