#include "input/load_fields.h"

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "section/model/cross_section_model.h"

float StripLineLoad(int control) {
  return static_cast<float>(FieldNumber(control) * CurrentElement.WidthCm / 100.0);
}

float PointLoadNewtons(int control) { return static_cast<float>(FieldNumber(control) * 1000.0); }

void ReadFillLoad() {
  LoadInput.FillDensity = static_cast<float>(FieldNumber(kFillDensityCombo));
  LoadInput.FillLoad = static_cast<float>(CrossSectionModel.FillArea * 9.81 * LoadInput.FillDensity / 1000.0);
}

void ReadLoadFields() {
  ReadFillLoad();
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    LoadInput.DeadLoad[e] = StripLineLoad(kDeadLoadField + e);
    // Positions stay in mm.
    LoadInput.PointDead[e] = PointLoadNewtons(kPointDeadLoadField + e);
    LoadInput.PointDeadPos[e] = static_cast<float>(FieldNumber(kPointDeadPosField + e));
    LoadInput.PointImposed[e] = PointLoadNewtons(kPointImposedLoadField + e);
    LoadInput.PointImposedPos[e] = static_cast<float>(FieldNumber(kPointImposedPosField + e));
  }
  LoadInput.SnowLoad = StripLineLoad(kSnowLoadField);
  for (int e = kLeftCantilever; e <= kLastSpan; ++e) LoadInput.ImposedLoad[e] = StripLineLoad(kImposedLoadField + e);
}
