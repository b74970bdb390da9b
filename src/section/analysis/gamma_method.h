// Effective bending stiffness of the layered section by the gamma method of
// mechanically jointed beams: the parts act together through the rolling
// shear of the cross layers between them. One pass works for the span
// column and effective length the caller set.
#pragma once

#include <cstdint>

// What the passes found that the user must be told: the passes in which the
// neutral axis lay outside part 2 even with the section turned over, since
// the analysing action began. The analysis goes on with the turned section;
// whoever ran it shows the warning once for each such pass.
struct GammaMethodStatusRecord {
  std::int32_t PassesWithoutZeroLineInPart2 = 0;
};
inline GammaMethodStatusRecord GammaMethodStatus;

// Forgets the passes of earlier actions: the first step of every analysing
// action (Apply, an element load, a calculation).
void ClearGammaMethodStatus();

// First pass over all layers; a section whose layer 1 is the acoustic board
// gets a second pass without its two bottom layers.
void RunGammaMethod();

// One pass over the bearing layers: grouping, gamma factors, neutral axis
// (turning the section over when it does not lie in part 2), EIef, the
// reference stresses and, in the first pass, the self weight.
void ComputeGammaMethodPass();

// Keeps the first pass and runs the second one without layers 1 and 2.
void PrepareSecondGammaPass();

// Turns the section upside down (or back): layer arrays, cross-layer
// positions and layer counts mirror; part and cross-layer values come from
// the copy the pass saved, turned; connections and neutral axis follow.
void FlipCrossSection();

// The section turned back the right way up by `flip` when a pass left it
// turned over, and marked unturned (CrossSectionModel.Flipped = 0). The
// beam model hands in the flip it is bound to, which its tests replace.
void TurnSectionBack(void (*flip)() = FlipCrossSection);

// Slip modulus K of the connection through a cross layer, N/mm²:
// K = G_R·b_min·share / d_QL; a cross layer without thickness connects
// nothing (0).
float SlipModulusOf(float rollingShearModulus, float minContact, float share, float thickness);
