// Sections for the long report's tests, written straight into the records
// the report reads: the layer build-up of the model and the values the
// analysis would leave, chosen so that the printed numbers can be worked out
// by hand.
#pragma once

#include <initializer_list>

#include "analysis/beam_model.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"

namespace long_report_test {

struct LayerSpec {
  float thickness = 40;  // mm
  bool cross = false;
  int share = 0;     // % of a cross layer
  int material = 0;  // item of the material choice
  bool glulam = false;
};

// Layers from the bottom (layer 1) up; 625 mm net, the joint below layer i
// 100 + i mm wide.
inline void SetLayers(std::initializer_list<LayerSpec> layers) {
  CrossSectionModelRecord& m = CrossSectionModel;
  m.LayerCount = 0;
  for (const LayerSpec& layer : layers) {
    const int i = ++m.LayerCount;
    m.Thickness[i] = layer.thickness;
    m.IsCrossLayer[i] = layer.cross ? 1 : 0;
    m.CrossLayerShare[i] = layer.share;
    m.MaterialIndex[i] = std::uint8_t(layer.material);
    m.GlulamOption[i] = layer.glulam ? 1 : 0;
    m.NetWidth[i] = 625;
    m.ContactJointWidth[i] = 100 + i;
    CrossSectionProperties.LayerKindCode[i] = std::uint8_t(layer.material);
  }
  m.FirstBearingLayer = 1;
  m.BottomSkipLayers = 0;
  CrossSectionProperties.Layer1Material = layers.begin()->material;
}

// Element lengths per span slot (mm); the design length is 1.02 times the
// length, the vibration slots carry their own lengths in both.
inline void SetSlotLengths(std::initializer_list<std::pair<int, int>> slots) {
  for (const auto& [column, length] : slots) {
    BeamModel.ReportLengthActual[column] = length;
    BeamModel.ReportLengthDesign[column] = column <= 6 ? length + length / 50 : length;
  }
}

// One part of 4 layers: in every column h 160 mm, σ top -2.5 / bottom +2.0
// N/mm² under 100 kNm, τ 0.5 N/mm² under 100 kN at the neutral axis.
inline void SetOnePartValues() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.PartCount = 1;
  p.PartBendingStrength[1] = 24.0f;
  p.PartShearStrength[1] = 4.0f;
  p.NeutralAxisWidth = 625;
  for (int c = 0; c < kSpanColumnCount; ++c) {
    p.WholeHeightByColumn[c] = 160.0f;
    p.WholeAreaByColumn[c] = 100000.0f;
    p.WholeModulus[c][1] = 11000.0f;
    p.WholeInertiaByColumn[c] = 2.0e8f;
    p.WholeNeutralAxisByColumn[c] = 80.0f;
    p.EffectiveStiffnessByColumn[c] = 2.2e12f;
    p.WholeStressTopByColumn[c] = -250.0f;
    p.WholeStressBottomByColumn[c] = 200.0f;
    p.PartStaticMoment[c][1] = 11000.0f * 2.0e6f;
    p.PartShearStress[c][1] = 50.0f;
    for (int j = 1; j <= 3; ++j) {
      p.JointStaticMoment[c][j] = 11000.0f * 1.0e6f;
      p.JointShearStress[c][j] = 20.0f * float(j);
    }
  }
}

}  // namespace long_report_test
