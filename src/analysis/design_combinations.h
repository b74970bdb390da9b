// The five ultimate-limit-state load combinations, the modification factor
// kmod and the set-up that every envelope runs at the start of a
// combination. GammaG acts on the permanent load cases 1 and 2, GammaS on
// the snow case 3, GammaQ on the imposed cases 4..17.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/design_envelope.h"

// The load combinations 1..5 of the ultimate limit state.
inline constexpr int kFirstCombination = 1;
inline constexpr int kLastCombination = 5;

// The load-duration classes 1 instantaneous .. 5 permanent, the columns of
// KmodTable.
inline constexpr int kFirstDurationClass = 1;
inline constexpr int kPermanentDurationClass = 5;

struct DesignFactorsRecord {
  std::int32_t CombinationIndex = 0;  // 1..5 while an envelope runs, 6 afterwards
  float DurationClass = 0;            // 1 instantaneous .. 5 permanent
  float Kmod = 0;
  float GammaG = 0;
  float GammaQ = 0;
  float GammaS = 0;
  float GammaM = 0;
  std::array<float, 6> KmodOfCombination{};  // [1..5]
  float Kdef = 0;
};
inline DesignFactorsRecord DesignFactors;

// A factor: Value, times the named combination factor of LoadInput when one
// is named.
enum class PsiFactor { None, ImposedPsi0, ImposedPsi2, SnowPsi0, SnowPsi2 };
struct LoadFactor {
  float Value = 0;
  PsiFactor Psi = PsiFactor::None;
};

// Load-duration class of a combination: permanent, that of snow, that of the
// imposed load, or the shorter of the two.
enum class DurationRule { Permanent, Snow, Imposed, Shorter };

struct UlsCombination {
  const char* Text;
  DurationRule Duration;
  LoadFactor NormalG, NormalQ, NormalS;
  float NormalM;
  LoadFactor FireG, FireQ, FireS;
  float FireM;
};

// Rows 1..5. In the fire situation every variable action takes psi2, so
// combination 5 coincides with combination 4.
inline constexpr std::array<UlsCombination, 6> UlsCombinationTable{{
    {},
    {"1,35·g", DurationRule::Permanent,
     {1.35f}, {0.0f}, {0.0f}, 1.3f,
     {1.0f}, {0.0f}, {0.0f}, 1.0f},
    {"1,35·g + 1,50·s", DurationRule::Snow,
     {1.35f}, {0.0f}, {1.5f}, 1.3f,
     {1.0f}, {0.0f}, {1.0f, PsiFactor::SnowPsi2}, 1.0f},
    {"1,35·g + 1,50·q", DurationRule::Imposed,
     {1.35f}, {1.5f}, {0.0f}, 1.3f,
     {1.0f}, {1.0f, PsiFactor::ImposedPsi2}, {0.0f}, 1.0f},
    {"1,35·g + 1,50·s + 1,50·psi,0·q", DurationRule::Shorter,
     {1.35f}, {1.5f, PsiFactor::ImposedPsi0}, {1.5f}, 1.3f,
     {1.0f}, {1.0f, PsiFactor::ImposedPsi2}, {1.0f, PsiFactor::SnowPsi2}, 1.0f},
    {"1,35·g + 1,50·q + 1,50·psi,0·s", DurationRule::Shorter,
     {1.35f}, {1.5f}, {1.5f, PsiFactor::SnowPsi0}, 1.3f,
     {1.0f}, {1.0f, PsiFactor::ImposedPsi2}, {1.0f, PsiFactor::SnowPsi2}, 1.0f},
}};

// kmod of solid and glued laminated timber by service class (rows 1..3) and
// load-duration class (columns 1 instantaneous .. 5 permanent).
inline constexpr std::array<std::array<float, 6>, 4> KmodTable{{
    {},
    {0.0f, 1.1f, 0.9f, 0.8f, 0.7f, 0.6f},
    {0.0f, 1.1f, 0.9f, 0.8f, 0.7f, 0.6f},
    {0.0f, 0.9f, 0.7f, 0.65f, 0.55f, 0.5f},
}};

