#include "report/long_report_several_parts.h"

#include "report/long_report_bending.h"
#include "report/long_report_formulas.h"
#include "report/long_report_lines.h"
#include "report/long_report_part_blocks.h"
#include "report/long_report_shear.h"
#include "report/long_report_slots.h"
#include "report/report_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"

namespace {

// Top-edge, centroid and bottom-edge stress of every part per kNm of the
// reference moment, from the top part down. A turned column shows the
// section as entered: its parts in mirrored order, edges swapped and signs
// changed (a zero stays unsigned).
void DrawPartStressLines(int column) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int flipped = p.FlippedByColumn[column];
  if (flipped > 1) return;
  const double unit = CrossSectionModel.UnitMoment;
  for (int k = p.PartCount; k >= 1; --k) {
    const int m = p.PartCount - k + 1;
    const bool turned = flipped == 1;
    const int number = turned ? m : k;
    const double top = (turned ? 0.0 - p.PartStressBottom[column][m] : p.PartStressTop[column][k]) / unit;
    const double normal = (turned ? 0.0 - p.PartStressNormal[column][m] : p.PartStressNormal[column][k]) / unit;
    const double bottom = (turned ? 0.0 - p.PartStressTop[column][m] : p.PartStressBottom[column][k]) / unit;
    DrawReferenceStressLine(Numbered(1038, number), "  = ", top, "m,k", 1.5);
    DrawReferenceStressLine(Numbered(1039, number), "    = ", normal, NormalStressIndex(normal), 1.5);
    DrawReferenceStressLine(Numbered(1040, number), "  = ", bottom, "m,k", 2);
  }
}

}  // namespace

void DrawSeveralPartSlot(int column) {
  const PartTables tables = LoadBearingTables();
  DrawPartGeometryBlock(tables, column);
  DrawPartGammaBlock(tables, column);
  DrawPartCentroidBlock(tables, column);
  DrawStiffnessLines(CrossSectionProperties.EffectiveStiffnessByColumn[column], false);
  if (!EndStiffnessBlock(column)) return;
  DrawPartStressLines(column);
  LongReportPageBreak();
  DrawPositiveBendingResistance(column);
  DrawNegativeBendingResistance(column);
  DrawPartShearResistance(column);
  DrawJointShearResistance(column);
}
