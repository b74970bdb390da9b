#include "analysis/beam_model.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <cmath>
#include <set>
#include <vector>

#include "input/design_input.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "support/static_system.h"

namespace {

// A recording stand-in for the cross-section analysis. Each column gets
// values that name it, so the tests see which run set which entry; the
// columns in `FlipColumns` leave the section turned over.
struct AnalysisCall {
  int column;
  float length;  // m
  bool turnedBack = false;
};
std::vector<AnalysisCall> Calls;
std::set<int> FlipColumns;
int FlipCount = 0;
std::int32_t Layer1Material = 0;

void RecordAnalysis(int column, float effectiveLength) {
  Calls.push_back({column, effectiveLength});
  CrossSectionProperties.EffectiveStiffness = 1e9f * static_cast<float>(column + 1);
  CrossSectionProperties.SecondPassStiffness = 2e9f * static_cast<float>(column + 1);
  CrossSectionProperties.PositiveMomentResistance = 10.0f + static_cast<float>(column);   // kNm
  CrossSectionProperties.NegativeMomentResistance = -20.0f - static_cast<float>(column);  // kNm
  CrossSectionProperties.ShearResistance = 30.0f + static_cast<float>(column);            // kN
  CrossSectionProperties.Layer1Material = Layer1Material;
  if (FlipColumns.count(column)) CrossSectionModel.Flipped = 1;
}

void RecordFlip() {
  ++FlipCount;
  if (!Calls.empty()) Calls.back().turnedBack = true;
}

class BeamModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Calls.clear();
    FlipColumns.clear();
    FlipCount = 0;
    Layer1Material = 0;
    SetSectionAnalysis({RecordAnalysis, RecordFlip});
  }
  void TearDown() override { SetSectionAnalysis({}); }
  static std::vector<int> Columns() {
    std::vector<int> columns;
    for (const AnalysisCall& call : Calls) columns.push_back(call.column);
    return columns;
  }
};

struct LengthCase {
  const char* name;
  int spanCount;
  std::array<float, 7> lengths;
  std::array<std::int32_t, 7> design;     // expected, worked out by hand
  std::array<std::int32_t, 6> truncated;  // [1..5]
};
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }


