// The editor's choices that the analysis copies before a section is
// analysed, as the form held them when the section was applied or loaded:
// per layer the material and the cross-layer check, the block joints, the
// finger joints, the detail blocks and the fill. Layers 1..n and joints
// 0..n-1 of the section of n layers; the rest stays 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "section/analysis/cross_section_properties.h"

struct SectionFormInput {
  std::array<std::uint8_t, 10> LayerKindCode{};  // material item of layer i
  std::array<std::string, 10> LayerMaterialText{};
  std::array<std::uint8_t, 10> CrossLayerFlag{};
  std::array<std::uint8_t, 10> BlockJointFlag{};  // [0] "no block joint", [j] block joint in joint j
  std::int32_t FingerJointBottomActive = 0;
  std::int32_t FingerJointTopActive = 0;
  std::int32_t Layer1Material = 0;  // item of layer 1's material
  TopBlockInput TopBlock;
  BottomBlockInput BottomBlock;
  std::uint8_t FillKind = 0;  // 0 none, 1 loose fill, 2 insulation
  float FillArea = 0;         // m²
};
