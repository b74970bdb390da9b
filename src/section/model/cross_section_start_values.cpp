#include "section/editor/cross_section_editor_state.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_drawing.h"

void SetCrossSectionStartValues() {
  CrossSectionModel = {};
  CrossSectionModelRecord& m = CrossSectionModel;
  for (int i = 1; i <= 8; ++i) {
    m.Thickness[i] = i == 1 ? 19.0f : i == 2 ? 20.0f : 26.5f;
    m.ThicknessText[i] = i == 1 ? "19.0" : i == 2 ? "20.0" : "26.5";
  }
  for (int r = 0; r <= 9; ++r) m.CrossBoardWidth[r] = 62;
  m.LayerCount = 3;
  m.ElementWidth = 625.0f;
  m.UnitShear = 100.0f;
  m.UnitMoment = 100.0f;
  m.MaterialDivisor = 1.0f;
  m.StrengthFactorA = 1.0f;
  m.StrengthFactorB = 1.0f;
  m.FingerJointBottom = 1;
  m.FingerJointTop = 1;

  MaterialTable = {};
  CrossSectionDrawing = {};
  CrossSectionDrawing.Width = 976.0f;
  CrossSectionDrawing.Height = 336.0f;
  CrossSectionEditorFocus = {};
  CrossSectionEditorLayout = {};
  NormOptionTransfer = {};
  CrossSectionInputError = 0;
  CrossSectionFileName = "C:\\neu.vdq";
}