class DesignLengths : public BeamModelTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(DesignLengths, FollowTheSpanCountAndWholeHundreds) {
  const LengthCase& c = GetParam();
  test_support::SetStaticSystem(c.spanCount, c.lengths);
  ComputeSpanSections();
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    EXPECT_EQ(BeamModel.DesignLength[e], c.design[e]) << "element " << e;
  for (int k = kFirstSpan; k <= kLastSpan; ++k)
    EXPECT_EQ(BeamModel.TruncatedSpanLength[k], c.truncated[k]) << "span " << k;
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) EXPECT_EQ(BeamModel.ReportLengthDesign[e], c.design[e]);
  for (int k = kFirstSpan; k <= kLastSpan; ++k) {
    EXPECT_EQ(BeamModel.ReportLengthActual[6 + k], c.truncated[k]);
    EXPECT_EQ(BeamModel.ReportLengthDesign[6 + k], c.truncated[k]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignLengths,
    ::testing::Values(
        // One span: factor 1.0.
        LengthCase{"SingleSpan", 1, {0, 4000, 0, 0, 0, 0, 0}, {0, 4000, 0, 0, 0, 0, 0}, {0, 4000, 0, 0, 0, 0}},
        // 0.8 × 4000 = 3200.
        LengthCase{"TwoSpans", 2, {0, 4000, 4000, 0, 0, 0, 0}, {0, 3200, 3200, 0, 0, 0, 0}, {0, 4000, 4000, 0, 0, 0}},
        // 0.8 × 4999 = 3999.2 -> 3900; 4999 -> 4900.
        LengthCase{"CutToHundreds", 3, {0, 4000, 4999, 4000, 0, 0, 0}, {0, 3200, 3900, 3200, 0, 0, 0},
                   {0, 4000, 4900, 4000, 0, 0}},
        // Cantilevers count twice their length: 2 × 1200 and 2 × 40 = 80 -> 0.
        LengthCase{"Cantilevers", 1, {1200, 5000, 0, 0, 0, 0, 40}, {2400, 5000, 0, 0, 0, 0, 0}, {0, 5000, 0, 0, 0, 0}},
        // Five spans: every span 0.8 × 6250 = 5000.
        LengthCase{"FiveSpans", 5, {0, 6250, 6250, 6250, 6250, 6250, 0}, {0, 5000, 5000, 5000, 5000, 5000, 0},
                   {0, 6200, 6200, 6200, 6200, 6200}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamModelTest, AnalysesEveryPresentColumnWithItsLengthAndSkipsAbsentOnes) {
  // Two spans, a 1200 mm left cantilever, a 40 mm right one (design length
  // 80 -> 0) and span 2 of 120 mm (0.8 × 120 = 96 -> 0, truncated 100).
  test_support::SetStaticSystem(2, {1200, 5000, 120, 0, 0, 0, 40});
  ComputeSpanSections();
  EXPECT_EQ(Columns(), (std::vector<int>{0, 1, 7, 8}));
  EXPECT_FLOAT_EQ(Calls[0].length, 2.4f);
  EXPECT_FLOAT_EQ(Calls[1].length, 4.0f);
  EXPECT_FLOAT_EQ(Calls[2].length, 5.0f);
  EXPECT_FLOAT_EQ(Calls[3].length, 0.1f);

  for (int e : {2, 3, 4, 5, 6}) {
    EXPECT_EQ(BeamModel.BendingStiffness[e], 1e12f) << e;
    EXPECT_EQ(BeamModel.BendingStiffness[e], 999999995904.0f) << e;
    EXPECT_EQ(BeamModel.MomentResistancePos[e], 1e8f) << e;
    EXPECT_EQ(BeamModel.MomentResistanceNeg[e], -1e8f) << e;
    EXPECT_EQ(BeamModel.ShearResistance[e], 999999.0f) << e;
  }
  // Element 1 ran in column 1: kNm and kN become N·mm and N.
  EXPECT_FLOAT_EQ(BeamModel.BendingStiffness[1], 2e9f);
  EXPECT_FLOAT_EQ(BeamModel.MomentResistancePos[1], 11e6f);
  EXPECT_FLOAT_EQ(BeamModel.MomentResistanceNeg[1], -21e6f);
  EXPECT_FLOAT_EQ(BeamModel.ShearResistance[1], 31e3f);
  EXPECT_FLOAT_EQ(BeamModel.SpanBendingStiffness[1], 8e9f);
  EXPECT_FLOAT_EQ(BeamModel.SpanBendingStiffness[2], 9e9f);
  for (int k = 3; k <= kLastSpan; ++k) EXPECT_EQ(BeamModel.SpanBendingStiffness[k], 1e12f) << k;

  EXPECT_EQ(CrossSectionProperties.SpanColumn, 11);
  EXPECT_EQ(CrossSectionModel.EffectiveLength, 0.0f);
}

TEST_F(BeamModelTest, ShortestPresentSpanIsExactlyOneHundredMillimetres) {
  test_support::SetStaticSystem(1, {0, 100, 0, 0, 0, 0, 0});
  ComputeSpanSections();
  EXPECT_EQ(Columns(), (std::vector<int>{1, 7}));
  EXPECT_EQ(BeamModel.DesignLength[1], 100);
  EXPECT_FLOAT_EQ(Calls[0].length, 0.1f);
}

TEST_F(BeamModelTest, TurnsTheSectionBackAfterEachRunThatFlippedIt) {
  FlipColumns = {1, 8};
  test_support::SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  ComputeSpanSections();
  ASSERT_EQ(Columns(), (std::vector<int>{1, 2, 7, 8}));
  EXPECT_TRUE(Calls[0].turnedBack);
  EXPECT_FALSE(Calls[1].turnedBack);
  EXPECT_FALSE(Calls[2].turnedBack);
  EXPECT_TRUE(Calls[3].turnedBack);
  EXPECT_EQ(FlipCount, 2);
  EXPECT_EQ(CrossSectionModel.Flipped, 0);
}

TEST_F(BeamModelTest, AcousticLayerOneTakesTheSecondPassStiffness) {
  Layer1Material = 3;
  test_support::SetStaticSystem(1, {0, 4000, 0, 0, 0, 0, 0});
  ComputeSpanSections();
  EXPECT_FLOAT_EQ(BeamModel.BendingStiffness[1], 4e9f);      // 2e9 × (1 + 1)
  EXPECT_FLOAT_EQ(BeamModel.SpanBendingStiffness[1], 16e9f);  // 2e9 × (7 + 1)
}

TEST_F(BeamModelTest, ReportLengthsRoundHalvesToEven) {
  test_support::SetStaticSystem(3, {1000.5f, 4500.5f, 4500.6f, 3499.5f, 0, 0, 0});
  ComputeSpanSections();
  EXPECT_EQ(BeamModel.ReportLengthActual[0], 1000);
  EXPECT_EQ(BeamModel.ReportLengthActual[1], 4500);
  EXPECT_EQ(BeamModel.ReportLengthActual[2], 4501);
  EXPECT_EQ(BeamModel.ReportLengthActual[3], 3500);
  EXPECT_EQ(BeamModel.ReportLengthActual[7], 4500);
  EXPECT_EQ(BeamModel.ReportLengthActual[9], 3400);
}

TEST_F(BeamModelTest, ReportResistancesTakeTheWeakerPresentElementAtEachSupport) {
  // Older values beyond the span count stay.
  BeamModel.ReportResistance.fill(-7);
  test_support::SetStaticSystem(2, {0, 4000, 4000, 0, 0, 0, 0});
  ComputeSpanSections();
  const auto& rr = BeamModel.ReportResistance;
  // Support 0: span 1 alone (column 1): 11 kNm, -21 kNm, 31 kN.
  EXPECT_EQ(rr[0], 11000000);
  EXPECT_EQ(rr[1], -21000000);
  EXPECT_EQ(rr[2], 31000);
  // Support 1: the weaker of spans 1 and 2 (columns 1 and 2).
  EXPECT_EQ(rr[3], 11000000);
  EXPECT_EQ(rr[4], -21000000);
  EXPECT_EQ(rr[5], 31000);
  // Support 2: span 2 alone.
  EXPECT_EQ(rr[6], 12000000);
  EXPECT_EQ(rr[7], -22000000);
  EXPECT_EQ(rr[8], 32000);
  for (int i = 9; i <= 17; ++i) EXPECT_EQ(rr[i], -7) << i;
}

// A strong section must be reported with its own resistance, not with the
// neutral 100 kNm of an absent neighbour.
void StrongSection(int column, float effectiveLength) {
  RecordAnalysis(column, effectiveLength);
  CrossSectionProperties.PositiveMomentResistance = 150.0f;
  CrossSectionProperties.NegativeMomentResistance = -150.0f;
  CrossSectionProperties.ShearResistance = 1500.0f;
}

TEST_F(BeamModelTest, AbsentNeighbourDoesNotCapTheReportedResistance) {
  SetSectionAnalysis({StrongSection, RecordFlip});
  test_support::SetStaticSystem(1, {0, 4000, 0, 0, 0, 0, 0});
  ComputeSpanSections();
  for (int s = 0; s <= 1; ++s) {
    EXPECT_EQ(BeamModel.ReportResistance[3 * s], 150000000) << s;
    EXPECT_EQ(BeamModel.ReportResistance[3 * s + 1], -150000000) << s;
    EXPECT_EQ(BeamModel.ReportResistance[3 * s + 2], 1500000) << s;
  }
}

TEST(PickMaxMin, TiesAndOrder) {
  EXPECT_EQ(PickMax(2.0f, 1.0f), 2.0f);
  EXPECT_EQ(PickMax(1.0f, 2.0f), 2.0f);
  EXPECT_EQ(PickMin(2.0f, 1.0f), 1.0f);
  EXPECT_EQ(PickMin(1.0f, 2.0f), 1.0f);
  // On a tie PickMax keeps a, PickMin takes b: visible with signed zeros.
  EXPECT_FALSE(std::signbit(PickMax(0.0f, -0.0f)));
  EXPECT_TRUE(std::signbit(PickMin(0.0f, -0.0f)));
}

}  // namespace
