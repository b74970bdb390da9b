// The body of a span slot for a section of one part: the whole section's
// geometry and stiffness, its edge stresses, the bending resistances at the
// two edges with the finger-joint reduction, and the shear resistance at the
// neutral axis and in every glued joint.
#pragma once

// The whole section's values of one pass, for one column.
struct WholeSectionValues {
  double height = 0;     // mm
  double area = 0;       // mm²
  double modulus = 0;    // N/mm²
  double inertia = 0;    // mm⁴
  double neutralAxis = 0;  // mm
  double stiffness = 0;  // N·mm²
};

// The whole-section values of one column of an analysis pass (the load-
// bearing properties or the serviceability first pass hold the same fields).
template <typename PassRecord>
WholeSectionValues WholeSectionValuesOf(const PassRecord& pass, int column) {
  WholeSectionValues values;
  values.height = pass.WholeHeightByColumn[column];
  values.area = pass.WholeAreaByColumn[column];
  values.modulus = pass.WholeModulus[column][1];
  values.inertia = pass.WholeInertiaByColumn[column];
  values.neutralAxis = pass.WholeNeutralAxisByColumn[column];
  values.stiffness = pass.EffectiveStiffnessByColumn[column];
  return values;
}

// The six lines of height, area, modulus, inertia, neutral axis and
// EI_ef (EI_ef,ser for the serviceability pass).
void DrawWholeSectionLines(const WholeSectionValues& values, bool serviceability);
// The one-part body of the span slot of `column`; nothing unless the
// section has exactly one part.
void DrawWholeSectionSlot(int column);
// Forms the bending resistances at both edges, the shear resistances at the
// neutral axis and in every joint, and the governing values of `column` of a
// section of one part.
void FormWholeSectionResistances(int column);
