#include "app/section_editor_shell.h"

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_events.h"
#include "section/picture/cross_section_drawing.h"

namespace {

void ShowBlankSystemPicture() {
  platform::SetControlImage(kMainWindow, kSystemImage, platform::GetImageHandle(kBlankPicture));
}

}  // namespace

bool OpenSectionEditorFromMainWindow() {
  // First the main window's norm, snow and imposed-load inputs are brought up
  // to date here: ApplyNormInputs, ApplySnowInputs, ApplySnowComputeMode
  // (while ComputeSnowCheck is on), ComputeSnowLoad, ApplyImposedLoadMode,
  // ApplyUseCategory.
  ShowBlankSystemPicture();
  if (!OpenCrossSectionEditor()) return false;
  AppState.SectionMode = 1;
  return true;
}

// The main window's norm, fill, snow and imposed-load steps and the load
// sketch replay after either exit, before the system picture.
void DispatchSectionEditorControl(int control, int subtype) {
  switch (RunCrossSectionEditorReactions(control, subtype)) {
    case EditorExit::Applied:
      platform::SetControlImage(kMainWindow, kSystemImage, CrossSectionDrawing.SectionImageHandle);
      AppState.SectionMode = 2;
      return;
    case EditorExit::Closed:
      ShowBlankSystemPicture();
      AppState.SectionMode = 1;
      return;
    case EditorExit::Stayed:
      return;
  }
}
