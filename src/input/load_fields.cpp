#include "input/load_fields.h"

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "section/model/cross_section_model.h"

namespace {

// Area load (kN/m²) on one element strip as a line load: q·b/100, kN/m = N/mm.
float AreaToLineLoad(int control) {
  return static_cast<float>(FieldNumber(control) * CurrentElement.WidthCm / 100.0);
}

}  // namespace

void ReadLoadFields() {
  LoadInput.FillDensity = static_cast<float>(FieldNumber(kFillDensityCombo));
  // g_fill = A·9.81·ρ/1000, kN/m from m² and kg/m³.
  LoadInput.FillLoad = static_cast<float>(CrossSectionModel.FillArea * 9.81 * LoadInput.FillDensity / 1000.0);
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    LoadInput.DeadLoad[e] = AreaToLineLoad(kDeadLoadField + e);
    // kN to N; positions stay in mm.
    LoadInput.PointDead[e] = static_cast<float>(FieldNumber(kPointDeadLoadField + e) * 1000.0);
    LoadInput.PointDeadPos[e] = static_cast<float>(FieldNumber(kPointDeadPosField + e));
    LoadInput.PointImposed[e] = static_cast<float>(FieldNumber(kPointImposedLoadField + e) * 1000.0);
    LoadInput.PointImposedPos[e] = static_cast<float>(FieldNumber(kPointImposedPosField + e));
  }
  LoadInput.SnowLoad = AreaToLineLoad(kSnowLoadField);
  for (int e = kLeftCantilever; e <= kLastSpan; ++e) LoadInput.ImposedLoad[e] = AreaToLineLoad(kImposedLoadField + e);
}
