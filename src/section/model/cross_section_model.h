// The layered cross-section as input. Layers are numbered 1..n from the
// bottom (layer 1 is the soffit); per-layer arrays have slots 0..9 and use
// 1..8. Lengths in mm.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct CrossSectionModelRecord {
  std::uint8_t LayerCount = 0;
  float ElementWidth = 0;
  float ExtraDeadLoad = 0;  // kg/m
  std::uint8_t BoardDetailMode = 0;
  std::uint8_t FingerJointBottom = 0;
  std::uint8_t FingerJointTop = 0;
  std::uint8_t FillKind = 0;  // 0 none, 1 loose fill, 2 insulation
  float FillArea = 0;         // m²
  float UnitShear = 0;        // reference shear force, kN
  float UnitMoment = 0;       // reference bending moment, kNm
  float EffectiveLength = 0;  // m, set per span by the beam analysis
  float MaterialDivisor = 0;
  float StrengthFactorA = 0;
  float StrengthFactorB = 0;
  std::uint8_t IsNewSection = 0;
  std::int32_t MaxLamellaCount = 0;
  float TotalThickness = 0;
  std::int32_t GlulamLayer = 0;          // highest layer whose glulam check is on; 1 "kein BSSH"
  std::int32_t SavedGlulamMaterial = 0;  // item that layer's combo selected before the switch
  std::int32_t RestoreGlulamItem = 0;
  std::int32_t LoadedGlulamItem = 0;
  std::int32_t DimensionLineLayerA = 0;
  std::int32_t DimensionLineLayerB = 0;
  std::uint8_t CrossLayerMarkCount = 0;
  std::array<std::uint8_t, 4> CrossLayerMarks{};

  // Analysis state kept with the model.
  std::uint8_t Flipped = 0;
  std::uint8_t AcousticScaled = 0;
  std::uint8_t AcousticBottomLayer = 0;
  std::uint8_t FirstBearingLayer = 0;
  std::uint8_t BottomSkipLayers = 0;
  std::uint8_t BottomSkipOffset = 0;
  std::uint8_t HasBlockJoint = 0;

  // Per layer, entries 1..8.
  std::array<std::uint8_t, 10> IsCrossLayer{};
  std::array<std::uint8_t, 10> GlulamOption{};
  std::array<std::uint8_t, 10> MaterialIndex{};
  std::array<std::string, 10> ThicknessText{};
  std::array<float, 10> Thickness{};
  std::array<std::int32_t, 11> CrossLayerShare{};  // %
  // [j][i]: j = 0..5 board widths b1..b6, j = 6..12 joint widths f1..f7.
  std::array<std::array<std::int32_t, 9>, 14> BoardWidth{};
  std::array<float, 10> NetWidth{};
  std::array<std::int32_t, 10> LayerValueA{};
  std::array<std::int32_t, 11> ContactJointWidth{};  // joint i lies below layer i
  std::array<std::int32_t, 10> LayerValueB{};
  std::array<std::array<float, 6>, 10> BoardLeftEdge{};   // [i][j]
  std::array<std::array<float, 6>, 10> BoardRightEdge{};  // [i][j]
  std::array<std::uint8_t, 10> DrawFlag{};
  std::array<std::int32_t, 10> DrawValueB{};
  // Glulam items: 1 while the material combo of layer i lists them, and the
  // item it selected before, given back when the layer's check goes off.
  std::array<std::uint8_t, 10> GlulamItemsListed{};
  std::array<std::int32_t, 10> GlulamSavedItem{};

  // Cross-board rows: 0 acoustic bottom block, 1..8 layers, 9 top block.
  std::array<std::int32_t, 12> CrossBoardWidth{};
  std::array<std::int32_t, 12> DrawValueA{};
};
inline CrossSectionModelRecord CrossSectionModel;

// mm: the cross boards of every row of a new form, and of a cross layer
// whose width is not given.
inline constexpr std::int32_t kStartCrossBoardWidth = 62;

inline std::string CrossSectionFileName;

// Forgets the cross layers found and the analysis's bottom settings, as a
// new section or an opened file starts.
void ClearSectionMarks(CrossSectionModelRecord& m = CrossSectionModel);

// Gives the model, the material table and the file name their program start
// values (cross_section_model_start_values.cpp).
void SetCrossSectionModelStartValues();
