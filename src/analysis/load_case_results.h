// The seventeen characteristic load cases of the continuous beam and their
// support moments, reactions and shear forces. Cases: 1 permanent line
// loads, 2 permanent point loads, 3 snow on every element, 4..10 imposed
// line load on element k - 4 alone, 11..17 imposed point load on element
// k - 11 alone. Loads downward positive, moments positive when sagging,
// reactions positive upward, shear the sum of the forces left of the section.
#pragma once

#include <array>
#include <cstdint>

// The load cases by kind, numbered as above.
inline constexpr int kFirstLoadCase = 1;
inline constexpr int kLastPermanentCase = 2;
inline constexpr int kSnowCase = 3;
inline constexpr int kFirstImposedCase = 4;
inline constexpr int kLastImposedLineCase = 10;
inline constexpr int kFirstImposedPointCase = 11;
inline constexpr int kLastLoadCase = 17;

struct LoadCaseResult {
  float Scratch = 0;                      // read-back of the solved system; equals SupportMoment[3]
  std::array<float, 4> SupportMoment{};   // N·mm at B..E; 0 for an absent support
  float CantileverMomentLeft = 0;         // N·mm at the first support
  float CantileverMomentRight = 0;        // N·mm at the last support
  // N: 0 first support, 1..4 supports B..E, 5 last support.
  std::array<float, 6> Reaction{};
  // N, just left and just right of each support: 0/1 first support, 2/3 B,
  // 4/5 C, 6/7 D, 8/9 E, 10/11 last support.
  std::array<float, 12> Shear{};
};

struct PointLoad {
  float Force = 0;            // N
  std::int32_t Position = 0;  // whole mm from the element's left end
};

struct LoadCaseResultsRecord {
  std::array<float, 7> PermanentLineLoad{};               // N/mm, case 1
  std::array<LoadCaseResult, 18> Case{};                  // [1..17]
  std::array<std::array<float, 7>, 11> LoadVector{};      // [4..10], N/mm per element
  std::array<std::array<PointLoad, 7>, 18> PointLoadVector{};  // [11..17]
  // [1..17]: each case's equation system as the linear solver left it
  // (4 rows, supports B..E; 5 columns, M_B..M_E and the right-hand side).
  std::array<std::array<float, 20>, 18> SolverMatrix{};
};
inline LoadCaseResultsRecord LoadCaseResults;
