// The members of the records a calculation leaves behind, in their order,
// for comparisons that name the member that differs.
#pragma once

#include "analysis/beam_model.h"
#include "report/long_report_resistances.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "support/record_fields.h"

namespace project_test {

const test_support::RecordFields<TopBlockInput>& TopBlockFields();
const test_support::RecordFields<BottomBlockInput>& BottomBlockFields();
const test_support::RecordFields<CrossSectionPropertiesRecord>& CrossSectionPropertiesFields();
const test_support::RecordFields<CrossSectionFirstPassRecord>& CrossSectionFirstPassFields();
const test_support::RecordFields<CrossSectionModelRecord>& CrossSectionModelFields();
const test_support::RecordFields<BeamModelRecord>& BeamModelFields();
const test_support::RecordFields<ReportResistancesRecord>& ReportResistancesFields();

}  // namespace project_test
