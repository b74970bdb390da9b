#include "catalogue/catalogue_test_records.h"

#include <bit>

namespace catalogue_test {

RecordBytes& RecordBytes::Bytes(std::initializer_list<int> values) {
  for (int value : values) bytes_.push_back(static_cast<std::uint8_t>(value));
  return *this;
}

RecordBytes& RecordBytes::Longs(std::initializer_list<std::int32_t> values) {
  for (std::int32_t value : values) {
    const auto word = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(word >> shift));
  }
  return *this;
}

RecordBytes& RecordBytes::Floats(std::initializer_list<float> values) {
  for (float value : values) Longs({std::bit_cast<std::int32_t>(value)});
  return *this;
}

// Field by field as the catalogue lists the row: layers bottom up, each
// cross, material, thickness, share; b1..b6; f1..f7; net, A, contact, B.
std::vector<std::uint8_t> RippeK5Z0P0A0150Record() {
  RecordBytes r;
  r.Bytes({7}).Floats({625.0f, 0.0f}).Bytes({1});
  r.Longs({0, 0}).Floats({12.0f}).Longs({0, 625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 625, 0, 0, 625});
  r.Longs({1, 0}).Floats({20.0f}).Longs({100, 625, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 625, 0, 625, 379});
  r.Longs({0, 2}).Floats({26.5f}).Longs({0, 120, 134, 125, 0, 0, 0, 8, 122, 116, 0, 0, 0, 0, 379, 0, 379, 375});
  r.Longs({0, 2}).Floats({26.5f}).Longs({0, 116, 134, 125, 0, 0, 0, 8, 126, 116, 0, 0, 0, 0, 375, 0, 375, 215});
  r.Longs({0, 2}).Floats({20.0f}).Longs({0, 70, 75, 70, 0, 0, 0, 54, 155, 155, 0, 0, 0, 0, 215, 0, 215, 215});
  r.Longs({0, 2}).Floats({20.0f}).Longs({0, 110, 115, 110, 0, 0, 0, 54, 95, 95, 0, 0, 0, 0, 335, 0, 215, 335});
  r.Longs({0, 2}).Floats({25.0f}).Longs({0, 129, 134, 129, 0, 0, 0, 54, 67, 67, 0, 0, 0, 0, 392, 0, 335, 0});
  r.Floats({100.0f, 100.0f, 0.0f, 1.0f}).Bytes({1}).Floats({1.0f, 0.0f, 1.0f}).Bytes({0});
  r.Bytes({1, 0, 0, 0, 0, 0, 0}).Bytes({9});
  r.Bytes({1, 0, 0, 0, 0, 2, 0, 2, 0, 2, 1, 2});
  r.Bytes({0, 0});
  r.Bytes({1, 0}).Floats({303.0f});
  for (int width : {115, 0, 0, 0, 0}) r.Longs({width}).Bytes({0});
  r.Longs({0, 3, 7});
  return r.Take();
}

}  // namespace catalogue_test
