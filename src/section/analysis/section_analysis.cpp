#include "section/analysis/section_analysis.h"

#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/section_resistances.h"
#include "section/analysis/sub_cross_sections.h"
#include "section/model/cross_section_model.h"

void RunColumnAnalysis() {
  RunGammaMethod();
  ComputeStressFactors();
  ComputeSectionResistances();
}

void AnalyseSpanColumn() {
  RunColumnAnalysis();
  if (CrossSectionModel.Flipped == 1) {
    FlipCrossSection();
    CrossSectionModel.Flipped = 0;
  }
}

void AnalyseAppliedCrossSection(const SectionFormInput& form) {
  CrossSectionProperties.SpanColumn = 0;
  GammaMethodStatus = {};
  PrepareSubCrossSections(form);
  AnalyseSpanColumn();
}
