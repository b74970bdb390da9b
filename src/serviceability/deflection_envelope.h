// Envelope of the deflection along the whole beam for the five deflection
// variants, and the three deflection checks against span-dependent limits.
#pragma once

#include "analysis/design_combinations.h"

// Walks every present element in steps of a 2000th of the total length and
// superposes the seventeen case deflections per point into the lists
// DeflectionMax and DeflectionMin of each variant, the right cantilever's
// free end, which the walk does not reach, last; then sets the variant
// extremes and diagram scales, the element extremes and the checks with
// UtilisationSummary.Deflection. Leaves variant 5's factors in DesignFactors.
// With the lists dropped the same results come without the lists, which
// are left empty.
void ComputeDeflectionEnvelope(EnvelopeLists lists = EnvelopeLists::Kept);
// Empties the ten deflection lists; every other result stays.
void ClearDeflectionEnvelope();
