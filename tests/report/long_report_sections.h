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
  p.NeutralAxisWidth = 625;
  for (int c = 0; c < kSpanColumnCount; ++c) {
    p.PartBendingStrengthByColumn[c][1] = 24.0f;
    p.PartShearStrengthByColumn[c][1] = 4.0f;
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

namespace long_report_test {

// Three parts of 40 mm boards joined by cross layers 2 and 4 (five layers),
// values in column 1. Parts 1..3 from the bottom: E 11000, 12000, 13000;
// f_m 24, 30, 28; f_t 14, 18, 16; f_c 21, 24, 23; f_v 4.0, 3.5, 3.0. Under
// 100 kNm part 3 is in compression (-300 / -200 / -100 at top / centroid /
// bottom), part 2 carries the zero line (-50 / 0 / 50), part 1 is in tension
// (100 / 200 / 300).
inline void SetThreePartValues() {
  SetLayers({{40}, {20, true, 80}, {40}, {20, true, 90}, {40}});
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.PartCount = 3;
  p.CrossLayerCount = 2;
  p.CrossLayerPosition = {0, 2, 4};
  const float modulus[4] = {0, 11000, 12000, 13000};
  const float bending[4] = {0, 24, 30, 28};
  const float tension[4] = {0, 14, 18, 16};
  const float compression[4] = {0, 21, 24, 23};
  const float shear[4] = {0, 4.0f, 3.5f, 3.0f};
  const float top[4] = {0, 100, -50, -300};
  const float normal[4] = {0, 200, 0, -200};
  const float bottom[4] = {0, 300, 50, -100};
  for (int i = 1; i <= 3; ++i) {
    for (int c = 0; c < kSpanColumnCount; ++c) {
      p.PartBendingStrengthByColumn[c][i] = bending[i];
      p.PartTensionStrengthByColumn[c][i] = tension[i];
      p.PartCompressionStrengthByColumn[c][i] = compression[i];
      p.PartShearStrengthByColumn[c][i] = shear[i];
      p.PartHeight[c][i] = 40;
      p.PartArea[c][i] = 25000;
      p.PartModulus[c][i] = modulus[i];
      p.PartGamma[c][i] = i == 2 ? 1.0f : 0.125f * float(i);
      p.PartCentroid[c][i] = 20.0f + 60.0f * float(i - 1);
      p.PartInertia[c][i] = 3333333.0f;
      p.PartNeutralAxisOffset[c][i] = 60.0f * float(2 - i);
      p.PartStressTop[c][i] = top[i];
      p.PartStressNormal[c][i] = normal[i];
      p.PartStressBottom[c][i] = bottom[i];
      p.PartStaticMoment[c][i] = modulus[i] * 1.0e5f;
      p.PartNeutralAxisWidth[c][i] = 600;
      p.PartShearStress[c][i] = 30.0f;
    }
  }
  for (int c = 0; c < kSpanColumnCount; ++c) {
    p.PartRollingShearModulus[c] = {0, 50, 60};
    p.PartMinContactJoint[c] = {0, 500, 600};
    p.PartCrossLayerShare[c] = {0, 0.8f, 0.9f};
    p.PartCrossLayerThickness[c] = {0, 20, 22};
    p.EffectiveStiffnessByColumn[c] = 3.0e12f;
  }
}

// Two parts: layers 1 and 2, the cross layer 3 (share 80 %), layers 4 and 5.
// In column 1 joint j carries 10 j N/mm² under 100 kN; f_R,k 1.0.
inline void SetTwoPartJointValues() {
  SetThreePartValues();
  SetLayers({{40}, {40}, {20, true, 80}, {40}, {40}});
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.PartCount = 2;
  p.CrossLayerCount = 1;
  p.CrossLayerPosition = {0, 3, 0};
  p.JointIsBlockJoint = {0, 1, 1, 1, 1};
  for (int c = 0; c < kSpanColumnCount; ++c) {
    p.RollingShearStrengthByColumn[c] = {0, 1.0f, 0};
    p.JointCrossLayerShare[c][3] = 80.0f;
    for (int j = 1; j <= 4; ++j) {
      p.JointShearStress[c][j] = 10.0f * float(j);
      p.JointStaticMoment[c][j] = p.PartModulus[c][j < 3 ? 1 : 2] * 5.0e4f * float(j);
    }
  }
}

}  // namespace long_report_test
