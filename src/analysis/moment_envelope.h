// Envelope of the design bending moment along the whole beam for the five
// load combinations, with the bending utilisations against the element
// resistances of the beam model.
#pragma once

#include "analysis/design_combinations.h"

// Walks every element in steps of a 6000th of the total length, superposes
// the seventeen case moments per point into the lists MomentMax and
// MomentMin of each combination (each list closed by one 0), then sets the
// bending utilisations, governing values, per-element extremes, and the
// diagram extremes and scales. With the lists dropped the same results come
// without the lists, which are left empty.
void ComputeMomentEnvelope(EnvelopeLists lists = EnvelopeLists::Kept);
// Empties the ten moment lists; every other result stays.
void ClearMomentEnvelope();
