// The constants of the deflection checks: the deformation factor kdef by
// service class, the load factors of the five deflection variants in both
// verification formats, the limit divisors of the three checks and the
// phrases that name a governing element.
#pragma once

#include <cstdint>

#include "input/design_input.h"

// Service class 3 is in the table although the main window offers only
// classes 1 and 2.
struct KdefRow {
  long ServiceClass;
  float Kdef;
};
inline constexpr KdefRow KdefTable[] = {{1, 0.6f}, {2, 0.8f}, {3, 2.0f}};

// Sets DesignFactors.Kdef from DesignOptions.ServiceClass; any other class
// leaves it unchanged.
void LookupKdef();

// Factors of a variant on the permanent cases (1, 2), the imposed cases
// (4..17) and the snow case (3).
struct VariantFactors {
  float G = 0;
  float Q = 0;
  float S = 0;
};
// Variant v (1..5) from the psi values of LoadInput and DesignFactors.Kdef.
// Variants 1 and 3 lead with snow, 2 and 4 with the imposed load, 5 is
// quasi-permanent and the same in both formats. Without a chosen format the
// EC rows apply, as for a new project.
VariantFactors VariantFactorsOf(int v, VerificationFormat format);
// Stores v and its factors in DesignFactors (CombinationIndex, GammaG,
// GammaQ, GammaS) for DesignOptions.Format.
void SetVariantFactors(int v);

// A check's limit is the element length over its divisor.
struct LimitDivisors {
  std::int32_t Span = 0;
  std::int32_t Cantilever = 0;
};
// Check c (1..3): the formats differ only in check 3 (EC the stricter).
LimitDivisors DeflectionLimitDivisors(int c, VerificationFormat format);

// Message row naming element e (0..6) as the governing element of check c.
int DeflectionElementPhraseRow(int c, int e);
