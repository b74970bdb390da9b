// The cross-section analysis as its callers run it.
#pragma once

#include "section/analysis/section_form_input.h"

// The gamma method, stress factors and resistances of the column and
// effective length set in CrossSectionProperties.SpanColumn and
// CrossSectionModel.EffectiveLength; leaves the section turned over when the
// gamma method turned it (CrossSectionModel.Flipped = 1).
void RunColumnAnalysis();

// One span column: the gamma method for the column and effective length
// the caller set in CrossSectionProperties.SpanColumn and
// CrossSectionModel.EffectiveLength, the stress factors and resistances,
// and the section turned back when the analysis turned it over. The beam
// analysis runs it per element and span; the copies of the editor made by
// PrepareSubCrossSections serve every column.
void AnalyseSpanColumn();

// The analysis of a section just applied in the editor or loaded from the
// catalogue: column 0 (whatever column an earlier report or span loop left
// behind), the warnings of earlier analyses forgotten, the editor's choices
// copied from the form, then one span column at the effective length the
// model holds.
void AnalyseAppliedCrossSection(const SectionFormInput& form);
