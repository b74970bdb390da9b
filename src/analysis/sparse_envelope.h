// An envelope's results without its point lists. Every result of an
// envelope is a running maximum or minimum over the points of every
// combination, taken in list order with strict comparisons, so that a tie
// keeps the first point. A point that lies below every such maximum and
// above every minimum changes none of them, wherever it stands in the
// order, and so does any point left out beside those that decide. The
// points are therefore taken in blocks: a block's case effects are bounded
// by their values at its first point, at the next block's first point and
// at the points between where an effect can turn (the vertex of a
// parabola, the kink or step at a point load); a block whose bounds cannot
// reach what those end points already give is left out, and the results
// are formed, in list order, over the blocks left. Every value taken is
// formed exactly as the lists would hold it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "analysis/design_combinations.h"

// Bounds of the stored values of one combination over a block, N·mm or N:
// its largest values lie within [MaxLow, MaxHigh], its smallest within
// [MinLow, MinHigh]. A bound that cannot be formed is NaN.
struct PointBounds {
  double MaxLow = 0;
  double MaxHigh = 0;
  double MinLow = 0;
  double MinHigh = 0;
};

// The range of every case's effect over a block, widened by the rounding
// of the effects, [1..17].
struct CaseBounds {
  CaseEffects Low{};
  CaseEffects High{};
};

// The effects of the end points and turning points of a block, each case
// widened by margin[c].
CaseBounds BoundCases(const std::vector<const CaseEffects*>& effects, const CaseEffects& margin);

// The bounds of a point superposed from stored terms within the given
// ranges: the permanent and snow terms enter both sides, an imposed term
// the side it increases, summed in double and widened by the rounding of
// the stored terms and of their sum.
PointBounds SuperposedBounds(const CaseBounds& terms);

// The factor of every case's stored term in a combination, γ·γ_M/kmod,
// [1..17].
CaseEffects StoredTermFactors(const CombinationFactors& factors);

// The bounds of a combination over a block from its case effects' bounds
// and its stored-term factors.
PointBounds CombinationBounds(const CaseBounds& cases, const CaseEffects& termFactors);

// The margins that cover the rounding of case effects formed from terms no
// larger than scales[c].
CaseEffects RoundingMargins(const CaseEffects& scales);

// Whether a ratio value / resistance of a value within [low, high], as a
// 4-byte quotient, can reach `reached`: the quotient follows the value
// monotonically, so its ends bound it. A resistance that is 0 or not
// finite bounds nothing.
bool RatioMayReach(double low, double high, float resistance, float reached);

// The list indices that element e's results run over, first..last; empty
// when last < first. A range holds all of its element's own points or
// none of them; any other point in it is another element's or the closing
// point.
struct EvaluationRange {
  std::int32_t First = 0;
  std::int32_t Last = -1;
};
using EvaluationRanges = std::array<EvaluationRange, 7>;

// The blocks of a walk and the order in which each range takes them.
struct SparseLayout {
  struct Block {
    std::size_t First, Last;  // list indices of its points
    int Element;
    std::size_t LeftEnd, RightEnd;  // its bounds' end points, indexes into Ends
    bool Decides = false;
  };
  // A block of the range's own points, or a single point of another
  // element or the closing point, which is always taken.
  struct Item {
    bool IsBlock;
    std::size_t Index;  // of the block, or of the point
  };
  std::vector<Block> Blocks;
  // The points that bound the blocks: every block's first point and each
  // element's last point; a block is bounded between its first point and
  // the next block's first point, or its element's last point.
  std::vector<std::size_t> Ends;
  std::vector<int> EndElement;  // [j], the element of Ends[j]
  std::array<std::vector<Item>, 7> Order;  // [e], each range in list order
  std::vector<std::size_t> Foreign;         // the single points but the closing one
};
SparseLayout LayOutBlocks(const WalkPoints& points, const EvaluationRanges& ranges, std::size_t blockPoints);

// The element whose own points hold list index i.
int ElementOfPoint(const WalkPoints& points, std::size_t i);

