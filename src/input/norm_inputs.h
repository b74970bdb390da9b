// The inputs that follow the design norm: the DIN or EN snow inputs and the
// use-category list of the norm (and language) in force.
#pragma once

// Shows the snow inputs of the norm set in NormDinOption / NormEnOption (under
// EN after bringing them in line with SnowCheck), refills UseCategoryCombo
// with the categories of the norm, under EN in French with the garages F and
// G, and selects LoadInput.CategoryIndex. With neither option set nothing
// changes. The caller brings the snow values and the imposed load in line.
void ApplyNormInputs();
// Refills UseCategoryCombo with the categories of the norm and language in
// force and selects LoadInput.CategoryIndex; nothing without a norm option.
void ListUseCategories();
