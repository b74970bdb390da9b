// The cross-section analysis as its callers run it.
#pragma once

#include "section/analysis/section_form_input.h"

// The gamma method, stress factors and resistances of span column `column`
// at the effective length `effectiveLength` (m), which the analysis keeps as
// the column and length it works on (CrossSectionProperties.SpanColumn,
// CrossSectionModel.EffectiveLength); leaves the section turned over when
// the gamma method turned it (CrossSectionModel.Flipped = 1).
void RunColumnAnalysis(int column, float effectiveLength);

// Sets the column and effective length (m) the analysis works on; also for
// a span column whose element is absent and is not analysed, so that the
// span loop leaves those of its last column, analysed or not.
void SetSpanColumnAndLength(int column, float effectiveLength);

// One span column at its effective length (m): the gamma method, the stress
// factors and resistances, and the section turned back when the analysis
// turned it over. The beam analysis runs it per element and span; the
// copies of the editor made by PrepareSubCrossSections serve every column.
void AnalyseSpanColumn(int column, float effectiveLength);

// The analysis of a section just applied in the editor or loaded from the
// catalogue: the warnings of earlier actions forgotten, the editor's
// choices copied from the form, then column 0 (whatever column an earlier
// span loop left behind) at the effective length the model holds.
void AnalyseAppliedCrossSection(const SectionFormInput& form);
