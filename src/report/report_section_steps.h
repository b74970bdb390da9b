// A step that the report's load and resistance tables share: the three
// resistance column heads with their subscripts. Which elements have a row
// and their labels come from result_rows.h.
#pragma once

// The heads "+M [kNm]", "-M [kNm]" and "V [kN]" at 9.5, 12.0 and 14.8 cm on
// the current line, with the subscript "Rk" in normal design or "fi,Rk" and
// two more blanks in fire design; nothing while no fire class is chosen.
// Leaves the Index font selected when it draws. The right end of the heads
// in cm, 0 when none are drawn.
double DrawResistanceHeads();

// The rule under a table's heads on the current line, from 4.4 cm and
// `length` cm long, or longer where the heads end later: it then runs as far
// past their end as it starts before them.
void DrawHeadRule(double length, double headsEnd);
