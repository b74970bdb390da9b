#include "section/analysis/section_analysis.h"

#include "section/analysis/cross_section_properties.h"
#include "section/analysis/gamma_method.h"
#include "section/analysis/section_resistances.h"
#include "section/analysis/sub_cross_sections.h"
#include "section/model/cross_section_model.h"

void SetSpanColumnAndLength(int column, float effectiveLength) {
  CrossSectionProperties.SpanColumn = column;
  CrossSectionModel.EffectiveLength = effectiveLength;
}

void RunColumnAnalysis(int column, float effectiveLength) {
  SetSpanColumnAndLength(column, effectiveLength);
  RunGammaMethod();
  ComputeStressFactors();
  ComputeSectionResistances();
}

void AnalyseSpanColumn(int column, float effectiveLength) {
  RunColumnAnalysis(column, effectiveLength);
  TurnSectionBack();
}

void AnalyseAppliedCrossSection(const SectionFormInput& form) {
  ClearGammaMethodStatus();
  PrepareSubCrossSections(form);
  AnalyseSpanColumn(0, CrossSectionModel.EffectiveLength);
}
