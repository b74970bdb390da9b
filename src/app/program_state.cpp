#include "app/program_state.h"

#include "analysis/beam_model.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "analysis/design_results.h"
#include "analysis/load_case_results.h"
#include "app/event_loop.h"
#include "app/help_popup.h"
#include "app/language_switch.h"
#include "app/pictures.h"
#include "app/screen_layout.h"
#include "catalogue/element_catalogue.h"
#include "common/app_state.h"
#include "common/picture_numbers.h"
#include "common/preview_window_controls.h"
#include "common/text_tables.h"
#include "input/catalogue_test_run.h"
#include "input/design_input.h"
#include "input/element_loading.h"
#include "input/element_banner.h"
#include "input/load_drawing.h"
#include "input/snow_fill_inputs.h"
#include "input/system_drawing.h"
#include "platform/images.h"
#include "platform/system.h"
#include "report/preview_state.h"
#include "report/report_state.h"
#include "results/diagram_state.h"
#include "results/result_panel_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/editor/cross_section_editor_state.h"
#include "serviceability/serviceability_results.h"

namespace {

void ZeroRecords() {
  AppState = {};
  ProjectState = {};
  ScreenLayout = {};
  EventState = {};
  StaticSystem = {};
  LoadInput = {};
  DesignOptions = {};
  CurrentElement = {};
  ElementSelection = {};
  ElementBanner = {};
  InputStatus = {};
  SystemDrawing = {};
  LoadDrawing = {};
  BeamModel = {};
  CrossSectionProperties = {};
  LoadCaseResults = {};
  DesignFactors = {};
  DesignEnvelope = {};
  UtilisationSummary = {};
  ReactionResults = {};
  CalculationState = {};
  ResultPanelState = {};
  DiagramState = {};
  PreviewState = {};
  ReportState = {};
  ServiceabilityResults = {};
  VibrationResults = {};
  FillDensityMemo = 0;
  HelpPopup = {};
  LanguageSwitchSnapshot = {};
  TestRunState = {};
  TestRunPause = platform::Pause;
  ElementLoadPauseMs = 10;
  ElementLoadFailureBox = true;
}

// The record values among the start values applied after the main window
// exists (the control states are applied by the start-up itself).
void SetRecordStartValues() {
  TextTables.Language = 1;
  AppState.SectionMode = 0;
  InputStatus.CatalogueElementComplete = 0;
  PreviewState.ImageDepth = 32;
  PreviewState.PageCapacity = 5;
  PreviewState.MaxZoom = 1;
  PreviewState.Zoom = 1.0f;
  PreviewState.CurrentPageImage = 901;
  LoadInput.ImposedLoadMode = 0;
  LoadInput.CategoryIndex = 0;
  LoadInput.SnowDurationClass = 2;
  LoadInput.SnowDurationText = TextTables.Message[5];
  LoadInput.SnowPsi0 = 0.5f;
  LoadInput.SnowPsi2 = 0.0f;
  LoadInput.FillChecked = 0;
  // Category mode on the first use category ("keine"): duration class short
  // with psi 0.7 / 0.3, as the imposed-load inputs leave it at start.
  LoadInput.ImposedDurationClass = 2;
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.ImposedPsi2 = 0.3f;
  StaticSystem.SpanCount = 3.0f;
  ResultPanelState.Valid = 0;  // the start-up hides the result rows
  ElementSelection.PictureHandle = platform::GetImageHandle(kBlankPicture);
  ElementSelection.ModelText = TextTables.Message[6];
  ElementSelection.SurfaceText = TextTables.Message[7];
  ElementSelection.ProfileText = TextTables.Message[8];
  ElementSelection.LayerText = TextTables.Message[9];
  ElementSelection.FireClassText = TextTables.Label[189];
  CurrentElement.DataPresent = 1;
  ProjectState.Saved = 1;
  AppState.InternalUse = 0;
}

}  // namespace

void ResetProgramState() {
  // The preview's sheet and shown page outlive its window; a fresh program
  // has neither.
  platform::FreeImage(kPreviewSheet);
  platform::FreeImage(PreviewState.CurrentPageImage);
  ZeroRecords();
  platform::FollowClockDate();
  AppState.Version = "2.01";
  CreateWorkPictures();
  platform::FreeImage(kHelpCanvas);  // drawn for each help popup; none at start
  if (!platform::ImageExists(kCalculateIcon)) DecodeBuiltInPictures();
  LoadUiFonts();
  TextTables.LabelRowCapacity = kLabelRowCapacity;
  TextTables.MessageRowCapacity = kMessageRowCapacity;
  if (TextTables.LabelTable[1][1].empty()) LoadTextTables();
  CopyLanguageColumn(1);
  ProjectState.FilePath.clear();  // no file: the title shows the "neu" label
  ProjectState.FileTitle = TextTables.Label[1];
  SetRecordStartValues();
  SetCrossSectionStartValues();
  ResetCrossSectionProperties();
  DataReadPointer = 0;
  ScreenLayout.DesignWidth = 1000.0f;
  ScreenLayout.DesignHeight = 955.0f;
  ScreenLayout.UiScale = 1.0f;
}
