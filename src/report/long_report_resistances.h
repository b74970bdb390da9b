// The long report's own resistances: per part, per joint and per column,
// formed once after the analysis from its per-column stresses and strengths
// by the checks the report prints. The long report's slots only draw them.
#pragma once

#include "section/analysis/cross_section_properties.h"

// kNm and kN, per span column; parts 1..3 and joints 1..7 under the numbers
// the report's rows read them by, slot 0 unused. An element column the report
// does not print keeps its governing bending values unbounded (±1e14), every
// other entry it leaves at 0.
struct ReportResistancesRecord {
  // +M_Rk of each part at its top edge, centroid and bottom edge, the
  // part's governing value and the column's.
  PartColumns PartPosMomentTop{};
  PartColumns PartPosMomentMiddle{};
  PartColumns PartPosMomentBottom{};
  PartColumns PartPosMoment{};
  ByColumn PosMomentByColumn{};
  // -M_Rk alike; the governing values are those nearest to zero.
  PartColumns PartNegMomentTop{};
  PartColumns PartNegMomentMiddle{};
  PartColumns PartNegMomentBottom{};
  PartColumns PartNegMoment{};
  ByColumn NegMomentByColumn{};
  // V_Rk at the zero line of each part and in each glued joint, and the
  // column's smallest.
  PartColumns PartShearResistance{};
  LayerColumns JointShearResistance{};
  ByColumn ShearByColumn{};
};
inline ReportResistancesRecord ReportResistances;

// The tables of every element column (0..6) the long report prints, formed
// anew after each calculation.
void FormReportResistances();
