#include "app/access_box.h"

#include <algorithm>
#include <string>

#include "app/main_window_events.h"
#include "app/norm_input_replay.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/preview_window_controls.h"
#include "common/text_tables.h"
#include "input/catalogue_test_run.h"
#include "input/design_input.h"
#include "input/element_banner.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/images.h"
#include "section/picture/cross_section_drawing.h"

namespace {

constexpr int W = kMainWindow;

// Work pictures of other parts of the program, reviewed by number.
constexpr int kLoadingPicture = 920;
constexpr int kProjectLoadingPicture = 921;

// Compared with the whole answer, exactly.
constexpr const char* kEditorCode = "Q-Morva";
constexpr const char* kTestRunCode = "Q-Pilu";
constexpr const char* kPictureReviewCode = "Q-Darsk";

void ShowElementChoices(bool shown) {
  for (int combo : kElementChoiceCombos) {
    platform::Show(W, combo, shown);
  }
}

void EnableProjectFiles(bool enabled) {
  platform::EnableToolBarButton(W, kMainToolBar, kOpenProjectButton, enabled);
  platform::EnableToolBarButton(W, kMainToolBar, kSaveProjectButton, enabled);
}

// An own cross-section replaces the catalogue element: its choices are
// hidden and the project cannot be opened or saved.
void EnterEditorMode() {
  platform::Enable(W, kOpenEditorButton, true);
  AppState.SectionMode = 1;
  CurrentElement.DataPresent = 1;
  // Shown results no longer belong to the element the inputs describe.
  InvalidateResults();
  platform::SetState(W, kElementModelCombo, 0);
  // With no model chosen the strip shows the logo banner and the element
  // picture is blank: the last element's banner and drawing are gone.
  DrawElementBanner();
  platform::SetState(W, kLayerVariantCombo, 0);
  ElementSelection.LayerText = platform::GetText(W, kLayerVariantCombo);
  LoadInput.CategoryIndex = 0;
  LoadInput.CategoryLoadInEffect = 0;
  CurrentElement.Found = 0;
  ShowElementChoices(false);
  platform::SetState(W, kFireClassCombo, 0);
  ElementSelection.FireClassText = platform::GetText(W, kFireClassCombo);
  platform::Show(W, kFireClassCombo, false);
  EnableProjectFiles(false);
  AppState.InternalUse = 1;
  platform::Enable(W, kNormDinOption, false);
  platform::Enable(W, kNormEnOption, false);
}

// The logo banner of the interface language, as the result bar shows it.
int LogoBannerOfLanguage() { return kLogoBanner[std::clamp(int(TextTables.Language), 1, 4) - 1]; }

// Each picture in SystemImage, one box each; a picture that does not exist
// leaves SystemImage empty for its step.
void ReviewPictures() {
  struct Step {
    platform::ImageHandle picture;
    const char* name;
  };
  const auto image = [](int number) { return platform::GetImageHandle(number); };
  const Step steps[] = {
      {image(kBlankPicture), "#bild_8"},
      {image(kSystemSketchImage), "#Image_system"},
      {image(kDiagramCanvas), "#Image_ausgabe"},
      {image(kElementBannerImage), "#bild_elementinfo"},
      {image(LogoBannerOfLanguage()), "#Image_vendralith"},
      {image(kFirePictogram), "#Bild_9"},
      {image(kLoadingPicture), "920"},
      {image(kProjectLoadingPicture), "921"},
      {image(kPreviewSheet), "#image_800"},
      {image(kHelpCanvas), "950"},
      {CrossSectionDrawing.SectionImageHandle, "querschnitt_h"},
  };
  for (const Step& step : steps) {
    platform::SetControlImage(W, kSystemImage, step.picture);
    platform::MessageBox("Angezeigtes Bild", step.name);
  }
}

void AskForAccessCode() {
  AppState.AccessAnswer = platform::InputBox(TextTables.Message[991], TextTables.Message[992], "");
  const std::string& answer = AppState.AccessAnswer;
  if (answer == kEditorCode) {
    EnterEditorMode();
  } else if (answer == kTestRunCode) {
    // The box stays ticked; unticking it resets the lists the run left.
    RunCatalogueTestRun();
  } else if (answer == kPictureReviewCode) {
    platform::SetState(W, kOwnSectionCheck, 0);
    ReviewPictures();
  } else {
    platform::MessageBox(TextTables.Message[993], TextTables.Message[994]);
    AppState.SectionMode = 0;
    platform::SetState(W, kOwnSectionCheck, 0);
  }
}

// Back to the catalogue element, whatever the box unlocked: empty element
// choices and the norm EN.
void SwitchOff() {
  InvalidateResults();
  platform::SetControlImage(W, kSystemImage, platform::GetImageHandle(kBlankPicture));
  platform::Enable(W, kOpenEditorButton, false);
  AppState.SectionMode = 0;
  ShowElementChoices(true);
  platform::Show(W, kFireClassCombo, true);
  const std::string pleaseChoose = TextTables.Label[15];
  for (int combo : {kElementHeightCombo, kProfileCombo, kSurfaceCombo, kLayerVariantCombo}) {
    platform::ClearItems(W, combo);
    platform::AddItem(W, combo, pleaseChoose);
    platform::SetState(W, combo, 0);
    platform::Enable(W, combo, false);
  }
  ElementSelection.HeightText = pleaseChoose;
  ElementSelection.ProfileText = pleaseChoose;
  ElementSelection.SurfaceText = pleaseChoose;
  ElementSelection.LayerText = pleaseChoose;
  platform::Enable(W, kFireClassCombo, false);
  platform::SetState(W, kElementModelCombo, 0);
  ElementSelection.ModelText = platform::GetText(W, kElementModelCombo);
  EnableProjectFiles(true);
  AppState.InternalUse = 0;
  platform::SetState(W, kNormDinOption, 0);
  platform::SetState(W, kNormEnOption, 1);
  ReplayNormDependentInputs(SnowComputeReplay::Skip);
}

}  // namespace

void OnOwnSectionCheck() {
  if (platform::GetState(W, kOwnSectionCheck) == 1) {
    AskForAccessCode();
  } else {
    SwitchOff();
  }
}
