// Results of the beam analysis that outlive a calculation. Element index e:
// 0 left cantilever, 1..5 spans, 6 right cantilever; supports 1..6.
#pragma once

#include <array>
#include <cstdint>

struct BeamModelRecord {
  std::array<float, 7> BendingStiffness{};     // N·mm²
  std::array<float, 7> MomentResistancePos{};  // N·mm
  std::array<float, 7> MomentResistanceNeg{};  // N·mm
  std::array<float, 7> ShearResistance{};      // N
  std::array<float, 6> SpanBendingStiffness{}; // [1..5], N·mm²
  std::array<float, 6> SupportMinStiffness{};  // [0..5]
};
inline BeamModelRecord BeamModel;

struct UtilisationSummaryRecord {
  float BendingPositive = 0;
  float BendingNegative = 0;
  float Shear = 0;
  std::array<float, 4> Deflection{};  // [1..3]
};
inline UtilisationSummaryRecord UtilisationSummary;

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
