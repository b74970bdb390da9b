// What the result tables share: which elements have a line, the element's
// label and the supports it spans, and the design and fire forms.
#pragma once

#include <string>

// An element has a line when its length exceeds 1 mm: the calculation
// leaves a tiny length instead of 0 for an element that is switched off.
bool ElementIsListed(int e);
// The supports of element e: "a" for the left cantilever, "a, b" .. "e, f"
// for the spans, the last support's letter for the right cantilever.
std::string SupportsOfElement(int e);
// The element's label on the current line in the Normal font: the
// cantilevers' message rows at x 4.5, the span number at x 5.0.
void DrawElementLabel(int e, int leftCantileverRow, int rightCantileverRow);
// The right end (cm) of the label DrawElementLabel draws.
double ElementLabelEnd(int e, int leftCantileverRow, int rightCantileverRow);
// Cold design: the report's fire class is R-0.
bool ColdDesign();
// Fire design: a fire class above R-0; below 0 (no class chosen) is neither.
bool FireDesign();
