// Comparisons of stored 4-byte values bit for bit: a result formed another
// way must keep the sign of 0 and every last bit.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace test_support {

inline std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

template <std::size_t N>
void ExpectSameBits(const std::array<float, N>& a, const std::array<float, N>& b, const std::string& name) {
  for (std::size_t i = 0; i < N; ++i) EXPECT_EQ(Bits(a[i]), Bits(b[i])) << name << "[" << i << "]";
}

}  // namespace test_support
