#include "report/long_report_resistances.h"

#include "analysis/beam_model.h"
#include "report/long_report_bending.h"
#include "report/long_report_lines.h"
#include "report/long_report_shear.h"
#include "report/long_report_whole_section.h"

namespace {

constexpr int kLastElementColumn = 6;

}  // namespace

void FormReportResistances() {
  ReportResistancesRecord& r = ReportResistances;
  r = {};
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int column = 0; column <= kLastElementColumn; ++column) {
    r.PosMomentByColumn[column] = 1.0e14f;
    r.NegMomentByColumn[column] = -1.0e14f;
    if (BeamModel.ReportLengthActual[column] < kShortestPrintedSlot) continue;
    if (p.PartCount > 1) {
      FormBendingResistances(column);
      FormShearResistances(column);
    } else if (p.PartCount == 1) {
      FormWholeSectionResistances(column);
    }
  }
}
