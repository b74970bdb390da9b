// What the cross-section analysis derives from the model: the grouping into
// sub-cross-sections (parts), the gamma method with its stresses for the
// reference loads, and the characteristic resistances.
//
// Index spaces: span column 0..11 (0 left cantilever, 1..5 spans, 6 right
// cantilever at the design length; 7..11 spans 1..5 at the length cut down
// to whole 100 mm for the vibration check); part p 1..3 and cross layer c
// 1..2 counted from the bottom of the section as analysed (from the top of
// the section as entered when the column was turned over); layer i 1..8;
// joint j 1..7 between layer j and layer j+1. Slot 0 of every by-part,
// by-cross-layer, by-layer and by-joint table stays unused.
//
// Units: mm, mm², mm⁴, N/mm², N·mm² for bending stiffness, N·mm for
// E-weighted static moments, kg/m for weights, kNm and kN for resistances.
// Every stress is the one the reference loads CrossSectionModel.UnitMoment
// (kNm) and CrossSectionModel.UnitShear (kN) cause; positive is tension.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kSpanColumnCount = 12;

// True for a span column that the per-column tables hold.
constexpr bool IsSpanColumn(int column) { return column >= 0 && column < kSpanColumnCount; }

using ByPart = std::array<float, 4>;        // parts 1..3
using ByCrossLayer = std::array<float, 3>;  // cross layers 1..2
using ByLayer = std::array<float, 10>;      // layers 1..8, or joints 1..7
using ByColumn = std::array<float, kSpanColumnCount>;
using PartColumns = std::array<ByPart, kSpanColumnCount>;   // [column][part or cross layer]
using LayerColumns = std::array<ByLayer, kSpanColumnCount>; // [column][layer or joint]
using FlagByColumn = std::array<std::uint8_t, kSpanColumnCount>;

// The top cross-layer block as the editor held it when the section was applied.
struct TopBlockInput {
  std::int32_t Check = 0;
  float Thickness = 0;  // d, mm
  float Share = 0;      // QL, %
  float Width = 0;      // b, mm
};

// The acoustic bottom block.
struct BottomBlockInput {
  std::int32_t Check = 0;
  float LowerThickness = 0;  // du, mm
  float UpperThickness = 0;  // do, mm
  float Share = 0;           // QL, %
  float Width = 0;           // b, mm
  std::int32_t Slots = 0;    // slotted lower board: 0.747 of its width counts
};

// A part's values as the pass saved them before its neutral-axis test; the
// turning over reads them back in mirrored order.
struct PartValues {
  float Height = 0;
  float Area = 0;
  float Modulus = 0;
  float Inertia = 0;
  float BendingStrength = 0;
  float TensionStrength = 0;
  float CompressionStrength = 0;
  float ShearStrength = 0;
  float RollingShearStrength = 0;
  float Centroid = 0;  // above the part's own bottom edge
};

struct CrossLayerValues {
  float MinContact = 0;
  float RollingShearModulus = 0;
  float RollingShearStrength = 0;
  float Share = 0;  // fraction
  float Thickness = 0;
};

struct CrossSectionPropertiesRecord {
  // Selectors and counts.
  std::int32_t SpanColumn = 0;  // the column the analysis writes
  std::uint8_t PartCount = 0;        // 1..3
  std::uint8_t CrossLayerCount = 0;  // 0..2
  std::array<std::uint8_t, 3> CrossLayerPosition{};  // layer number of cross layer c

  // Inputs copied from the editor before a run.
  std::int32_t FingerJointBottomActive = 0;
  std::int32_t FingerJointTopActive = 0;
  std::int32_t Layer1Material = 0;  // item of layer 1's material; kAcousticBoardItem: two passes
  TopBlockInput TopBlock;
  BottomBlockInput BottomBlock;
  std::array<std::uint8_t, 10> LayerKindCode{};  // material item of layer i
  std::array<std::string, 10> LayerMaterialText{};
  std::array<std::uint8_t, 10> CrossLayerFlag{};
  std::array<std::uint8_t, 10> BlockJointFlag{};  // [0] "no block joint", [j] block joint in joint j

  // Results of the last column analysed.
  float EffectiveStiffness = 0;   // EIef, N·mm²
  float SecondPassStiffness = 0;  // EIef of the whole build-up when layer 1 is acoustic
  float SelfWeight = 0;           // kg/m, blocks and extra dead load included
  float TopBlockWeight = 0;
  float BottomBlockWeight = 0;
  float BottomBlockWidthFactor = 0;
  std::int32_t NeutralAxisWidth = 0;  // net width at the zero line, whole mm
  float PositiveMomentResistance = 0;  // +MRk, kNm
  float NegativeMomentResistance = 0;  // -MRk, kNm, negative
  float ShearResistance = 0;           // QRk, kN

