// Steps that the report's load and resistance tables share: line advances,
// which elements have a row, the element label of a row and the three
// resistance column heads with their subscripts.
#pragma once

#include <string>

// ReportState.CursorY += lines × ReportState.LineStep.
void AdvanceReportLines(float lines);
// Element e (0 left cantilever, 1..5 spans, 6 right cantilever) has a row:
// the calculation leaves an absent element at 1 mm or less.
bool IsReportedElement(int e);
// The row's label on the current line in the Normal font: the cantilevers'
// message rows at 4.5 cm, the span number at 5.0 cm.
void DrawElementLabel(int e, int leftCantileverRow, int rightCantileverRow);
// The heads "+M [kNm]", "-M [kNm]" and "V [kN]" at 9.5, 12.0 and 14.8 cm on
// the current line, with the subscript "Rk" in normal design or "fi,Rk" and
// two more blanks in fire design; nothing while no fire class is chosen.
// Leaves the Index font selected when it draws.
void DrawResistanceHeads();
// Number with two decimals.
std::string ReportDecimal(double value);
