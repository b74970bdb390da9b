// The byte layout of one cross-section, shared by the cross-section file
// (".vdq") and the element catalogue's records: little-endian, no header,
// fields back to back. Bytes are signed, longs 4-byte integers, floats IEEE
// singles. n = LayerCount (1..8).
//
// Size: 87 n + 45 bytes; in board-detail mode 14 + 5 max(n - 2, 0) more, 21
// more with the top cross-layer block and 26 more with the acoustic bottom
// block. A record whose marker is not 9 ends at the marker.
// The editor captures a record for Save
// (section/editor/cross_section_record_capture.h); a record is made into the
// model by section/analysis/section_from_record.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The marker byte between the block-joint states and the joint block.
constexpr std::int8_t kRecordMarker = 9;
// The widest board or joint a record may hold, in mm.
constexpr std::int32_t kLargestBoardWidth = 99999;
// The widest cross board a record may hold, mm: the editor takes up to 240,
// the catalogue's widest is 115. The section picture repeats the boards
// along a strip that grows with the widest of them.
constexpr std::int32_t kLargestCrossBoardWidth = 1000;
// The thickest layer or detail block a record may hold, either sign, mm:
// the catalogue's thickest layer is 212.
constexpr float kLargestLayerThickness = 10000;
// The longest layout: eight layers with detail mode and both blocks.
constexpr std::size_t kLongestCrossSectionRecord = 87 * 8 + 45 + 14 + 5 * 6 + 21 + 26;

struct CrossSectionLayerRecord {
  std::int32_t IsCrossLayer = 0;
  std::int32_t MaterialIndex = 0;
  float Thickness = 0;  // mm
  std::int32_t CrossLayerShare = 0;  // %
  std::array<std::int32_t, 13> BoardWidth{};  // mm: b1..b6, then f1..f7
  std::int32_t NetWidth = 0;  // mm
  std::int32_t LayerValueA = 0;
  std::int32_t ContactJointWidth = 0;  // mm, the joint below the layer
  std::int32_t LayerValueB = 0;
  bool operator==(const CrossSectionLayerRecord&) const = default;
};

// Glulam choice of joint i: the state of option 5290+i and the item its
// layer's material combo selects. A joint without an option is one 0 byte.
struct GlulamJointRecord {
  bool OptionExists = true;
  std::int8_t Option = 0;
  std::int8_t Item = 0;
  bool operator==(const GlulamJointRecord&) const = default;
};

struct CrossBoardRecord {
  std::int32_t Width = 0;  // mm
  std::int8_t Check = 0;
  bool operator==(const CrossBoardRecord&) const = default;
};

struct CrossSectionRecord {
  std::int8_t LayerCount = 0;
  float ElementWidth = 0;  // mm
  float Reserved = 0;
  std::int8_t BoardDetailMode = 0;
  std::array<CrossSectionLayerRecord, 8> Layers{};  // layer i at [i - 1]
  float UnitShear = 0;
  float UnitMoment = 0;
  float EffectiveLength = 0;
  float StrengthFactorA = 0;
  std::int8_t FingerJointBottom = 0;
  float StrengthFactorB = 0;
  float ExtraDeadLoad = 0;  // kg/m
  float MaterialDivisor = 0;
  std::int8_t FingerJointTop = 0;
  // Option 0 "keine Blockfuge", option k the block joint above layer k.
  std::array<std::int8_t, 8> BlockJoints{};
  std::int8_t Marker = kRecordMarker;
  // Present only when the marker is 9.
  std::array<GlulamJointRecord, 7> Joints{};  // joint i at [i - 1]
  // Detail mode only: the two detail blocks.
  std::int8_t TopCrossLayer = 0;
  float TopThickness = 0;  // d
  float TopOffset = 0;     // f
  float TopWidth = 0;      // b
  std::int8_t AcousticBottom = 0;
  float BottomThicknessLow = 0;   // du
  float BottomThicknessHigh = 0;  // do
  float BottomOffset = 0;         // f
  float BottomWidth = 0;          // b
  float TopShare = 0;     // QL, with the top block
  float BottomShare = 0;  // QL, with the bottom block
  std::int8_t BottomSlots = 0;
  std::int8_t FillKind = 0;
  std::int8_t AutoFillArea = 0;
  float FillArea = 0;  // cm² per element
  // Detail mode only: cross boards of layers 2..n-1 at [i].
  std::array<CrossBoardRecord, 9> CrossBoards{};
  CrossBoardRecord TopCrossBoards;
  CrossBoardRecord BottomCrossBoards;
  std::int32_t Absorber = 0;
  std::int32_t DimensionLineA = 0;
  std::int32_t DimensionLineB = 0;

  const CrossSectionLayerRecord& Layer(int i) const { return Layers[i - 1]; }
  CrossSectionLayerRecord& Layer(int i) { return Layers[i - 1]; }
  bool DetailMode() const { return BoardDetailMode == 1; }
  bool HasTopBlock() const { return DetailMode() && TopCrossLayer == 1; }
  bool HasBottomBlock() const { return DetailMode() && AcousticBottom == 1; }
  bool operator==(const CrossSectionRecord&) const = default;
};

// Where a record is read from. The catalogue's records count a block-joint
// byte other than 1 as 0 and show the block thicknesses without decimals.
enum class RecordSource { File, Catalogue };

struct DecodedCrossSectionRecord {
  CrossSectionRecord Record;
  std::size_t Size = 0;  // bytes the layout took
};

// The record's bytes in layout order.
std::vector<std::uint8_t> EncodeCrossSectionRecord(const CrossSectionRecord& record);

// Reads one record from the start of `bytes`; bytes after it are not read.
// Nothing when the bytes end before the layout is complete, or when a value
// lies outside what the editor can show: a layer count outside 1..8, a
// material or used glulam item the combo does not list, a state other than
// 0 or 1, a fill kind outside 0..2, a board, joint or detail block width
// outside 0..kLargestBoardWidth, a cross-board width outside
// 0..kLargestCrossBoardWidth, a layer or block thickness beyond
// kLargestLayerThickness either way, a float the editor takes that is not
// finite or whose text does not fit its 14-character number field. The
// forced values (unit loads, factors, effective length) are read and not
// tested: the readers replace them. A catalogue record's block-joint bytes
// other than 1 read as 0.
std::optional<DecodedCrossSectionRecord> DecodeCrossSectionRecord(std::span<const std::uint8_t> bytes,
                                                                  RecordSource source);
