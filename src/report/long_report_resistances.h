// The long report's own resistances: per part, per joint and per column the
// report-side tables of CrossSectionProperties, formed once after the
// analysis from its per-column stresses and strengths. The long report's
// slots only draw them.
#pragma once

// The tables of every element column (0..6) the long report prints; the
// governing bending values of the others stay unbounded.
void FormReportResistances();
