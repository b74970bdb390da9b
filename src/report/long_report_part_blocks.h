// The gamma method of a section of several parts, as formula lines: the
// parts' geometry with the cross layers between them, the slip moduli and
// gamma factors, the centroids, and the effective bending stiffness between
// the norm's notes. The span slots print the load-bearing pass; an acoustic
// section's stiffness derivation prints its first pass with the same lines.
#pragma once

#include <cstdint>

#include "section/analysis/cross_section_properties.h"

// The per-column tables of one pass of the analysis.
struct PartTables {
  int partCount = 0;
  const FlagByColumn& flipped;
  const PartColumns& height;
  const PartColumns& area;
  const PartColumns& modulus;
  const PartColumns& rollingShearModulus;  // [column][cross layer]
  const PartColumns& minContactJoint;
  const PartColumns& crossLayerShare;  // fraction
  const PartColumns& crossLayerThickness;
  const PartColumns& gamma;
  const PartColumns& centroid;
  const PartColumns& inertia;
  const PartColumns& neutralAxisOffset;
};

// The load-bearing pass (CrossSectionProperties).
PartTables LoadBearingTables();
// The first pass over the whole build-up of an acoustic section.
PartTables FirstPassTables();

// Height, area and modulus of every part, and the cross layer above each
// part but the last; a page-break check after each part.
void DrawPartGeometryBlock(const PartTables& tables, int column);
// K and γ of every part, γ2 = 1 for the middle part.
void DrawPartGammaBlock(const PartTables& tables, int column);
// Centroid, moment of inertia and zero-stress plane of every part, with the
// page-break check between two parts: the last stays with the effective
// stiffness drawn after it (DrawStiffnessLines).
void DrawPartCentroidBlock(const PartTables& tables, int column);
// EI_ef (or EI_ef,ser) in kNm² between the notes of the chosen norm.
void DrawStiffnessLines(double stiffness, bool serviceability);
