// Envelope of the design shear force along the whole beam for the five load
// combinations, with the shear utilisation against the element resistances
// of the beam model and the list positions of the jumps at point loads.
#pragma once

#include "analysis/design_combinations.h"

// Walks every present element in steps of a 6000th of the total length,
// superposes the seventeen case shears per point into the lists ShearMax and
// ShearMin of each combination, then sets the shear utilisation, governing
// value, per-element values, and the diagram extremes and scales. With the
// lists dropped the same results come without the lists, which are left
// empty.
void ComputeShearEnvelope(EnvelopeLists lists = EnvelopeLists::Kept);
// Empties the ten shear lists; every other result stays.
void ClearShearEnvelope();
