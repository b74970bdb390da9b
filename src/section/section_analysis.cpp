#include "section/section_analysis.h"

#include "section/cross_section_model.h"
#include "section/cross_section_properties.h"
#include "section/gamma_method.h"
#include "section/section_resistances.h"
#include "section/sub_cross_sections.h"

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

void AnalyseAppliedCrossSection() {
  CrossSectionProperties.SpanColumn = 0;
  PrepareSubCrossSections();
  AnalyseSpanColumn();
}
