// Results of the design that outlive a calculation. Element index e:
// 0 left cantilever, 1..5 spans, 6 right cantilever; supports 1..6.
#pragma once

#include <array>
#include <cstdint>

// Utilisations are stored design values over characteristic resistances,
// taken over every combination, element and point; a combination number of
// 0 means no ratio rose above 0. A bending or shear utilisation is never
// NaN: where an action meets a resistance of 0 it is kUnboundedUtilisation
// (+infinity, utilisation.h), which fails every check that compares it, and
// the governing values are then those of the largest such action; a
// resistance of 0 that no action meets adds nothing.
struct UtilisationSummaryRecord {
  float BendingPositive = 0;
  float BendingNegative = 0;
  float Shear = 0;
  std::array<float, 4> Deflection{};  // [1..3]
  float GoverningMomentPos = 0;  // stored values at the governing points
  float GoverningMomentNeg = 0;
  float GoverningShear = 0;      // signed
  std::uint8_t GoverningCombinationMomentPos = 0;
  std::uint8_t GoverningCombinationMomentNeg = 0;
  std::uint8_t GoverningCombinationShear = 0;
  // Per element: largest stored sagging and smallest stored hogging moment,
  // largest shear magnitude, and the combinations that set them.
  std::array<float, 7> ElementMomentPos{};
  std::array<float, 7> ElementMomentNeg{};
  std::array<std::uint8_t, 7> ElementCombinationMomentPos{};
  std::array<std::uint8_t, 7> ElementCombinationMomentNeg{};
  std::array<float, 7> ElementShear{};
  std::array<std::uint8_t, 7> ElementCombinationShear{};
};
inline UtilisationSummaryRecord UtilisationSummary;

// Supports 1..6 of the reactions: 1 the first support, 2..5 the inner
// supports B..E, 6 the last support, whatever the number of spans.
inline constexpr int kFirstSupport = 1;
inline constexpr int kLastSupport = 6;

// Characteristic support reactions, N; indexes 1..6 used.
struct ReactionResultsRecord {
  std::array<float, 8> Permanent{};
  std::array<float, 8> Snow{};
  std::array<float, 8> LiveMax{};
  std::array<float, 8> LiveMin{};
};
inline ReactionResultsRecord ReactionResults;

struct CalculationStateRecord {
  std::int32_t AnalysisDone = 0;  // 1 from a calculation until the results are invalidated
};
inline CalculationStateRecord CalculationState;
