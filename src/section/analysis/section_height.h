// The total height of a cross-section: its layers and the detail blocks in
// use, as the picture draws it and the calculate check compares it.
#pragma once

#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"

// mm: the layers' total, then the top block's thickness and the bottom
// block's two, each added in single precision (0 for a block not in use).
float TotalHeightOf(float layers, double top, double bottomLow, double bottomHigh);

// mm, unrounded: the section of `m` with the detail blocks `top` and
// `bottom`, a block counting while its check is on.
float SectionTotalHeight(const CrossSectionModelRecord& m, const TopBlockInput& top, const BottomBlockInput& bottom);
