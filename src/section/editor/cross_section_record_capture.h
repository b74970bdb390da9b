// A cross-section record captured from the editor's form, for Save.
// Defined in cross_section_record_capture.cpp.
#pragma once

#include "section/model/cross_section_record.h"

// The editor's current cross-section: the per-layer values and the unit
// loads and factors from the model, everything else from the controls of the
// editor window.
CrossSectionRecord CaptureCrossSectionRecord();