inline constexpr float kFireKmod = 1.15f;

// kmod of a load-duration class for the service class, or 1.15 in fire
// design. A service class that cannot be read counts as class 1 and a
// duration outside 1..5 as permanent, so kmod is never 0.
float KmodOf(float durationClass);

// Sets DesignFactors.Kmod by KmodOf(DesignFactors.DurationClass).
void LookupKmod();

// Fire factors of a combination: those of the table, or 1.0 for every load
// and the material (the support reactions).
enum class FireFactors { FromTable, AllOne };

// The duration class, kmod and the four factors of a combination, psi read
// now.
struct CombinationFactors {
  float DurationClass = 0;
  float Kmod = 0;
  float GammaG = 0;
  float GammaQ = 0;
  float GammaS = 0;
  float GammaM = 0;
};
CombinationFactors FactorsOfCombination(int k, FireFactors fire);

// The factor of load case c (1..17) among a combination's factors: γ_G for
// cases 1 and 2, γ_S for 3, γ_Q for 4..17.
float FactorOfCase(const CombinationFactors& factors, int loadCase);

// Set-up of combination k (1..5): empties the two lists, sets the duration
// class, kmod and the four factors (psi read now), starts the point counter
// at 0 and records kmod for the combination.
void PrepareCombination(int k, EnvelopeList& maxList, EnvelopeList& minList,
                        FireFactors fire = FireFactors::FromTable);

// Runs the combinations 1..5 in order, each set up by PrepareCombination on
// its own pair of lists before run(k). Kmod starts at 0; CombinationIndex
// follows k and is left one past the last combination.
template <typename Run>
void ForEachCombination(std::array<EnvelopeList, 6>& maxLists, std::array<EnvelopeList, 6>& minLists,
                        FireFactors fire, Run run) {
  DesignFactors.Kmod = 0;
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    DesignFactors.CombinationIndex = k;
    PrepareCombination(k, maxLists[k], minLists[k], fire);
    run(k);
  }
  DesignFactors.CombinationIndex = kLastCombination + 1;
}

// The walk of the moment and shear envelopes: every combination, and in it
// every element along the beam; walk(k, e) on the walked elements, skip(e)
// on the others.
template <typename Walk, typename Skip>
void ForEachCombinationAndElement(std::array<EnvelopeList, 6>& maxLists, std::array<EnvelopeList, 6>& minLists,
                                  Walk walk, Skip skip) {
  ForEachCombination(maxLists, minLists, FireFactors::FromTable,
                     [&](int k) { ForEachWalkedElement([&](int e) { walk(k, e); }, skip); });
}

// The factor of load case c (1..17) in the current combination: γ_G for
// cases 1 and 2, γ_S for 3, γ_Q for 4..17. Inline, as the walks call it
// for every case of every point.
inline float LoadCaseFactor(int loadCase) {
  if (loadCase <= kLastPermanentCase) return DesignFactors.GammaG;
  if (loadCase == kSnowCase) return DesignFactors.GammaS;
  return DesignFactors.GammaQ;
}

// A characteristic effect as a stored value: effect × factor × GammaM /
// Kmod, in this order, in double and rounded once, in the unit of the effect
// (N·mm or N).
inline float StoredDesignTerm(double effect, float factor, float gammaM, float kmod) {
  return static_cast<float>(effect * factor * gammaM / kmod);
}

// A characteristic effect of load case c as a stored value of the current
// combination.
inline float StoredDesignTerm(double effect, int loadCase) {
  return StoredDesignTerm(effect, LoadCaseFactor(loadCase), DesignFactors.GammaM, DesignFactors.Kmod);
}

// Two doubles, or two floats, that the processor divides at once; every
// lane follows the scalar rules to the last bit. The walks pair the
// divisions of their cases, the evaluations those of their two ratios per
// point: the divisions are what they wait for.
using DoublePair = double __attribute__((vector_size(16)));
using FloatPair = float __attribute__((vector_size(8)));

