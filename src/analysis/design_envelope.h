// The envelope point lists of moment, shear and support reactions per load
// combination, with their diagram data. Every stored value is a design
// effect × GammaM / Kmod of its own combination, so it compares directly
// with a characteristic resistance. Combination index k = 1..5; element
// index e = 0 left cantilever, 1..5 spans, 6 right cantilever.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/load_case_results.h"
#include "input/design_input.h"

// Values appended at the end and read in list order by 0-based index.
using EnvelopeList = std::vector<float>;

struct EnvelopeExtremes {
  float Max = 0;  // never below 0
  float Min = 0;  // never above 0
};

struct DesignEnvelopeRecord {
  std::int32_t StepCount = 0;     // steps of the moment walk over the total length
  std::int32_t PointCounter = 0;  // points appended to the current combination's lists
  std::array<EnvelopeList, 6> MomentMax;  // [1..5], N·mm, one per point and a closing 0
  std::array<EnvelopeList, 6> MomentMin;
  std::array<EnvelopeList, 6> ShearMax;   // [1..5], N, one per point
  std::array<EnvelopeList, 6> ShearMin;
  std::array<EnvelopeList, 6> ReactionMax;  // [1..5], N, supports 1..6
  std::array<EnvelopeList, 6> ReactionMin;
  // List index at the end of element e in the envelope that ran last: the
  // moment envelope's first point after the element, the shear envelope's
  // last point of the element.
  std::array<std::int32_t, 7> ElementEndPoint{};
  std::array<EnvelopeExtremes, 6> MomentExtremes{};
  std::array<float, 6> MomentScale{};  // diagram pixels per stored unit
  std::int32_t ShearStepCount = 0;
  // Per element, the list index of the last shear point before its
  // permanent (imposed) point load.
  std::array<std::int32_t, 7> ShearJumpPointDead{};
  std::array<std::int32_t, 7> ShearJumpPointImposed{};
  std::array<EnvelopeExtremes, 6> ShearExtremes{};
  std::array<float, 6> ShearScale{};
  std::array<std::int32_t, 7> ReactionSelector{};  // [1..6], one-hot at the support summed
  std::array<EnvelopeExtremes, 6> ReactionExtremes{};
  std::array<float, 6> ReactionScale{};
};
inline DesignEnvelopeRecord DesignEnvelope;

// Pixels per stored unit that put the larger extreme at 150 diagram pixels;
// 1 when both extremes are 0, so such an envelope is drawn on its axis.
float DiagramScale(const EnvelopeExtremes& extremes);

// The largest and the smallest value at one point of an envelope, running
// as 4-byte floats. Permanent and snow terms enter both sides; an imposed
// term enters only the side it increases. Inline, as every envelope adds
// seventeen terms per point.
struct EnvelopePoint {
  float max = 0;
  float min = 0;
  // max += t, min += t.
  void AddToBoth(float term) {
    max += term;
    min += term;
  }
  // max += t for t > 0, min += t for t < 0. The other side adds 0, which
  // leaves it as it is: neither side is ever −0 (both start at +0, and only
  // −0 + −0 gives −0), so the sign needs no branch that would mispredict.
  void AddWhereIncreasing(float term) {
    max += term > 0.0f ? term : 0.0f;
    min += term < 0.0f ? term : 0.0f;
  }
};

// The point of the load cases 1 to lastCase (at least 3), term(c) giving
// the stored value of case c: cases 1 to 3 enter both sides, 4 to 17 the
// side they increase, each in case order.
template <typename CaseTerm>
EnvelopePoint SuperposeLoadCases(CaseTerm term, int lastCase = kLastLoadCase) {
  EnvelopePoint point;
  for (int c = kFirstLoadCase; c <= kSnowCase; ++c) point.AddToBoth(term(c));
  for (int c = kFirstImposedCase; c <= lastCase; ++c) point.AddWhereIncreasing(term(c));
  return point;
}

// The points of a walk along the beam, by list index: where each lies on
// its element, and which indexes each element's points hold.
struct WalkPoints {
  std::vector<float> Positions;               // [list index], x within the element, mm
  std::array<std::size_t, 7> ElementFirst{};  // [e], the first of the element's points
  std::array<std::size_t, 7> ElementEnd{};    // [e], one past its last point
};

struct SkipNoElement {
  void operator()(int) const {}
};

// One pass of an envelope along the beam, left to right: walk(e) on every
// element the envelopes walk (IsElementWalked), skip(e) on the others, so
// that an envelope can still mark where a skipped element's points end.
template <typename Walk, typename Skip = SkipNoElement>
void ForEachWalkedElement(Walk walk, Skip skip = {}) {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (IsElementWalked(e))
      walk(e);
    else
      skip(e);
  }
}
