// The walks the envelopes share: which elements they visit and skip, in
// which order, and what every combination finds set up when it runs.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <utility>
#include <vector>

#include "analysis/analysis_fixture.h"
#include "analysis/design_combinations.h"
#include "analysis/design_envelope.h"
#include "input/design_input_reading.h"
#include "support/static_system.h"

namespace {

using test_support::AnalysisTest;
namespace ts = test_support;

// (element, walked) in the order the callbacks came.
using Visits = std::vector<std::pair<int, bool>>;

struct LayoutCase {
  const char* name;
  int spans;
  std::array<float, 7> lengths;
  Visits expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class WalkedElements : public AnalysisTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(WalkedElements, VisitsEveryElementOnceLeftToRight) {
  const LayoutCase& c = GetParam();
  ts::SetStaticSystem(c.spans, c.lengths);
  Visits visits;
  ForEachWalkedElement([&visits](int e) { visits.emplace_back(e, true); },
                       [&visits](int e) { visits.emplace_back(e, false); });
  EXPECT_EQ(visits, c.expected);
}

// A cantilever is walked while it is on, span j while there are j or more
// spans; lengths of absent spans do not matter.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WalkedElements,
    ::testing::Values(
        LayoutCase{"one_span",
                   1,
                   {0, 4000, 0, 0, 0, 0, 0},
                   {{0, false}, {1, true}, {2, false}, {3, false}, {4, false}, {5, false}, {6, false}}},
        LayoutCase{"three_spans_left_cantilever",
                   3,
                   {1000, 4000, 5000, 3000, 0, 0, 0},
                   {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}}},
        LayoutCase{"two_spans_right_cantilever",
                   2,
                   {0, 4000, 5000, 0, 0, 0, 800},
                   {{0, false}, {1, true}, {2, true}, {3, false}, {4, false}, {5, false}, {6, true}}},
        LayoutCase{"five_spans_both_cantilevers",
                   5,
                   {1000, 4000, 5000, 3000, 4000, 5000, 800},
                   {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true}}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

class ElementWalk : public AnalysisTest {};

TEST_F(ElementWalk, SkippingIsOptional) {
  ts::SetStaticSystem(2, {0, 4000, 5000, 0, 0, 0, 0});
  std::vector<int> walked;
  ForEachWalkedElement([&walked](int e) { walked.push_back(e); });
  EXPECT_EQ(walked, (std::vector<int>{1, 2}));
}

class CombinationWalk : public AnalysisTest {
 protected:
  void SetUp() override {
    AnalysisTest::SetUp();
    ReadDesignInput();
    for (int k = kFirstCombination; k <= kLastCombination; ++k) {
      maxLists[k] = {1.0f, 2.0f};
      minLists[k] = {-1.0f};
    }
  }
  std::array<EnvelopeList, 6> maxLists;
  std::array<EnvelopeList, 6> minLists;
};

TEST_F(CombinationWalk, RunsEachCombinationOnItsOwnEmptiedListsAndEndsPastTheLast) {
  std::vector<int> seen;
  ForEachCombination(maxLists, minLists, FireFactors::FromTable, [&](int k) {
    seen.push_back(k);
    EXPECT_EQ(DesignFactors.CombinationIndex, k);
    EXPECT_TRUE(maxLists[k].empty() && minLists[k].empty()) << k;
    // Only the lists of the combinations still to come keep their entries.
    if (k < kLastCombination) {
      EXPECT_EQ(maxLists[k + 1].size(), 2u) << k;
    }
    // 1,35·g in every combination of the normal design.
    EXPECT_FLOAT_EQ(DesignFactors.GammaG, 1.35f) << k;
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(DesignFactors.CombinationIndex, 6);
}

TEST_F(CombinationWalk, ReactionFactorsInFireDesignAreAllOne) {
  ts::ChooseFireClass();
  ReadDesignInput();
  ForEachCombination(maxLists, minLists, FireFactors::AllOne, [](int k) {
    EXPECT_EQ(DesignFactors.GammaG, 1.0f) << k;
    EXPECT_EQ(DesignFactors.GammaQ, 1.0f) << k;
    EXPECT_EQ(DesignFactors.GammaS, 1.0f) << k;
    EXPECT_EQ(DesignFactors.GammaM, 1.0f) << k;
  });
}

TEST_F(CombinationWalk, WalksTheElementsInsideEveryCombination) {
  ts::SetStaticSystem(1, {900, 4000, 0, 0, 0, 0, 0});
  std::vector<std::pair<int, int>> walked;
  std::vector<int> skipped;
  ForEachCombinationAndElement(
      maxLists, minLists, [&walked](int k, int e) { walked.emplace_back(k, e); },
      [&skipped](int e) { skipped.push_back(e); });
  const std::vector<std::pair<int, int>> expected{{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0},
                                                  {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}};
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(skipped.size(), 5u * 5u);
}

}  // namespace