  // By part, current pass.
  std::array<std::uint8_t, 4> PartLayerCount{};
  ByPart PartBendingStrength{};
  ByPart PartTensionStrength{};
  ByPart PartCompressionStrength{};
  ByPart PartShearStrength{};
  ByPart PartRollingShearStrength{};
  ByPart SlipModulus{};  // K of the cross layer joining part p to part 2
  ByPart CurrentPartHeight{};
  ByPart CurrentPartArea{};
  ByPart CurrentPartModulus{};
  ByPart CurrentPartCentroid{};
  ByPart CurrentPartInertia{};
  ByPart CurrentPartGamma{};
  ByPart CurrentPartDistance{};  // a_1 below, a_2 signed, a_3 above the neutral axis
  ByPart CurrentEdgeStressTop{};
  ByPart CurrentEdgeStressBottom{};
  ByPart CurrentCentroidStress{};
  ByPart CurrentPartStaticMoment{};  // 0 when the part has no zero line
  ByPart CurrentPartShearStress{};
  ByPart PartBottomHeight{};
  ByPart PartZeroLineHeight{};
  std::array<PartValues, 4> PartValueCopy{};

  // By cross layer, current pass.
  ByCrossLayer RollingShearStrength{};
  ByCrossLayer CurrentCrossLayerThickness{};
  ByCrossLayer CurrentCrossLayerShare{};  // fraction acting in the span direction
  ByCrossLayer CurrentCrossLayerMinContact{};
  ByCrossLayer CurrentCrossLayerRollingShearModulus{};
  std::array<CrossLayerValues, 3> CrossLayerValueCopy{};

  // By layer and by joint, current pass. Heights from the bottom of the
  // first bearing layer.
  ByLayer LayerArea{};
  ByLayer LayerCentroidHeight{};
  ByLayer LayerTopHeight{};
  ByLayer LayerStaticMoment{};
  ByLayer CurrentJointStaticMoment{};
  ByLayer CurrentJointShearStress{};
  float NeutralAxisHeight = 0;
  float LowerPartResultant = 0;  // E-weighted static moment of part 1 as a whole

  // Stress factors of the last column, in the section as entered.
  ByPart PartTopStressFactor{};
  ByPart PartBottomStressFactor{};
  ByPart PartNormalStressFactor{};
  ByPart PartShearStressFactor{};
  ByLayer JointShearStressFactor{};
  std::array<std::uint8_t, 10> JointIsBlockJoint{};  // 2 block joint, 1 ordinary

  // Per column.
  PartColumns PartHeight{};
  PartColumns PartArea{};
  PartColumns PartModulus{};
  PartColumns PartRollingShearModulus{};  // [column][cross layer]
  PartColumns PartMinContactJoint{};      // [column][cross layer]
  PartColumns PartCrossLayerShare{};      // [column][cross layer], fraction
  PartColumns PartCrossLayerThickness{};  // [column][cross layer]
  PartColumns PartGamma{};
  PartColumns PartCentroid{};
  PartColumns PartInertia{};
  PartColumns PartNeutralAxisOffset{};
  // The strengths of each part and cross layer in the column's own order,
  // N/mm²: a turned column holds them from the top of the section as entered.
  PartColumns PartBendingStrengthByColumn{};
  PartColumns PartTensionStrengthByColumn{};
  PartColumns PartCompressionStrengthByColumn{};
  PartColumns PartShearStrengthByColumn{};
  PartColumns RollingShearStrengthByColumn{};  // [column][cross layer]
  ByColumn EffectiveStiffnessByColumn{};
  FlagByColumn FlippedByColumn{};
  PartColumns PartStressTop{};
  PartColumns PartStressBottom{};
  PartColumns PartStressNormal{};
  PartColumns PartNeutralAxisWidth{};
  PartColumns PartStaticMoment{};
  PartColumns PartShearStress{};
  LayerColumns JointStaticMoment{};    // [column][joint]
  LayerColumns JointShearStress{};     // [column][joint]
  LayerColumns JointCrossLayerShare{};  // [column][layer of the cross layer], %
  ByColumn WholeHeightByColumn{};
  ByColumn WholeAreaByColumn{};
  PartColumns WholeModulus{};  // [column][1]
  ByColumn WholeNeutralAxisByColumn{};
  ByColumn WholeInertiaByColumn{};
  ByColumn WholeStressTopByColumn{};
  ByColumn WholeStressBottomByColumn{};
};
inline CrossSectionPropertiesRecord CrossSectionProperties;

// The first of the two passes of a section whose layer 1 is the acoustic
// board: the whole build-up, whose stiffness serves the serviceability checks.
struct CrossSectionFirstPassRecord {
  std::uint8_t PartCount = 0;
  std::uint8_t CrossLayerCount = 0;
  PartColumns PartHeight{};
  PartColumns PartArea{};
  PartColumns PartModulus{};
  PartColumns PartCentroid{};
  PartColumns PartInertia{};
  PartColumns PartGamma{};
  PartColumns PartNeutralAxisOffset{};
  PartColumns WholeModulus{};
  PartColumns PartRollingShearModulus{};
  PartColumns PartMinContactJoint{};
  PartColumns PartCrossLayerShare{};
  PartColumns PartCrossLayerThickness{};
  ByColumn EffectiveStiffnessByColumn{};
  ByColumn WholeHeightByColumn{};
  ByColumn WholeAreaByColumn{};
  ByColumn WholeNeutralAxisByColumn{};
  ByColumn WholeInertiaByColumn{};
  FlagByColumn FlippedByColumn{};
  ByPart SlipModulus{};
};
inline CrossSectionFirstPassRecord CrossSectionFirstPass;

// Both records back to zero; the column selector keeps its value.
void ResetCrossSectionProperties();

// Keeps the first pass: the stiffness the beam analysis takes for an
// acoustic section, then the copy of the pass's values for the report.
void KeepFirstPass();
