// Stresses of the section under the reference moment and shear force, run
// inside a gamma pass right after EIef, on the section as analysed (turned
// over when the pass turned it).
#pragma once

// Edge and centroid stresses of every part (σ = M/EI_ef·E·z, N/mm²), their
// zero lines, the static moments at every joint and zero line
// (S = Σ E·A·z, N·mm) and the shear stresses there (τ = V·S/(EI_ef·b)).
void ComputePartStresses();

// The same for a section of one part (no cross layer): σ = M/EI·E·(z − z_s).
void ComputeWholeSectionStresses();
