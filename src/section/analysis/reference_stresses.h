// Stresses of the section under the reference moment and shear force, run
// inside a gamma pass right after EIef, on the section as analysed (turned
// over when the pass turned it).
#pragma once

// Edge and centroid stresses of every part, their zero lines, the static
// moments at every joint and zero line, and the shear stresses there.
void ComputePartStresses();

// The same for a section of one part (no cross layer).
void ComputeWholeSectionStresses();
