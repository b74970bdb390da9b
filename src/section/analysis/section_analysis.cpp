#include "section/analysis/section_analysis.h"

#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/section_resistances.h"
#include "section/analysis/sub_cross_sections.h"
#include "section/model/cross_section_model.h"

void SkipSpanColumn(int column, float effectiveLength) {
  CrossSectionProperties.SpanColumn = column;
  CrossSectionModel.EffectiveLength = effectiveLength;
}

void RunColumnAnalysis(int column, float effectiveLength) {
  SkipSpanColumn(column, effectiveLength);
  RunGammaMethod();
  ComputeStressFactors();
  ComputeSectionResistances();
}

void AnalyseSpanColumn(int column, float effectiveLength) {
  RunColumnAnalysis(column, effectiveLength);
  if (CrossSectionModel.Flipped == 1) {
    FlipCrossSection();
    CrossSectionModel.Flipped = 0;
  }
}

void AnalyseAppliedCrossSection(const SectionFormInput& form) {
  GammaMethodStatus = {};
  PrepareSubCrossSections(form);
  AnalyseSpanColumn(0, CrossSectionModel.EffectiveLength);
}
