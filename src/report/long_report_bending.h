// The characteristic bending resistances of a section of several parts,
// sagging (+M) and hogging (-M): three stress checks per part, the part's
// governing value and the slot's. The report's own values, formed once after
// the analysis into ReportResistances and only drawn by the slots.
#pragma once

// +M_Rk of the span slot of `column`.
void DrawPositiveBendingResistance(int column);
// -M_Rk of the span slot of `column`, with the note on the supports.
void DrawNegativeBendingResistance(int column);
// Forms +M_Rk and -M_Rk of every part of `column` and the column's governing
// values, from the top part down.
void FormBendingResistances(int column);
