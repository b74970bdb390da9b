// The diagrams of the analysis window, each drawn into the diagram canvas
// and shown in the window's image control. Every caller clears the canvas,
// computes the quantity's envelope, draws it and discards the envelope's
// lists again. The drawings take the combination or deflection variant from
// the option that is on.
// Defined in diagram_canvas.cpp, diagram_options.cpp, diagram_moment.cpp,
// diagram_shear.cpp, diagram_reactions.cpp, diagram_deflection.cpp.
#pragma once

// Paints the whole canvas grey, RGB(230, 230, 230), and shows it.
void ClearDiagramImage();

// Shows the combination options and hides the deflection-variant options,
// and the other way round.
void ShowCombinationOptions();
void ShowDeflectionVariantOptions();

// Limit lines of the design moment of the selected combination, with the
// values at the supports and the extremes, in kNm.
void DrawMomentDiagram();
// Limit lines of the design shear force of the selected combination, with
// the values at both ends of every element, the jumps at point loads and the
// extremes, in kN.
void DrawShearDiagram();
// One bar per support for the largest (pressing) and the smallest (lifting)
// design reaction of the selected combination, in kN.
void DrawReactionDiagram();
// Largest and smallest deflection of the selected variant along the beam,
// in mm, titled in the words of the norm in force.
void DrawDeflectionDiagram();
