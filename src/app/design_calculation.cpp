#include "app/design_calculation.h"

#include "analysis/beam_model.h"
#include "analysis/beam_solver.h"
#include "analysis/design_results.h"
#include "analysis/moment_envelope.h"
#include "analysis/reaction_envelope.h"
#include "analysis/shear_envelope.h"
#include "app/analysis_window.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/design_input_reading.h"
#include "input/load_drawing.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/images.h"
#include "report/long_report_resistances.h"
#include "results/calculation_verdict.h"
#include "results/result_panel.h"
#include "results/vibration_row.h"
#include "section/editor/gamma_method_warning.h"
#include "serviceability/deflection_envelope.h"
#include "serviceability/vibration_check.h"
#include "serviceability/vibration_verdict.h"

namespace {

using namespace platform;

constexpr int W = kMainWindow;
constexpr int kHintTitleRow = 1041;  // "HINWEIS"
constexpr int kHintFirstRow = 1042;
constexpr int kHintLastRow = 1044;

// Each envelope leaves its utilisations, extremes and governing values; its
// point lists are formed only when a diagram is drawn.
void FormEnvelopes() {
  ComputeMomentEnvelope(EnvelopeLists::Dropped);
  ComputeShearEnvelope(EnvelopeLists::Dropped);
  ComputeReactionEnvelope();
  ClearReactionEnvelope();
  ComputeDeflectionEnvelope(EnvelopeLists::Dropped);
}

// Without the check the row shows nothing and the verdict passes, so a
// failed check of an earlier calculation cannot fail this one.
void CheckVibrationIfChosen() {
  if (DesignOptions.VibrationCheck == 1) {
    CheckVibration();
  } else {
    ClearVibrationVerdict();
  }
  ShowVibrationRow();
}

// Only the short report has a preview.
void EnablePrinting() {
  EnableToolBarButton(W, kMainToolBar, kPrintReportButton, true);
  Enable(W, kShortReportOption, true);
  Enable(W, kLongReportOption, true);
  EnableToolBarButton(W, kMainToolBar, kPreviewReportButton, GetState(W, kShortReportOption) == 1);
}

}  // namespace

void RunDesignCalculation() {
  CalculationState.AnalysisDone = 1;
  DrawStaticSystemAndLoads();
  ReadDesignInput();
  ComputeSpanSections();
  ShowGammaMethodWarnings();
  FormReportResistances();
  SolveContinuousBeam();
  FormEnvelopes();
  ShowResults();
  CheckVibrationIfChosen();
  SetControlImage(W, kCalculateButton, GetImageHandle(CalculateButtonFace()));
  EnablePrinting();
  ShowDeflectionHint();
  OpenAnalysisWindow();
}

void ShowDeflectionHint() {
  if (IsFireDesign() || !FinalDeflectionIsLarge()) return;
  std::string text = TextTables.Message[kHintFirstRow];
  for (int row = kHintFirstRow + 1; row <= kHintLastRow; ++row) text += "\r" + TextTables.Message[row];
  MessageBox(TextTables.Message[kHintTitleRow], text);
}
