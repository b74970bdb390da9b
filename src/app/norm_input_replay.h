// The snow and imposed-load inputs brought back in line with the norm in
// force, after the editor or the access box has changed the norm or the
// element under them.
#pragma once

// Whether the DIN snow zone inputs are switched by ComputeSnowCheck again
// (the editor does; leaving the own-section mode does not).
enum class SnowComputeReplay { Skip, WhenChecked };

// ApplyNormInputs, ApplySnowInputs, ApplySnowComputeMode (when asked and
// ComputeSnowCheck is ticked), ComputeSnowLoad, ApplyImposedLoadMode and
// ApplyUseCategory, in this order.
void ReplayNormDependentInputs(SnowComputeReplay snowCompute);
