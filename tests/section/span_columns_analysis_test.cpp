// The analysis run per span column as the beam analysis runs it: column and
// effective length set, the analysis, the section turned back; elements
// shorter than 0.1 m are left out. Stiffness values of the 40 / 30 / 40
// section are the closed-form two-part gamma method, evaluated here for
// each length.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/section_expect.h"
#include "section/section_test_fixture.h"

namespace {

using section_test::Close;

// Design lengths of the elements 0..6 and the cut-down span lengths of the
// spans 1..5, mm; 0 for an absent element.
struct BeamLengths {
  std::array<float, 7> design;
  std::array<float, 6> span;  // [1..5]
};

// What the beam analysis takes from each column.
struct ColumnResult {
  float stiffness = 0;
  float positive = 0;
  float negative = 0;
  float shear = 0;
};

class SpanColumnsTest : public section_test::SectionFixture {
 protected:
  std::array<ColumnResult, kSpanColumnCount> RunBeamColumns(const BeamLengths& lengths) {
    std::array<ColumnResult, kSpanColumnCount> results{};
    auto run = [&](int column, float lengthMm) {
      if (lengthMm / 1000 < 0.1f) return;
      AnalyseColumn(column, lengthMm / 1000);
      const CrossSectionPropertiesRecord& p = CrossSectionProperties;
      results[std::size_t(column)] = {p.Layer1Material == kAcousticBoardItem ? p.SecondPassStiffness : p.EffectiveStiffness,
                                      p.PositiveMomentResistance, p.NegativeMomentResistance, p.ShearResistance};
      EXPECT_EQ(CrossSectionModel.Flipped, 0) << column;
    };
    for (int e = 0; e <= 6; ++e) run(e, lengths.design[std::size_t(e)]);
    for (int e = 1; e <= 5; ++e) run(e + 6, lengths.span[std::size_t(e)]);
    return results;
  }
};

// 40 / 30 / 40 mm of C24, 625 wide, K = 50 * 625 / 30: EI as a function of
// the effective length l (mm).
double ThreeLayerStiffness(double l) {
  const double k = 50.0 * 625 / 30;
  const double gamma = l == 0 ? 0 : 1 / (1 + M_PI * M_PI * 11000.0 * 25000 / (k * l * l));
  const double a2 = gamma * 70 / (gamma + 1);
  return 2 * 11000.0 * 625 * 64000 / 12 + 11000.0 * 25000 * (gamma * (70 - a2) * (70 - a2) + a2 * a2);
}

TEST_F(SpanColumnsTest, EveryColumnKeepsTheStiffnessOfItsOwnLength) {
  Describe({{40, 625}, {30, 625, 0, true}, {40, 625}});
  Apply(0.0f);
  const BeamLengths lengths = {{0, 4000, 3200, 2400, 0, 0, 3000}, {0, 5000, 4000, 3000, 0, 0}};
  const auto results = RunBeamColumns(lengths);
  const std::array<double, kSpanColumnCount> expected = {
      0, 4000, 3200, 2400, 0, 0, 3000, 5000, 4000, 3000, 0, 0};
  for (int column = 0; column < kSpanColumnCount; ++column) {
    SCOPED_TRACE(column);
    const double l = expected[std::size_t(column)];
    if (l == 0) {
      // Left out: the column keeps what the Apply at length 0 wrote (column
      // 0) or nothing.
      EXPECT_EQ(results[std::size_t(column)].stiffness, 0.0f);
      continue;
    }
    EXPECT_TRUE(Close(results[std::size_t(column)].stiffness, ThreeLayerStiffness(l)));
    EXPECT_TRUE(Close(CrossSectionProperties.EffectiveStiffnessByColumn[std::size_t(column)], ThreeLayerStiffness(l)));
  }
  EXPECT_TRUE(Close(CrossSectionProperties.EffectiveStiffnessByColumn[0], ThreeLayerStiffness(0)));
  EXPECT_EQ(CrossSectionProperties.EffectiveStiffnessByColumn[4], 0.0f);
  // The record holds the last column analysed: span 3 at 3000 mm.
  EXPECT_TRUE(Close(CrossSectionProperties.EffectiveStiffness, ThreeLayerStiffness(3000)));
}

TEST_F(SpanColumnsTest, TurnedSectionIsTurnedForEveryColumnAndBackAfterIt) {
  Describe({{60, 625}, {40, 625, 0, false, 100, 600}, {30, 625, 0, true, 100, 610}, {30, 625, 1, false, 100, 590}});
  SetFingerJoints(true, false);
  Apply(0.0f);
  const CrossSectionModelRecord entered = CrossSectionModel;
  const auto results = RunBeamColumns({{1600, 3200, 3200, 0, 0, 0, 0}, {0, 4000, 4000, 0, 0, 0}});
  EXPECT_TRUE(Close(results[1].stiffness, 1.901726143e12));  // 3.2 m, reference script
  EXPECT_EQ(results[1].stiffness, results[2].stiffness);
  EXPECT_TRUE(Close(results[1].positive, 53.280875788));
  // At 1.6 m the weaker connection leaves the axis in part 2 (a2 = 43.0 of
  // at most 50, reference script); from 3.2 m it lies below.
  const FlagByColumn flipped = {0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0};
  EXPECT_EQ(CrossSectionProperties.FlippedByColumn, flipped);
  EXPECT_EQ(CrossSectionModel.Thickness, entered.Thickness);
  EXPECT_EQ(CrossSectionModel.NetWidth, entered.NetWidth);
  EXPECT_EQ(CrossSectionModel.ContactJointWidth, entered.ContactJointWidth);
}

TEST_F(SpanColumnsTest, AcousticSectionGivesTheBeamTheStiffnessOfTheWholeBuildUp) {
  Describe({{25, 625, 3}, {20, 625}, {40, 625}, {30, 625, 0, true}, {40, 625}});
  Apply(0.0f);
  const auto results = RunBeamColumns({{0, 4000, 4000, 0, 0, 0, 0}, {0, 4000, 0, 0, 0, 0}});
  for (int column : {1, 2, 7}) {
    SCOPED_TRACE(column);
    EXPECT_TRUE(Close(results[std::size_t(column)].stiffness, 1.679394460e12));  // first pass, reference script
    EXPECT_TRUE(Close(results[std::size_t(column)].positive, 27.383797963));       // second pass
    EXPECT_TRUE(Close(results[std::size_t(column)].shear, 53.789603143));
  }
  EXPECT_TRUE(Close(CrossSectionModel.NetWidth[1], 466.875));
}

TEST_F(SpanColumnsTest, ColumnOutsideTheTablesIsNeverWritten) {
  Describe({{40, 625}, {30, 625, 0, true}, {40, 625}});
  // A column left behind by the long report: Apply analyses column 0.
  CrossSectionProperties.SpanColumn = 40;
  Apply(4.0f);
  EXPECT_EQ(CrossSectionProperties.SpanColumn, 0);
  EXPECT_TRUE(Close(CrossSectionProperties.EffectiveStiffnessByColumn[0], ThreeLayerStiffness(4000)));

  const CrossSectionPropertiesRecord before = CrossSectionProperties;
  for (int column : {-1, 12}) {
    SCOPED_TRACE(column);
    AnalyseColumn(column, 2.0f);
    const CrossSectionPropertiesRecord& p = CrossSectionProperties;
    EXPECT_TRUE(Close(p.EffectiveStiffness, ThreeLayerStiffness(2000)));
    EXPECT_EQ(p.EffectiveStiffnessByColumn, before.EffectiveStiffnessByColumn);
    EXPECT_EQ(p.PartGamma, before.PartGamma);
    EXPECT_EQ(p.PartStressBottom, before.PartStressBottom);
    EXPECT_EQ(p.JointShearStress, before.JointShearStress);
    EXPECT_EQ(p.JointCrossLayerShare, before.JointCrossLayerShare);
    EXPECT_EQ(p.FlippedByColumn, before.FlippedByColumn);
  }
}

}  // namespace
