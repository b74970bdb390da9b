// The fields of the program's binary files as one layout description reads
// and writes them: whole numbers as 4-byte little-endian words, reals as the
// bits of a 4-byte float, single bytes as they stand. A writer and a reader
// offer the same calls, so that one procedure over a record serves both
// directions; each file adds its own kinds of field.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Puts out every field as it is given.
class ByteFieldWriter {
 public:
  bool Byte(std::int8_t& value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    return true;
  }
  bool Long(std::int32_t& value) { return Word(std::bit_cast<std::uint32_t>(value)); }
  bool Float(float& value) { return Word(std::bit_cast<std::uint32_t>(value)); }
  static bool Valid(bool) { return true; }

  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 protected:
  void Put(std::uint8_t byte) { bytes_.push_back(byte); }

 private:
  bool Word(std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>(word >> shift));
    return true;
  }

  std::vector<std::uint8_t> bytes_;
};

// Fails at the first field the bytes do not hold completely, and at the
// first value a layout finds out of range.
class ByteFieldReader {
 public:
  explicit ByteFieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool Byte(std::int8_t& value) {
    if (AtEnd()) return false;
    value = static_cast<std::int8_t>(Next());
    return true;
  }
  bool Long(std::int32_t& value) {
    std::uint32_t word = 0;
    if (!Word(word)) return false;
    value = std::bit_cast<std::int32_t>(word);
    return true;
  }
  bool Float(float& value) {
    std::uint32_t word = 0;
    if (!Word(word)) return false;
    value = std::bit_cast<float>(word);
    return true;
  }
  static bool Valid(bool condition) { return condition; }

  std::size_t Position() const { return position_; }

 protected:
  bool AtEnd() const { return position_ >= bytes_.size(); }
  std::uint8_t Next() { return bytes_[position_++]; }
  // The next byte without taking it; the caller knows one is left.
  std::uint8_t Peek() const { return bytes_[position_]; }

 private:
  bool Word(std::uint32_t& word) {
    if (position_ + 4 > bytes_.size()) return false;
    word = 0;
    for (int k = 0; k < 4; ++k) word |= std::uint32_t(Next()) << (8 * k);
    return true;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};