// What an envelope gives the sparse evaluation:
//   BlockPoints  points per block: the first point of every block is formed
//       to bound it, and a block that may decide a result is formed whole;
//       the looser a walk's bounds, the shorter its blocks
//   CaseEffects EffectsAt(int e, float x)  the case effects of a point
//   void Superpose(elements, positions, effects, CombinedPoints* points)
//       every combination's point of each of the given points, as the
//       lists would hold it
//   std::vector<float> TurningPoints(int e)  x where an effect may turn
//   CaseEffects CaseMargins(int e, float from, float to)  how far the case
//       effects between from and to may lie beyond those at the end points
//       and turning points
//   PointBounds Bounds(int k, int e, const CaseBounds& cases, float from, float to)
//   void ResetResults()
//   void EvaluatePoint(int k, int e, float max, float min)
//   bool MayDecide(int k, int e, const PointBounds&)  whether a block of
//       element e whose combination k lies within these bounds can change
//       a result that EvaluatePoint has raised so far
// The list index points.Positions.size() stands for a closing point of 0.
template <typename Walk>
void EvaluateSparsely(const WalkPoints& points, const EvaluationRanges& ranges, Walk& walk) {
  SparseLayout layout = LayOutBlocks(points, ranges, Walk::BlockPoints);
  // The formed points, and where each list index's point stands among
  // them; the first is the closing point's 0, and only formed points are
  // ever taken.
  std::vector<CombinedPoints> values(1);
  std::vector<std::uint32_t> slot(points.Positions.size() + 1, 0);
  std::vector<int> elements;
  std::vector<float> positions;
  std::vector<CaseEffects> effects;
  std::vector<CombinedPoints> formed;
  // Forms the points of the given list indices, keeping their case effects
  // in `effects` in the same order.
  auto form = [&](const std::vector<std::size_t>& indices) {
    elements.clear();
    positions.clear();
    effects.clear();
    for (std::size_t i : indices) {
      elements.push_back(ElementOfPoint(points, i));
      positions.push_back(points.Positions[i]);
      effects.push_back(walk.EffectsAt(elements.back(), positions.back()));
    }
    formed.resize(indices.size());
    walk.Superpose(elements, positions, effects, formed.data());
    for (std::size_t j = 0; j < indices.size(); ++j) {
      slot[indices[j]] = static_cast<std::uint32_t>(values.size());
      values.push_back(formed[j]);
    }
  };
  auto take = [&](int k, int e, std::size_t i) {
    const EnvelopePoint& point = values[slot[i]][k];
    walk.EvaluatePoint(k, e, point.max, point.min);
  };
  form(layout.Foreign);
  form(layout.Ends);
  std::vector<CaseEffects> endEffects;
  endEffects.swap(effects);

  // What the end points and the single points already reach.
  walk.ResetResults();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
      for (const SparseLayout::Item& item : layout.Order[e])
        if (!item.IsBlock) take(k, e, item.Index);
    for (std::size_t j = 0; j < layout.Ends.size(); ++j) take(k, layout.EndElement[j], layout.Ends[j]);
  }

  std::array<std::vector<float>, 7> turning;
  std::array<std::vector<CaseEffects>, 7> turningEffects;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (points.ElementEnd[e] == points.ElementFirst[e]) continue;
    turning[e] = walk.TurningPoints(e);
    for (float x : turning[e]) turningEffects[e].push_back(walk.EffectsAt(e, x));
  }
  std::vector<const CaseEffects*> blockEffects;
  std::vector<std::size_t> decisive;
  for (SparseLayout::Block& block : layout.Blocks) {
    const int e = block.Element;
    blockEffects = {&endEffects[block.LeftEnd], &endEffects[block.RightEnd]};
    const float from = points.Positions[layout.Ends[block.LeftEnd]];
    const float to = points.Positions[layout.Ends[block.RightEnd]];
    for (std::size_t t = 0; t < turning[e].size(); ++t)
      if (turning[e][t] > from && turning[e][t] < to) blockEffects.push_back(&turningEffects[e][t]);
    const CaseBounds cases = BoundCases(blockEffects, walk.CaseMargins(e, from, to));
    for (int k = kFirstCombination; k <= kLastCombination && !block.Decides; ++k)
      block.Decides = walk.MayDecide(k, e, walk.Bounds(k, e, cases, from, to));
    if (block.Decides)
      for (std::size_t i = block.First + 1; i <= block.Last; ++i) decisive.push_back(i);
  }
  form(decisive);

  // In list order over the blocks that may decide.
  walk.ResetResults();
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      for (const SparseLayout::Item& item : layout.Order[e]) {
        if (!item.IsBlock) {
          take(k, e, item.Index);
        } else if (const SparseLayout::Block& block = layout.Blocks[item.Index]; block.Decides) {
          for (std::size_t i = block.First; i <= block.Last; ++i) take(k, e, i);
        }
      }
    }
  }
}

// What the design envelopes share in a sparse evaluation: their points
// formed by the combination plan, their bounds by its stored-term
// factors, their case effects rounded from terms of a known size.
class CombinationTerms {
 public:
  static constexpr std::size_t BlockPoints = 48;

  explicit CombinationTerms(const CombinationPlan& plan);
  void Superpose(std::span<const int>, std::span<const float>, std::span<const CaseEffects> effects,
                 CombinedPoints* points) const {
    SuperposeEveryCombination(effects, plan_, points);
  }
  PointBounds Bounds(int k, int, const CaseBounds& cases, float, float) const {
    return CombinationBounds(cases, termFactors_[k]);
  }

 private:
  const CombinationPlan& plan_;
  std::array<CaseEffects, 6> termFactors_{};  // [1..5]
};
