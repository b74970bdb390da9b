#include "section/model/cross_section_model.h"

void ClearSectionMarks(CrossSectionModelRecord& m) {
  m.CrossLayerMarkCount = 0;
  m.CrossLayerMarks[1] = 0;
  m.CrossLayerMarks[2] = 0;
  m.FirstBearingLayer = 1;
  m.BottomSkipLayers = 0;
  m.BottomSkipOffset = 0;
  m.AcousticBottomLayer = 0;
}
