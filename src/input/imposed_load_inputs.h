// The imposed load: by use category (with a partition surcharge) or typed
// per column with a load-duration class and a psi pair.
#pragma once

// Applies UseCategoryCheck: category mode or free input, each from its
// defaults (class "kurz", psi 0.7 / 0.3). Free input drops the category load
// and the partition surcharge and opens the typed fields in use.
void ApplyImposedLoadMode();
// Free input only (LoadInput.ImposedLoadMode 1): enable the imposed-load
// fields of the spans in use and empty and disable the others; the cantilever
// fields follow their checks. In category mode the fields stay closed.
void EnableImposedLoadFields();
void ApplyLeftCantileverImposedLoad();
void ApplyRightCantileverImposedLoad();
// The chosen DurationClassCombo / PsiCombo item into LoadInput and the
// labels; no selection changes nothing.
void ApplyDurationClass();
void ApplyPsiChoice();
// The chosen partition option as a line load on the element's strip.
void ApplyPartitionSurcharge();
