#include "app/main_window_events.h"

#include "analysis/design_results.h"
#include "app/access_box.h"
#include "app/design_calculation.h"
#include "app/element_choice_events.h"
#include "app/event_loop.h"
#include "app/help_popup.h"
#include "app/numeric_fields.h"
#include "app/section_editor_shell.h"
#include "catalogue/current_element.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_loading.h"
#include "input/element_tab_picture.h"
#include "input/imposed_load_inputs.h"
#include "input/input_checks.h"
#include "input/load_drawing.h"
#include "input/snow_fill_inputs.h"
#include "input/static_system_input.h"
#include "input/system_drawing.h"
#include "input/use_categories.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "report/preview_state.h"
#include "results/result_panel.h"
#include "results/result_panel_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_height.h"
#include "section/model/cross_section_model.h"

namespace {

using namespace platform;

void MarkChanged() { ProjectState.Saved = 0; }

void ShowElementTab() {
  InvalidateResults();
  Enable(kMainWindow, kCalculateButton, false);
  ShowElementTabPicture();
}

void ShowGeometryTab() {
  ComputeElementConstants();
  InvalidateResults();
  Enable(kMainWindow, kCalculateButton, false);
  ClearSystemBand();
  ClearLoadArea();
  DrawStaticSystem();
}

// The checks run on the way to a load tab; only passing them enables
// calculate. The lengths are complete by now: the point loads are held to
// them first. The line-load tab also brings the imposed-load fields in line
// with the span count and cantilevers.
void ShowLoadTab(bool lineLoads) {
  KeepPointLoadsWithinTheirSpans();
  if (lineLoads) ComputeElementConstants();
  ApplySpanCount();
  CheckElementInput();
  if (InputStatus.Complete == 1) ValidateSpanLengths();
  if (lineLoads) {
    EnableImposedLoadFields();
    ApplyLeftCantileverImposedLoad();
    ApplyRightCantileverImposedLoad();
  }
  ClearSystemBand();
  ClearLoadArea();
  DrawStaticSystem();
  ApplyPartitionSurcharge();
  ApplyUseCategory();
  DrawLoads();
  FillDensityChoices();
}

void OnInputTab() {
  switch (GetState(kMainWindow, kInputTabPanel)) {
    case 0: ShowElementTab(); break;
    case 1: ShowGeometryTab(); break;
    case 2: ShowLoadTab(true); break;
    case 3: ShowLoadTab(false); break;
    default: break;
  }
}

void OnShortReport() {
  if (GetState(kMainWindow, kShortReportOption) != 1) return;
  SetState(kMainWindow, kLongReportOption, 0);
  EnableToolBarButton(kMainWindow, kMainToolBar, kPreviewReportButton, true);
  PreviewState.ImageDepth = 32;
  PreviewState.PageCapacity = 5;
  PreviewState.MaxZoom = 1;
}

void OnLongReport() {
  if (GetState(kMainWindow, kLongReportOption) != 1) return;
  SetState(kMainWindow, kShortReportOption, 0);
  EnableToolBarButton(kMainWindow, kMainToolBar, kPreviewReportButton, false);
  PreviewState.ImageDepth = 8;
  PreviewState.PageCapacity = 18;
  PreviewState.MaxZoom = 0;
}

// The common end of the load inputs: the loads are read and drawn anew and
// the project counts as changed.
void RedrawLoadsAndMarkChanged() {
  DrawLoads();
  MarkChanged();
}

// The chosen EN snow items are kept, so that the replays that select them
// again (language switch, norm replays) put back the user's choice.
void OnSnowDurationClass() {
  const int item = GetState(kMainWindow, kSnowDurationClassCombo);
  if (item >= 0) LoadInput.SnowDurationItem = item;
  ApplySnowDurationItem(item);
  InvalidateResults();
  RedrawLoadsAndMarkChanged();
}

void OnSnowPsi() {
  const int item = GetState(kMainWindow, kSnowPsiCombo);
  if (item >= 0) LoadInput.SnowPsiItem = item;
  ApplySnowPsiItem(item);
  InvalidateResults();
  RedrawLoadsAndMarkChanged();
}

void OnSnowCheck() {
  InvalidateResults();
  // Snow switched on again starts from zone "1" and the first EN items.
  LoadInput.SnowZoneItem = 0;
  LoadInput.SnowDurationItem = 0;
  LoadInput.SnowPsiItem = 0;
  ApplySnowInputs();
  if (GetState(kMainWindow, kComputeSnowCheck) == 1) ComputeSnowLoad();
  RedrawLoadsAndMarkChanged();
}

void OnComputeSnowCheck() {
  InvalidateResults();
  LoadInput.SnowZoneItem = 0;
  ApplySnowComputeMode();
  ComputeSnowLoad();
  RedrawLoadsAndMarkChanged();
}

void OnSnowZone() {
  ComputeSnowLoad();
  InvalidateResults();
  RedrawLoadsAndMarkChanged();
}

void OnFillCheck() {
  InvalidateResults();
  // The density choices follow the stored state of the check.
  LoadInput.FillChecked = GetState(kMainWindow, kFillCheck) == 1 ? 1 : 0;
  FillDensityChoices();
  RedrawLoadsAndMarkChanged();
}

// An input step between discarding the results and redrawing the loads.
template <void (*apply)()>
void OnLoadChoice() {
  InvalidateResults();
  apply();
  RedrawLoadsAndMarkChanged();
}

void OnSpanCount() {
  ClearSystemBand();
  ApplySpanCount();
  DrawStaticSystem();
  MarkChanged();
}

// The cantilever's fields are switched before the picture is drawn, so the
// picture shows the new state at once.
template <void (*apply)()>
void OnCantileverCheck() {
  ClearSystemBand();
  apply();
  DrawStaticSystem();
  MarkChanged();
}

void OnResultOption() {
  InvalidateResults();
  MarkChanged();
}

// A project text longer than its limit is cut, with a note.
void LimitProjectText(int field, int limit, int titleRow, int textRow) {
  const std::string text = GetText(kMainWindow, field);
  if (TextLength(text) > limit) {
    MessageBox(TextTables.Message[titleRow], TextTables.Message[textRow]);
    SetText(kMainWindow, field, LeftChars(text, limit));
    SelectEditText(kMainWindow, field, limit, limit);
  }
  MarkChanged();
}

void OnPositionField() { LimitProjectText(kPositionField, 15, 289, 290); }
void OnProjectNameField() { LimitProjectText(kProjectNameField, 40, 291, 292); }

// The editor disables the main window while it is open.
void OnOpenEditorButton() { OpenSectionEditorFromMainWindow(); }

// Records left by a load that failed, or an own section not yet applied, are
// no element to calculate: the user is sent back to the element tab.
void RefuseIncompleteElement() {
  MessageBox(TextTables.Message[896], TextTables.Message[897]);
  SetState(kMainWindow, kInputTabPanel, 0);
}

// The chosen height must agree with the loaded section within 2 %; a
// catalogue row whose section is not of its height is refused. The height is
// the section's own, in whole mm, whatever picture was drawn last.
bool HeightFitsLoadedSection() {
  const long chosen = WholeValue(GetText(kMainWindow, kElementHeightCombo));
  const double total = NearestInt(
      SectionTotalHeight(CrossSectionModel, CrossSectionProperties.TopBlock, CrossSectionProperties.BottomBlock));
  const int low = NearestInt(total * 0.98);
  const int high = NearestInt(total * 1.02);
  return low < chosen && chosen < high;
}

void CalculateCatalogueElement() {
  const int fireClassItem = GetState(kMainWindow, kFireClassCombo);
  if (fireClassItem < 0) return;
  if (CurrentElement.SectionLoaded != 1) {
    RefuseIncompleteElement();
    return;
  }
  // The residual sections of the fire classes are lower than the height
  // chosen, so only the cold design compares them.
  if (fireClassItem == 0 && !HeightFitsLoadedSection()) {
    MessageBox(TextTables.Message[289], TextTables.Message[1125]);
    return;
  }
  RunDesignCalculation();
}

// After a calculation the button is inert until an input changes. The
// calculation reads the point loads held to their spans.
void OnCalculateButton() {
  if (CalculationState.AnalysisDone != 0) return;
  KeepPointLoadsWithinTheirSpans();
  switch (AppState.SectionMode) {
    case 0: CalculateCatalogueElement(); break;
    case 1: RefuseIncompleteElement(); break;
    case 2: RunDesignCalculation(); break;
    default: break;
  }
}

struct ControlHandler {
  int control;
  void (*run)();
};

constexpr ControlHandler kHandlers[] = {
    {kInputTabPanel, OnInputTab},
    {kShortReportOption, OnShortReport},
    {kLongReportOption, OnLongReport},
    {kSnowDurationClassCombo, OnSnowDurationClass},
    {kSnowPsiCombo, OnSnowPsi},
    {kGraphicsCheck, OnResultOption},
    {kVibrationCombo, OnResultOption},
    // The service class sets kmod and kdef: shown results no longer hold.
    {kServiceClassCombo, OnResultOption},
    {kPositionField, OnPositionField},
    {kProjectNameField, OnProjectNameField},
    {kOwnSectionCheck, OnOwnSectionCheck},
    {kOpenEditorButton, OnOpenEditorButton},
    {kCalculateButton, OnCalculateButton},
    {kElementModelCombo, OnElementModelChoice},
    {kSurfaceCombo, OnSurfaceChoice},
    {kLayerVariantCombo, OnLayerVariantChoice},
    {kProfileCombo, OnProfileChoice},
    {kElementHeightCombo, OnElementHeightChoice},
    {kFireClassCombo, OnFireClassChoice},
    {kSpanCountCombo, OnSpanCount},
    {kLeftCantileverCheck, OnCantileverCheck<ApplyLeftCantilever>},
    {kRightCantileverCheck, OnCantileverCheck<ApplyRightCantilever>},
    {kSnowCheck, OnSnowCheck},
    {kComputeSnowCheck, OnComputeSnowCheck},
    {kSnowZoneCombo, OnSnowZone},
    {kFillCheck, OnFillCheck},
    {kUseCategoryCheck, OnLoadChoice<ApplyImposedLoadMode>},
    {kUseCategoryCombo, OnLoadChoice<ApplyUseCategory>},
    {kPartitionNoneOption, OnLoadChoice<ApplyPartitionSurcharge>},
    {kPartitionLightOption, OnLoadChoice<ApplyPartitionSurcharge>},
    {kPartitionHeavyOption, OnLoadChoice<ApplyPartitionSurcharge>},
    {kDurationClassCombo, OnLoadChoice<ApplyDurationClass>},
    {kPsiCombo, OnLoadChoice<ApplyPsiChoice>},
    {kServiceClassHelpIcon, OnHelpIcon},
    {kFillHelpIcon, OnHelpIcon},
    {kDeadLoadHelpIcon, OnHelpIcon},
    {kFreeImposedLoadHelpIcon, OnHelpIcon},
    {kUseCategoryHelpIcon, OnHelpIcon},
    {kDurationClassHelpIcon, OnHelpIcon},
    {kPsiHelpIcon, OnHelpIcon},
    {kSnowHelpIcon, OnHelpIcon},
    {kPointDeadLoadHelpIcon, OnHelpIcon},
    {kPointDeadPosHelpIcon, OnHelpIcon},
    {kPointImposedLoadHelpIcon, OnHelpIcon},
    {kPointImposedPosHelpIcon, OnHelpIcon},
    {kDurationClassLabelHelpIcon, OnHelpIcon},
    {kPsiLabelHelpIcon, OnHelpIcon},
    {kDeflectionInfoImage[0], OnHelpIcon},
    {kDeflectionInfoImage[1], OnHelpIcon},
    {kDeflectionInfoImage[2], OnHelpIcon},
    {kVibrationInfoImage, OnHelpIcon},
    {kElementHeightHelpIcon, OnHelpIcon},
    {kProfileHelpIcon, OnHelpIcon},
    {kVibrationHelpIcon, OnHelpIcon},
};

}  // namespace

void InvalidateResults() {
  SetControlImage(kMainWindow, kCalculateButton, GetImageHandle(kCalculateIcon));
  CalculationState.AnalysisDone = 0;
  EnableToolBarButton(kMainWindow, kMainToolBar, kPrintReportButton, false);
  EnableToolBarButton(kMainWindow, kMainToolBar, kPreviewReportButton, false);
  Enable(kMainWindow, kShortReportOption, false);
  Enable(kMainWindow, kLongReportOption, false);
  if (ResultPanelState.Valid == 1) HideResults();
}

void DispatchMainWindowControl() {
  if (DispatchNumericField(EventState.Control)) return;
  for (const ControlHandler& handler : kHandlers) {
    if (handler.control == EventState.Control) {
      handler.run();
      return;
    }
  }
}
