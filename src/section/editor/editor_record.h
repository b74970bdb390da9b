// A cross-section record and the editor's form: captured from the form for
// Save, replayed into it for Open and for the catalogue's records.
// Defined in cross_section_record_capture.cpp and
// cross_section_record_replay.cpp.
#pragma once

#include "section/model/cross_section_record.h"

// The editor's current cross-section: the per-layer values and the unit
// loads and factors from the model, everything else from the controls of the
// editor window that exists.
CrossSectionRecord CaptureCrossSectionRecord();

// Writes the record into the model and the controls of the editor window that
// exists, whose form the caller has built and reset to a new section, and
// runs the editor's refresh operations between the fields. The caller runs
// the steps that follow the last field.
void ReplayCrossSectionRecord(const CrossSectionRecord& record, RecordSource source);
