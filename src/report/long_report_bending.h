// The characteristic bending resistances of a section of several parts,
// sagging (+M) and hogging (-M): three stress checks per part, the part's
// governing value and the slot's. The report's own values, stored in the
// report-only tables of CrossSectionProperties.
#pragma once

// +M_Rk of the current span slot.
void DrawPositiveBendingResistance();
// -M_Rk of the current span slot, with the note on the supports.
void DrawNegativeBendingResistance();
