#include "app/section_editor_shell.h"

#include "app/norm_input_replay.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "input/element_loading.h"
#include "input/load_drawing.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_events.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"

namespace {

void ShowBlankSystemPicture() {
  platform::SetControlImage(kMainWindow, kSystemImage, platform::GetImageHandle(kBlankPicture));
}

}  // namespace

bool OpenSectionEditorFromMainWindow() {
  ReplayNormDependentInputs(SnowComputeReplay::WhenChecked);
  ShowBlankSystemPicture();
  if (!OpenCrossSectionEditor()) return false;
  // A close box the window manager adds leaves the editor as "Beenden" does.
  platform::SetCloseControl(kCrossSectionWindow, kCloseEditorButton);
  AppState.SectionMode = 1;
  return true;
}

// The editor's own reactions run first; the main window's side follows only
// once Apply or "Beenden" has closed the editor and handed over its norm.
void DispatchSectionEditorControl(int control, int subtype) {
  switch (RunCrossSectionEditorReactions(control, subtype)) {
    case EditorExit::Applied:
      // The applied section may bring a fill of its own.
      ApplyFillKind();
      ReplayNormDependentInputs(SnowComputeReplay::WhenChecked);
      DrawLoads();
      platform::SetControlImage(kMainWindow, kSystemImage, CrossSectionDrawing.SectionImageHandle);
      AppState.SectionMode = 2;
      return;
    case EditorExit::Closed:
      ReplayNormDependentInputs(SnowComputeReplay::WhenChecked);
      DrawLoads();
      ShowBlankSystemPicture();
      AppState.SectionMode = 1;
      return;
    case EditorExit::Stayed:
      return;
  }
}
