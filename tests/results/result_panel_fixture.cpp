#include "results/result_panel_fixture.h"

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "results/result_panel.h"
#include "serviceability/deflection_factors.h"
#include "serviceability/serviceability_results.h"

namespace results_test {

const std::vector<DeflectionRowControls> kDeflectionRows = {
    {kInstantDeflectionField, kInstantDeflectionSpanLabel, kInstantDeflectionRatioField,
     {182, 183, 184, 181, 205, kInstantDeflectionRatioField}, 264, 263},
    {kCreepDeflectionField, kCreepDeflectionSpanLabel, kCreepDeflectionRatioField,
     {190, 191, 192, 189, 206, kCreepDeflectionRatioField}, 266, 265},
    {kFinalDeflectionField, kFinalDeflectionSpanLabel, kFinalDeflectionRatioField,
     {198, 199, 200, 197, 207, kFinalDeflectionRatioField}, 268, 267},
};

void ResultPanelTest::SetUp() {
  MainWindowTest::SetUp();
  // The window is built with its rows shown; start-up hides them.
  HideResults();
  // Normal design: GammaM 1.3; kmod of service class 1 for combinations
  // 1..5 with snow of class 2 and imposed load of class 3.
  DesignFactors.GammaM = 1.3f;
  DesignFactors.KmodOfCombination = {0.0f, 0.6f, 0.9f, 0.8f, 0.8f, 0.8f};
  UtilisationSummary.BendingPositive = 0.5f;
  UtilisationSummary.BendingNegative = 0.4f;
  UtilisationSummary.Shear = 0.3f;
  UtilisationSummary.GoverningCombinationMomentPos = 3;
  UtilisationSummary.GoverningCombinationMomentNeg = 3;
  UtilisationSummary.GoverningCombinationShear = 3;
  // 5 mm on a 4.5 m span: 5·300/4500 = 0.33 of the limit.
  for (int c = 1; c <= 3; ++c) SetDeflection(c, 5.0f, 4500.0f, 0.33f);
}

void ResultPanelTest::SetDeflection(int c, float w, float length, float utilisation) {
  ServiceabilityResults.GoverningW[static_cast<std::size_t>(c)] = w;
  ServiceabilityResults.GoverningLength[static_cast<std::size_t>(c)] = length;
  ServiceabilityResults.GoverningElementText[static_cast<std::size_t>(c)] =
      TextTables.Message[static_cast<std::size_t>(DeflectionElementPhraseRow(c, 1))];
  UtilisationSummary.Deflection[static_cast<std::size_t>(c)] = utilisation;
}

void ResultPanelTest::ChooseFireClass(const std::string& text) {
  platform::AddItem(W, kFireClassCombo, text);
  platform::SetState(W, kFireClassCombo, platform::ItemCount(W, kFireClassCombo) - 1);
}

bool ResultPanelTest::Shown(int control) { return platform::IsShown(W, control); }

std::string ResultPanelTest::Text(int control) { return platform::GetText(W, control); }

}  // namespace results_test
