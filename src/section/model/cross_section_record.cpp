#include "section/model/cross_section_record.h"

#include <cmath>

#include "common/byte_fields.h"
#include "platform/text.h"

namespace {

// The writer: every field goes out as it stands.
class RecordWriter : public ByteFieldWriter {
 public:
  bool BlockJoint(std::int8_t& value) { return Byte(value); }
  bool Joint(GlulamJointRecord& joint) {
    std::int8_t none = 0;
    if (!joint.OptionExists) return Byte(none);
    return Byte(joint.Option) && Byte(joint.Item);
  }
};

// The reader: fails at the first field the bytes do not hold completely.
class RecordReader : public ByteFieldReader {
 public:
  RecordReader(std::span<const std::uint8_t> bytes, RecordSource source) : ByteFieldReader(bytes), source_(source) {}

  // A file holds the option states as written; a catalogue record's byte
  // counts only when it is 1.
  bool BlockJoint(std::int8_t& value) {
    if (!Byte(value)) return false;
    if (source_ == RecordSource::Catalogue) value = value == 1 ? 1 : 0;
    return value == 0 || value == 1;
  }
  // Every joint 1..n-1 has its option once the rows are built, so the reader
  // always finds the pair.
  bool Joint(GlulamJointRecord& joint) {
    joint.OptionExists = true;
    return Byte(joint.Option) && Byte(joint.Item);
  }

