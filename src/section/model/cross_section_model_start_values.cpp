#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"

void SetCrossSectionModelStartValues() {
  CrossSectionModel = {};
  CrossSectionModelRecord& m = CrossSectionModel;
  for (int i = 1; i <= 8; ++i) {
    m.Thickness[i] = i == 1 ? 19.0f : i == 2 ? 20.0f : 26.5f;
    m.ThicknessText[i] = i == 1 ? "19.0" : i == 2 ? "20.0" : "26.5";
  }
  for (int r = 0; r <= 9; ++r) m.CrossBoardWidth[r] = kStartCrossBoardWidth;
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
  CrossSectionFileName = "C:\\neu.vdq";
}
