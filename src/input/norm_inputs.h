// The inputs that follow the design norm: the DIN or EN snow inputs and the
// use-category list of the norm (and language) in force.
#pragma once

// Shows the snow inputs of the norm set in NormDinOption / NormEnOption,
// refills UseCategoryCombo and selects LoadInput.CategoryIndex. With
// neither option set nothing changes.
void ApplyNormInputs();
