// What the analysis takes from the editor's form: the capture of the
// choices it copies, and the warnings of its passes shown as the editor's
// message boxes. The element loader, the editor's Apply and the calculation
// pass through here.
#pragma once

#include "section/analysis/section_form_input.h"

// The choices of the section's n layers as the controls of the editor window
// that exists (11, else the hidden 12) hold them; numbers are read from the
// field texts.
SectionFormInput CaptureSectionForm();

// The gamma method's warning, once for every pass counted in
// GammaMethodStatus since it was last cleared; clears the count.
void ShowGammaMethodWarnings();
