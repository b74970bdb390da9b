// One block of each analysis-window diagram: the whole diagram of one
// combination k (1..5) or deflection variant v (1..5), drawn into the
// drawing session that runs. The diagrams of diagrams.h draw the block of
// the selected option onto the canvas; the envelope lists of the quantity
// must be filled, as there.
// Defined in diagram_moment.cpp, diagram_shear.cpp, diagram_reactions.cpp,
// diagram_deflection.cpp.
#pragma once

void DrawMomentBlock(int k);
void DrawShearBlock(int k);
void DrawReactionBlock(int k);
void DrawDeflectionBlock(int v);
