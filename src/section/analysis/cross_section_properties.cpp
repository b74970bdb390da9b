#include "section/analysis/cross_section_properties.h"

#include "section/model/cross_section_model.h"

void ResetCrossSectionProperties() {
  const std::int32_t column = CrossSectionProperties.SpanColumn;
  CrossSectionProperties = {};
  CrossSectionProperties.SpanColumn = column;
  CrossSectionFirstPass = {};
}

void KeepFirstPass() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  CrossSectionFirstPassRecord& first = CrossSectionFirstPass;
  p.SecondPassStiffness = float(double(CrossSectionModel.MaterialDivisor) * p.EffectiveStiffness);

  const int col = p.SpanColumn;
  first.PartCount = p.PartCount;
  first.CrossLayerCount = p.CrossLayerCount;
  if (!IsSpanColumn(col)) return;
  first.EffectiveStiffnessByColumn[col] = p.EffectiveStiffnessByColumn[col];
  first.FlippedByColumn[col] = p.FlippedByColumn[col];
  for (int part = 1; part <= p.PartCount; ++part) {
    first.SlipModulus[part] = p.SlipModulus[part];
    first.PartHeight[col][part] = p.PartHeight[col][part];
    first.PartArea[col][part] = p.PartArea[col][part];
    first.PartModulus[col][part] = p.PartModulus[col][part];
    first.PartCentroid[col][part] = p.PartCentroid[col][part];
    first.PartInertia[col][part] = p.PartInertia[col][part];
    first.PartGamma[col][part] = p.PartGamma[col][part];
    first.PartNeutralAxisOffset[col][part] = p.PartNeutralAxisOffset[col][part];
    first.WholeModulus[col][part] = p.WholeModulus[col][part];
    // The cross layer printed beside a part: the one above part 1 for the
    // two lower parts, the one below part 3 for the top part.
    const int c = part == 3 ? 2 : 1;
    first.PartRollingShearModulus[col][c] = p.PartRollingShearModulus[col][c];
    first.PartMinContactJoint[col][c] = p.PartMinContactJoint[col][c];
    first.PartCrossLayerShare[col][c] = p.PartCrossLayerShare[col][c];
    first.PartCrossLayerThickness[col][c] = p.PartCrossLayerThickness[col][c];
  }
  first.WholeHeightByColumn[col] = p.WholeHeightByColumn[col];
  first.WholeAreaByColumn[col] = p.WholeAreaByColumn[col];
  first.WholeNeutralAxisByColumn[col] = p.WholeNeutralAxisByColumn[col];
  first.WholeInertiaByColumn[col] = p.WholeInertiaByColumn[col];
}
