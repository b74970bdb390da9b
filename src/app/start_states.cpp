#include "app/start_states.h"

#include <initializer_list>

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/imposed_load_inputs.h"
#include "input/norm_inputs.h"
#include "platform/controls.h"
#include "results/result_panel.h"
#include "results/result_panel_state.h"

namespace {

using namespace platform;

constexpr int W = kMainWindow;

// Message row of "mittel", the duration class text before the imposed-load
// mode sets its own.
constexpr int kMediumTextRow = 4;

void Disable(std::initializer_list<int> controls) {
  for (int c : controls) Enable(W, c, false);
}

void Hide(std::initializer_list<int> controls) {
  for (int c : controls) Show(W, c, false);
}

void Clear(std::initializer_list<int> controls) {
  for (int c : controls) SetText(W, c, "");
}

void EmptyAndDisableImposedLoadFields() {
  for (int column = kLeftCantilever; column <= kRightCantilever; ++column) {
    SetText(W, kImposedLoadField + column, "");
    Enable(W, kImposedLoadField + column, false);
  }
}

}  // namespace

void ApplyFirstStartStates() {
  SetState(W, kNormDinOption, 0);
  SetState(W, kNormEnOption, 1);
  Disable({kNormDinOption, kNormEnOption});
  Hide({kSnowDurationCaption, kSnowDurationClassCombo, kSnowPsiCaption, kSnowPsiSubscript, kSnowPsiCombo});
  SetState(W, kLongReportOption, 0);
  SetState(W, kShortReportOption, 1);
  SetState(W, kGraphicsCheck, 0);
  SetState(W, kVibrationCombo, 0);
  // Three spans without cantilevers.
  Disable({kSpanLengthField + 4, kSpanLengthField + 5, kSpanLengthField + kLeftCantilever,
           kSpanLengthField + kRightCantilever});
  for (int column : {4, 5, kLeftCantilever, kRightCantilever})
    for (int base :
         {kDeadLoadField, kPointDeadLoadField, kPointDeadPosField, kPointImposedLoadField, kPointImposedPosField})
      Enable(W, base + column, false);
  // No snow.
  Disable({kSnowLoadField, kAltitudeField});
  Clear({kSnowLoadField, kAltitudeField});
  Disable({kComputeSnowCheck});
  Disable({kSnowZoneCombo, kShapeCoefficientField});
  Clear({kSnowZoneCombo, kShapeCoefficientField});
  Disable({kSnowLoadCaption, kSnowLoadUnitMark, kAltitudeCaption, kSnowLoadSubscript, kSnowZoneCaption,
           kShapeCoefficientCaption, kShapeCoefficientSubscript, kComputeSnowCaption, kComputeSnowSubscript});
  Disable({kFillDensityCombo});
  // Imposed load by use category.
  SetState(W, kUseCategoryCheck, 1);
  SetState(W, kUseCategoryCombo, 3);
  Enable(W, kPartitionNoneOption, true);
  SetState(W, kPartitionNoneOption, 1);
  for (int c : {kPartitionLightOption, kPartitionLightUnitMark, kPartitionHeavyOption, kPartitionHeavyUnitMark})
    Enable(W, c, true);
  Disable({kDurationClassCombo, kDurationClassCaption});
  SetState(W, kDurationClassCombo, 2);
  LoadInput.ImposedDurationClass = 3;
  SetText(W, kDurationClassLabel, TextTables.Message[kMediumTextRow]);
  Disable({kPsiCombo, kPsiCaption, kPsiSubscript});
  SetState(W, kPsiCombo, 4);
  SetText(W, kPsiLabel, "0,7 / 0,3");
  EmptyAndDisableImposedLoadFields();
  Disable({kOpenEditorButton, kCalculateButton});
  EnableToolBarButton(W, kMainToolBar, kPrintReportButton, false);
  EnableToolBarButton(W, kMainToolBar, kPreviewReportButton, false);
  Disable({kShortReportOption, kLongReportOption});
  Disable({kFillCheck, kFillDensityUnitCaption});
  SetControlImage(W, kSystemImage, GetImageHandle(kSystemSketchImage));
}

void ApplyStartStates() {
  ApplyFirstStartStates();
  // The panel is built showing its rows; hiding them needs it marked valid.
  ResultPanelState.Valid = 1;
  HideResults();
  ApplyNormInputs();
  ApplyImposedLoadMode();
}
