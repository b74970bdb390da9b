// What the analysis takes from the editor's form: the capture of the
// choices it copies. The editor's Apply passes through here; the element
// loader takes the same values from the section it made from its record.
#pragma once

#include "section/analysis/section_form_input.h"

// The choices of the section's n layers as the controls of the editor window
// hold them; numbers are read from the field texts.
SectionFormInput CaptureSectionForm();
