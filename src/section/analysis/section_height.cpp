#include "section/analysis/section_height.h"

float TotalHeightOf(float layers, double top, double bottomLow, double bottomHigh) {
  float height = layers;
  height = static_cast<float>(height + top);
  height = static_cast<float>(height + bottomLow);
  return static_cast<float>(height + bottomHigh);
}

float SectionTotalHeight(const CrossSectionModelRecord& m, const TopBlockInput& top, const BottomBlockInput& bottom) {
  const bool topInUse = top.Check == 1;
  const bool bottomInUse = bottom.Check == 1;
  return TotalHeightOf(m.TotalThickness, topInUse ? top.Thickness : 0.0, bottomInUse ? bottom.LowerThickness : 0.0,
                       bottomInUse ? bottom.UpperThickness : 0.0);
}
