#include "report/report_load_values.h"

#include "catalogue/current_element.h"
#include "input/design_input.h"

double AreaLoadOfLine(float lineLoad) { return lineLoad * 100.0 / CurrentElement.WidthCm; }

float ImposedLoadOf(int e) {
  if (e == kLeftCantilever || e == kRightCantilever) return LoadInput.ImposedLoad[e];
  return LoadInput.ImposedLoad[e] + LoadInput.CategoryLoad + LoadInput.PartitionLoad;
}

bool HasImposedLoad() {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    if (ImposedLoadOf(e) != 0) return true;
  return false;
}

bool HasFieldLoads() {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    if (LoadInput.DeadLoad[e] != 0) return true;
  return HasImposedLoad() || LoadInput.SnowLoad != 0;
}
