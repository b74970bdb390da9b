// The layered section as up to three sub-cross-sections (parts) joined by
// the cross layers between them: the copy of the editor's choices, the
// grouping of a pass and the materials of parts and cross layers.
#pragma once

#include "section/analysis/section_form_input.h"

// Clears every result of an earlier section and copies the editor's
// per-layer choices, detail blocks and fill, as the form held them, into the
// analysis records.
void PrepareSubCrossSections(const SectionFormInput& form);

// Layer 1 of the acoustic board counts with 0.747 of its width, and so does
// the contact joint above it; applied once per section, kept by the model.
void ApplyAcousticWidthReduction();

// Cross layers, part count, layer areas and layers per part of the current
// pass over the bearing layers.
void GroupSubCrossSections();

struct LayerRange {
  int first = 0;
  int last = -1;  // an empty part has last < first
};
// The layers of part p of a section of several parts.
LayerRange PartLayers(int part);

// Material of part p from the weighting of its layers' grades: modulus and
// strengths into the by-part tables. Returns the material table row.
int LoadPartMaterial(int part, LayerRange layers);

// Values of cross layer c, the one directly above part c; rowBelow is the
// material row of that part (its rolling shear modulus acts).
void LoadCrossLayerValues(int crossLayer, int rowBelow);

