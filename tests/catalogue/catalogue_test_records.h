// Record bytes written out field by field, independently of the program's
// writer, for tests of the record reader and the catalogue.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace catalogue_test {

// Appends little-endian values: bytes, 4-byte integers, 4-byte floats.
class RecordBytes {
 public:
  RecordBytes& Bytes(std::initializer_list<int> values);
  RecordBytes& Longs(std::initializer_list<std::int32_t> values);
  RecordBytes& Floats(std::initializer_list<float> values);
  std::vector<std::uint8_t> Take() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The catalogue's record of "RippeK5 z0 p0 a0 150": 693 bytes.
std::vector<std::uint8_t> RippeK5Z0P0A0150Record();

// Positions in that record.
constexpr int kRippeLayerStart = 10;     // layer 1 starts after count, width, reserved, detail mode
constexpr int kRippeLayerSize = 84;
constexpr int kRippeBlockJoints = 628;   // the seven block-joint states
constexpr int kRippeMarker = 635;
constexpr int kRippeJoints = 636;        // six (option, item) pairs
constexpr int kRippeFill = 650;          // fill kind, automatic area, area
constexpr int kRippeDimensions = 681;    // absorber and the two dimension lines

}  // namespace catalogue_test
