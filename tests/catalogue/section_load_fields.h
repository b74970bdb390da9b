// The members of what a section made from its record leaves beside the
// model, in their order, for comparisons that name the member that differs.
#pragma once

#include "section/analysis/section_form_input.h"
#include "section/analysis/section_from_record.h"
#include "support/record_fields.h"

namespace catalogue_test {

const test_support::RecordFields<SectionFormInput>& SectionFormFields();
const test_support::RecordFields<SectionPictureInput>& SectionPictureFields();

}  // namespace catalogue_test