// The characteristic effects of the seventeen load cases at one point of a
// walk, [1..17], N·mm or N.
using CaseEffects = std::array<double, 18>;

// The load cases that share a factor: the permanent cases 1 and 2 (γ_G),
// the snow case 3 (γ_S) and the imposed cases 4..17 (γ_Q).
enum CaseGroup { kPermanentGroup, kSnowGroup, kImposedGroup, kCaseGroupCount };

// The factors of the five combinations of a walk, and for each combination
// and case group the first combination whose terms of that group have the
// same factor, γ_M and kmod: those terms are the same expression, so a walk
// forms them once and reads them for the later combinations (combinations
// 4 and 5 share kmod, and so mostly share terms with combination 2 or 3;
// in fire design all five share them).
struct CombinationPlan {
  std::array<CombinationFactors, 6> Factors{};                  // [1..5]
  std::array<std::array<int, kCaseGroupCount>, 6> TermSource{};  // [1..5][group]
};
CombinationPlan PlanCombinations();

// The points of the five combinations at one point of a walk, [1..5].
using CombinedPoints = std::array<EnvelopePoint, 6>;

// Each combination's point as SuperposeLoadCases gives it from the stored
// terms under that combination's factors, to the last bit.
CombinedPoints SuperposeEveryCombination(const CaseEffects& effects, const CombinationPlan& plan);

// The same for many points at once, points[i] from effects[i]. Four points
// are formed side by side, each term and each addition in one vector lane
// per point: a point's additions form a chain in which each waits for the
// one before, and four chains side by side keep the adder busy.
void SuperposeEveryCombination(std::span<const CaseEffects> effects, const CombinationPlan& plan,
                               CombinedPoints* points);

// The points of every combination of a walk, by list index. The case
// effects do not depend on the combination, so the first combination's
// walk lays out each element's points, whose case effects are then formed
// and superposed for all five combinations at once; every combination reads
// its points back. A walk evaluates the load cases once per point and steps
// along each element once.
struct CombinedPointTable : WalkPoints {
  CombinationPlan Plan = PlanCombinations();
  std::vector<CombinedPoints> Points;  // [list index], when the lists are kept
  std::vector<CaseEffects> Effects;    // of the element being walked
};

// Whether an envelope keeps its point lists, which only a diagram reads.
// Without them an envelope forms exactly the same results from the points
// that can decide them (sparse_envelope.h).
enum class EnvelopeLists { Kept, Dropped };

// Element e in combination k: the first combination walks it by walk(),
// which appends the x of its points to table.Positions and advances the
// point counter; a later one advances the counter past them, as its walk
// would, without stepping along the element again. With the lists kept,
// the first combination forms every point by effectsAt(x) and each
// combination appends the element's points of its own combination to its
// lists.
template <typename Walk, typename EffectsAt>
void WalkOrReadElement(CombinedPointTable& table, int k, int e, EnvelopeLists lists, EnvelopeList& maxList,
                       EnvelopeList& minList, Walk walk, EffectsAt effectsAt) {
  if (k == kFirstCombination) {
    const std::size_t first = table.Positions.size();
    walk();
    table.ElementFirst[e] = first;
    table.ElementEnd[e] = table.Positions.size();
    if (lists == EnvelopeLists::Kept) {
      table.Effects.clear();
      for (std::size_t i = first; i < table.ElementEnd[e]; ++i) table.Effects.push_back(effectsAt(table.Positions[i]));
      table.Points.resize(table.ElementEnd[e]);
      SuperposeEveryCombination(table.Effects, table.Plan, table.Points.data() + first);
    }
  } else {
    DesignEnvelope.PointCounter += static_cast<std::int32_t>(table.ElementEnd[e] - table.ElementFirst[e]);
  }
  if (lists == EnvelopeLists::Dropped) return;
  for (std::size_t i = table.ElementFirst[e]; i < table.ElementEnd[e]; ++i) {
    maxList.push_back(table.Points[i][k].max);
    minList.push_back(table.Points[i][k].min);
  }
}
