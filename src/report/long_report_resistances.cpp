#include "report/long_report_resistances.h"

#include "analysis/beam_model.h"
#include "report/long_report_bending.h"
#include "report/long_report_lines.h"
#include "report/long_report_shear.h"
#include "report/long_report_whole_section.h"
#include "section/analysis/cross_section_properties.h"

namespace {

constexpr int kLastElementColumn = 6;

}  // namespace

void FormReportResistances() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int column = 0; column <= kLastElementColumn; ++column) {
    p.PosMomentByColumn[column] = 1.0e14f;
    p.NegMomentByColumn[column] = -1.0e14f;
    if (BeamModel.ReportLengthActual[column] < kShortestPrintedSlot) continue;
    if (p.PartCount > 1) {
      FormBendingResistances(column);
      FormShearResistances(column);
    } else if (p.PartCount == 1) {
      FormWholeSectionResistances(column);
    }
  }
}
