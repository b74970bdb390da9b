// A stored section shown in the editor's form: the model is made from the
// record by the section's own rules (section/analysis/section_from_record.h),
// and the form shows that model and the texts only the record holds.
#pragma once

#include "section/analysis/section_from_record.h"
#include "section/model/cross_section_record.h"

// Shows the section the model holds, made from `record` as `section` tells,
// in the built form of the editor window that exists: the controls are
// written from the model `section` holds, and showing them leaves
// CrossSectionModel as it is. The fill inputs start empty whatever the form
// showed before, the kind list enabled by the section's board detail. The
// form's own refresh procedures give the fields their enabled and shown
// states. The editor's checks of the boards and contact joints follow, as
// after every open: where they add up the model ends as the section made
// it. Draws the picture.
void ShowSectionInEditor(const CrossSectionRecord& record, const SectionFromRecord& section);

// A record of a .vdq file made into the model and shown in the editor, with
// the material table of the editor's norm. A record with more than two cross
// layers is refused with "Maximal 2 Querlagen möglich!": the model and the
// form stay as they were. False when refused.
bool OpenRecordInEditor(const CrossSectionRecord& record);
