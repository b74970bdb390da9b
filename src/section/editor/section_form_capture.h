// What the analysis and the picture take from the editor's form: the
// capture of the choices they copy. The editor's Apply and its picture pass
// through here; the element loader takes the same values from the section
// it made from its record.
#pragma once

#include "section/analysis/section_form_input.h"
#include "section/analysis/section_from_record.h"

// The choices of the section's n layers as the controls of the editor window
// hold them; numbers are read from the field texts.
SectionFormInput CaptureSectionForm();

// The picture's form values as the controls of the editor window hold them.
SectionPictureInput CaptureSectionPictureInput();

// The picture of the section the editor's form shows, drawn from those
// values: every change of the form that alters the section redraws it.
void DrawFormPicture();
