#include "section/editor/cross_section_editor_state.h"
#include "section/model/cross_section_model.h"
#include "section/picture/cross_section_drawing.h"

void SetCrossSectionStartValues() {
  SetCrossSectionModelStartValues();
  CrossSectionDrawing = {};
  CrossSectionDrawing.Width = 976.0f;
  CrossSectionDrawing.Height = 336.0f;
  CrossSectionEditorFocus = {};
  CrossSectionEditorLayout = {};
  NormOptionTransfer = {};
  CrossSectionInputError = 0;
}
