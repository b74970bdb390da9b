#include "section/editor/editor_apply.h"

#include <cmath>

#include "common/main_window_controls.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_analysis.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/gamma_method_warning.h"
#include "section/editor/section_form_capture.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_picture.h"
#include "section/picture/form_window.h"

namespace {


bool AnyContactJointZero() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  for (int i = 2; i <= m.LayerCount; ++i) {
    if (m.ContactJointWidth[i] == 0) return true;
  }
  return false;
}

// At most two cross layers, never neighbours: a file can hold more than the
// form lets the user check.
bool CrossLayersArranged() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  int count = 0;
  for (int i = 1; i <= m.LayerCount; ++i) {
    if (m.IsCrossLayer[i] == 0) continue;
    ++count;
    if (i < m.LayerCount && m.IsCrossLayer[i + 1] != 0) return false;
  }
  return count <= 2;
}

// Every layer has a thickness, the element a width, and each group of
// longitudinal layers between the cross layers some net width to bear on.
bool SectionHasBearingArea() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  if (!(m.ElementWidth > 0) || !std::isfinite(m.ElementWidth)) return false;
  bool groupBears = false;
  for (int i = 1; i <= m.LayerCount; ++i) {
    if (!(m.Thickness[i] > 0) || !std::isfinite(m.Thickness[i])) return false;
    if (m.IsCrossLayer[i] != 0) {
      if (!groupBears) return false;
      groupBears = false;
    } else if (m.NetWidth[i] > 0) {
      groupBears = true;
    }
  }
  return groupBears;
}

void RefuseApply(const char* title, const char* text) {
  platform::MessageBox(title, text);
  CrossSectionInputError = 1;
}

// Hands the norm choice to the main window, enabled again before the editor
// closes.
void LeaveEditor() {
  NormOptionTransfer.DinState = platform::GetState(kCrossSectionWindow, kDinOption);
  NormOptionTransfer.EcState = platform::GetState(kCrossSectionWindow, kEcOption);
  platform::EnableWindow(kMainWindow, true);
  platform::CloseWindow(kCrossSectionWindow);
  platform::SetState(kMainWindow, kNormDinOption, NormOptionTransfer.DinState);
  platform::SetState(kMainWindow, kNormEnOption, NormOptionTransfer.EcState);
}

}  // namespace

bool ApplyCrossSection() {
  CrossSectionModelRecord& m = CrossSectionModel;
  m.BoardDetailMode = std::uint8_t(EditorOn(kBoardDetailCheck));
  if (AnyContactJointZero()) CrossSectionInputError = 1;
  if (CrossSectionInputError != 0) return false;
  if (!CrossLayersArranged()) {
    RefuseApply("Achtung", "Maximal 2 Querlagen möglich!");
    return false;
  }
  constexpr const char* kNotAnalysable =
      "Der Querschnitt kann nicht berechnet werden: Lagendicke, Nettobreite und Elementbreite müssen größer 0 sein.";
  if (!SectionHasBearingArea()) {
    RefuseApply("ACHTUNG !", kNotAnalysable);
    return false;
  }
  m.FingerJointBottom = std::uint8_t(EditorOn(kFingerJointBottomCheck));
  m.FingerJointTop = std::uint8_t(EditorOn(kFingerJointTopCheck));
  if (!ApplyAnalysisStep()) {
    RefuseApply("ACHTUNG !", kNotAnalysable);
    return false;
  }
  CreateSectionPicture();
  DrawFormPicture();
  LeaveEditor();
  return true;
}

bool AnalyseEditorSection() {
  AnalyseAppliedCrossSection(CaptureSectionForm());
  ShowGammaMethodWarnings();
  return CrossSectionProperties.EffectiveStiffness > 0;
}

bool CloseCrossSectionEditor() {
  LeaveEditor();
  return true;
}