 private:
  RecordSource source_;
};

// The editor's number fields hold 14 characters.
constexpr std::size_t kFieldWidth = 14;

bool IsState(std::int8_t value) { return value == 0 || value == 1; }

// Items of a layer's material combo: "C24", "C30", "GL24h" (or the three
// glulam names), and "Akustik WT" in layer 1 of a section of three or more.
bool IsMaterialItem(int item, int layer, int layerCount) {
  const int last = layer == 1 && layerCount > 2 ? 3 : 2;
  return item >= 0 && item <= last;
}

// The board and joint fields take digits only, and no element is a hundred
// metres wide.
bool IsBoardWidth(std::int32_t width) { return width >= 0 && width <= kLargestBoardWidth; }

bool IsCrossBoardWidth(std::int32_t width) { return width >= 0 && width <= kLargestCrossBoardWidth; }

template <typename Io>
bool State(Io& io, std::int8_t& value) {
  return io.Byte(value) && io.Valid(IsState(value));
}

// A value the editor shows with `decimals` decimals in a number field: finite
// and short enough for the field, so no sum of them overflows either.
template <typename Io>
bool Shown(Io& io, float& value, int decimals) {
  return io.Float(value) &&
         io.Valid(std::isfinite(value) && platform::FormatFixed(value, decimals).size() <= kFieldWidth);
}

// A thickness: shown with one decimal, and within what any element is.
template <typename Io>
bool Thickness(Io& io, float& value) {
  return Shown(io, value, 1) && io.Valid(std::abs(value) <= kLargestLayerThickness);
}

// A detail block's own width: whole millimetres, as wide as a board may be.
template <typename Io>
bool BlockWidth(Io& io, float& value) {
  return Shown(io, value, 0) && io.Valid(value >= 0 && value <= kLargestBoardWidth);
}

template <typename Io>
bool CrossBoards(Io& io, CrossBoardRecord& boards) {
  return io.Long(boards.Width) && io.Valid(IsCrossBoardWidth(boards.Width)) && State(io, boards.Check);
}

template <typename Io>
bool LayerFields(Io& io, CrossSectionLayerRecord& layer, int i, int n) {
  if (!io.Long(layer.IsCrossLayer) || !io.Valid(layer.IsCrossLayer == 0 || layer.IsCrossLayer == 1)) return false;
  if (!io.Long(layer.MaterialIndex) || !io.Valid(IsMaterialItem(layer.MaterialIndex, i, n))) return false;
  if (!Thickness(io, layer.Thickness) || !io.Long(layer.CrossLayerShare)) return false;
  for (std::int32_t& width : layer.BoardWidth) {
    if (!io.Long(width) || !io.Valid(IsBoardWidth(width))) return false;
  }
  return io.Long(layer.NetWidth) && io.Long(layer.LayerValueA) && io.Long(layer.ContactJointWidth) &&
         io.Long(layer.LayerValueB);
}

// The layout, field by field, for the writer and the reader alike.
template <typename Io>
bool WalkRecord(Io& io, CrossSectionRecord& r) {
  // No layout exists for another count, for the writer either.
  if (!io.Byte(r.LayerCount) || r.LayerCount < 1 || r.LayerCount > 8) return false;
  const int n = r.LayerCount;
  if (!Shown(io, r.ElementWidth, 0) || !io.Float(r.Reserved) || !State(io, r.BoardDetailMode)) return false;
  for (int i = 1; i <= n; ++i) {
    if (!LayerFields(io, r.Layer(i), i, n)) return false;
  }
  if (!io.Float(r.UnitShear) || !io.Float(r.UnitMoment) || !io.Float(r.EffectiveLength) ||
      !io.Float(r.StrengthFactorA) || !State(io, r.FingerJointBottom) || !io.Float(r.StrengthFactorB) ||
      !Shown(io, r.ExtraDeadLoad, 2) || !io.Float(r.MaterialDivisor) || !State(io, r.FingerJointTop)) {
    return false;
  }
  for (int k = 0; k < n; ++k) {
    if (!io.BlockJoint(r.BlockJoints[k])) return false;
  }
  if (!io.Byte(r.Marker)) return false;
  if (r.Marker != kRecordMarker) return true;

  for (int i = 1; i <= n - 1; ++i) {
    GlulamJointRecord& joint = r.Joints[i - 1];
    if (!io.Joint(joint) || !io.Valid(IsState(joint.Option))) return false;
    // The item is taken only when the option is set.
    if (joint.Option == 1 && !io.Valid(IsMaterialItem(joint.Item, i, n))) return false;
  }
  if (r.DetailMode()) {
    if (!State(io, r.TopCrossLayer)) return false;
    if (r.HasTopBlock() && !(Thickness(io, r.TopThickness) && Shown(io, r.TopOffset, 0) && BlockWidth(io, r.TopWidth))) {
      return false;
    }
    if (!State(io, r.AcousticBottom)) return false;
    if (r.HasBottomBlock() && !(Thickness(io, r.BottomThicknessLow) && Thickness(io, r.BottomThicknessHigh) &&
                                Shown(io, r.BottomOffset, 0) && BlockWidth(io, r.BottomWidth))) {
      return false;
    }
  }
  if (r.HasTopBlock() && !Shown(io, r.TopShare, 0)) return false;
  if (r.HasBottomBlock() && !(Shown(io, r.BottomShare, 0) && State(io, r.BottomSlots))) return false;
  if (!io.Byte(r.FillKind) || !io.Valid(r.FillKind >= 0 && r.FillKind <= 2)) return false;
  if (!State(io, r.AutoFillArea) || !Shown(io, r.FillArea, 2)) return false;
  if (r.DetailMode()) {
    for (int i = 2; i <= n - 1; ++i) {
      if (!CrossBoards(io, r.CrossBoards[i])) return false;
    }
  }
  if (r.HasTopBlock() && !CrossBoards(io, r.TopCrossBoards)) return false;
  if (r.HasBottomBlock() && !CrossBoards(io, r.BottomCrossBoards)) return false;
  if (r.DetailMode()) {
    return io.Long(r.Absorber) && io.Long(r.DimensionLineA) && io.Long(r.DimensionLineB);
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeCrossSectionRecord(const CrossSectionRecord& record) {
  CrossSectionRecord copy = record;
  RecordWriter writer;
  WalkRecord(writer, copy);
  return writer.Take();
}

std::optional<DecodedCrossSectionRecord> DecodeCrossSectionRecord(std::span<const std::uint8_t> bytes,
                                                                  RecordSource source) {
  DecodedCrossSectionRecord decoded;
  RecordReader reader(bytes, source);
  if (!WalkRecord(reader, decoded.Record)) return std::nullopt;
  decoded.Size = reader.Position();
  return decoded;
}
