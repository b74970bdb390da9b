// The shear diagram: its lines at both ends of every span, the labels, the
// extremes line, the axis over everything, and the jumps at point loads.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/design_envelope.h"
#include "analysis/load_case_results.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/drawing.h"
#include "results/diagram_fixture.h"
#include "results/diagram_point_load_jump.h"
#include "results/diagram_state.h"
#include "results/diagrams.h"

namespace {

using namespace diagram_test;

constexpr float kLargest = 20000.0f;  // N: 150 px at the scale below

class ShearDiagram : public DiagramTest {
 protected:
  static void UseShears(int k, const EnvelopeList& max, const EnvelopeList& min, float largest, float smallest) {
    DesignEnvelope.ShearMax[size_t(k)] = max;
    DesignEnvelope.ShearMin[size_t(k)] = min;
    DesignEnvelope.ShearExtremes[size_t(k)] = {largest, smallest};
    DesignEnvelope.ShearScale[size_t(k)] = 150.0f / kLargest;
  }

  static void Draw(int k) {
    SelectOption(kFirstCombinationOption - 1 + k);
    ClearDiagramImage();
    DrawShearDiagram();
  }

  // Two spans of 3000 mm without cantilevers: the inner support at x 490.
  static void TwoSpans() {
    UseBeam(2, {0, 3000, 3000});
    DesignEnvelope.ElementEndPoint = {-1, 2999, 5999, 5999, 5999, 5999, 5999};
  }
};

TEST_F(ShearDiagram, LinesAtBothEndsOfEverySpanWithTheirLabels) {
  TwoSpans();
  UseShears(1, List(6000, 0, {{0, kLargest}, {2999, -10000}, {3000, 16000}}),
            List(6000, 0, {{0, kLargest}, {2999, -15000}, {3000, 12000}, {5999, -kLargest}}), kLargest, -kLargest);
  Draw(1);
  // Span 1's start, entry 0: from y 350 to the axis, both ends drawn.
  EXPECT_EQ(Pixel(40, 350), kBlack);
  EXPECT_EQ(Pixel(40, 300), kBlack);
  // The inner support: span 1's end (y 125 and 88 for -15000 × 0.0075
  // = -112.5, a half to even) and span 2's start (y 320 and 290).
  EXPECT_EQ(Pixel(490, 88), kBlack);
  EXPECT_EQ(Pixel(490, 87), kGrey);
  EXPECT_EQ(Pixel(490, 320), kBlack);
  EXPECT_EQ(Pixel(490, 321), kGrey);
  // Span 2's end: the smallest value reaches y 50; the largest, exactly 0,
  // is one pixel on the axis's missing end pixel and has no label.
  EXPECT_EQ(Pixel(940, 50), kBlack);
  EXPECT_EQ(Pixel(940, 200), kBlack);
  EXPECT_TRUE(NoBlackIn(920, 201, 19, 15));
  EXPECT_TRUE(NoBlackIn(920, 185, 19, 15));
  // 20 / 1.3 × 0.6 = 9.23 kN. Wanted at row 352, one row below the line's
  // end at y 350: a row down, two rows clear of it.
  EXPECT_TRUE(ShowsText(25, 353, "9.23", UiFonts.Arial8, 40));
  EXPECT_TRUE(ShowsText(925, 35, "-9.23", UiFonts.Arial8, 940));
  EXPECT_TRUE(ShowsTexts({{20, 5, TextTables.Message[363] + "·" + TextTables.Message[364], UiFonts.Arial8},
                          {20, FactorLineY(), TextTables.Message[365] + "0.60", UiFonts.Arial8}}));
  EXPECT_TRUE(ShowsTexts({{20, 370, "min V   = -9.23 kN", UiFonts.Arial12},
                          {400, 370, "max V   = 9.23 kN", UiFonts.Arial12},
                          {63, 375, "d", UiFonts.Arial8},
                          {447, 375, "d", UiFonts.Arial8}}));
}

// An imposed point load on span 1 at 1000 mm (x 190) and a dead one at
// 2000 mm (x 340), neither with a force: combination 5 draws the imposed
// jump as 3 and 4 do, combination 2 only the dead one; the axis lies over
// the dead jump where it changes sign.
TEST_F(ShearDiagram, JumpsByCombinationUnderTheAxis) {
  TwoSpans();
  LoadInput.PointDeadPos[1] = 2000;
  DesignEnvelope.ShearJumpPointDead[1] = 1999;
  LoadCaseResults.PointLoadVector[12][1].Position = 1000;
  DesignEnvelope.ShearJumpPointImposed[1] = 999;
  const EnvelopeList list = List(6000, 0, {{999, 10000}, {1000, 4000}, {1999, 10000}, {2000, -10000}});
  for (int k : {2, 5}) UseShears(k, list, list, 10000, -10000);

  Draw(5);
  EXPECT_EQ(Pixel(190, 250), kBlue);
  EXPECT_EQ(Pixel(340, 240), kBlue);
  EXPECT_EQ(Pixel(340, 160), kRed);
  EXPECT_EQ(Pixel(340, 200), kBlack);
  // ±10000 read ±10 / 1.3 × 0.9 = ±6.92.
  EXPECT_TRUE(ShowsTexts({{20, 370, "min V   = -6.92 kN", UiFonts.Arial12},
                          {400, 370, "max V   = 6.92 kN", UiFonts.Arial12},
                          {63, 375, "d", UiFonts.Arial8},
                          {447, 375, "d", UiFonts.Arial8}}));

  Draw(2);
  EXPECT_EQ(Pixel(190, 250), kGrey);
  EXPECT_EQ(Pixel(340, 240), kBlue);
}

TEST_F(ShearDiagram, WithoutNegativeShearTheSmallestValueReadsZero) {
  TwoSpans();
  UseShears(3, List(6000, kLargest), List(6000, 1000), kLargest, 0);
  Draw(3);
  EXPECT_TRUE(ShowsTexts({{20, 370, "min V   = 0.00 kN", UiFonts.Arial12},
                          {400, 370, "max V   = 12.31 kN", UiFonts.Arial12},
                          {63, 375, "d", UiFonts.Arial8},
                          {447, 375, "d", UiFonts.Arial8}}));
}

// Jumps drawn alone. Left cantilever 600, spans of 2250, right cantilever
// 900: the entries of the cantilever are 0..599, of span 1 600..2849, of
// span 2 2850..5099 and of the right cantilever 5100..5999. Both lists hold
// the same values; no load has a force.
struct Pixel3 {
  int x;
  int y;
  int colour;
};
struct JumpCase {
  const char* name;
  int element;
  PointLoadKind kind;
  float position;  // dead: as typed; imposed: the whole millimetres of the load cases
  int jumpPoint;
  float left;   // entry at the jump point
  float right;  // entry after it
  std::vector<Pixel3> expected;
  bool leftCantileverOff = false;
};

// Scale 0.0075 px/N: 10000 lies 75 px from the axis.
const JumpCase kJumpCases[] = {
    // Position 0 of the left cantilever: from the axis to entry 0.
    {"DeadAtTheLeftFreeEnd", 0, PointLoadKind::Dead, 0, 0, 10000, 0,
     {{40, 200, kBlue}, {40, 240, kBlue}, {40, 275, kBlue}}},
    {"LeftCantileverUnticked", 0, PointLoadKind::Dead, 0, 0, 10000, 0, {{40, 240, kGrey}}, true},
    {"NegativePositionOnTheLeftCantilever", 0, PointLoadKind::Dead, -100, 0, 10000, 10000, {{25, 240, kGrey}}},
    // The right cantilever's free end, x 940: from the entry to the axis.
    {"DeadAtTheRightFreeEnd", 6, PointLoadKind::Dead, 900, 5999, -10000, 0,
     {{940, 125, kRed}, {940, 160, kRed}, {940, 200, kRed}}},
    // Span 1 at 1000 mm: x 40 + 1600 × 0.15 = 280.
    {"DeadInsideASpan", 1, PointLoadKind::Dead, 1000, 1599, 10000, 4000,
     {{280, 275, kBlue}, {280, 250, kBlue}, {280, 230, kBlue}, {280, 229, kGrey}}},
    {"DeadAtASpansStart", 1, PointLoadKind::Dead, 0, 599, 10000, 4000, {{130, 250, kGrey}}},
    {"DeadAtASpansEnd", 1, PointLoadKind::Dead, 2250, 2848, 10000, 4000, {{467, 250, kGrey}, {468, 250, kGrey}}},
    {"DeadOnAnAbsentSpan", 3, PointLoadKind::Dead, 1000, 1599, 10000, 4000, {{955, 250, kGrey}}},
    // -0.4 rounds to 0: blue, not red, also on the axis.
    {"LeftValueJustBelowZeroCountsAsZero", 1, PointLoadKind::Dead, 1000, 1599, -0.4f, 10000,
     {{280, 200, kBlue}, {280, 240, kBlue}}},
    {"PositiveToNegative", 1, PointLoadKind::Dead, 1000, 1599, 10000, -10000,
     {{280, 240, kBlue}, {280, 160, kRed}, {280, 200, kRed}}},
    {"NegativeToPositive", 1, PointLoadKind::Dead, 1000, 1599, -10000, 10000,
     {{280, 160, kRed}, {280, 240, kBlue}, {280, 200, kBlue}}},
    // 0.4 mm before span 1's end, with an entry of the span beyond it: the
    // dead load draws its jump at x 40 + 2849.6 × 0.15 = 467.44; the
    // imposed load, at the rounded 2250 mm, lies at the span's end.
    {"DeadJustBeforeASpansEnd", 1, PointLoadKind::Dead, 2249.6f, 2848, 10000, 4000, {{467, 250, kBlue}}},
    {"ImposedJustBeforeASpansEnd", 1, PointLoadKind::Imposed, 2250, 2848, 10000, 4000,
     {{467, 250, kGrey}, {468, 250, kGrey}}},
    {"ImposedInsideASpan", 2, PointLoadKind::Imposed, 1000, 3849, -10000, -4000, {{618, 125, kRed}, {618, 170, kRed}}},
    // No entry of the element at or beyond the load: nothing, on the last
    // element too.
    {"DeadBeyondItsSpansLastEntry", 1, PointLoadKind::Dead, 2249.9f, 2849, 10000, 4000, {{467, 250, kGrey}}},
    {"DeadBeyondTheBeamsLastEntry", 6, PointLoadKind::Dead, 899.9f, 5999, 10000, 4000, {{940, 250, kGrey}}},
};

class PointLoadJump : public ShearDiagram, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(PointLoadJump, DrawsWhereTheLoadLies) {
  const JumpCase& c = GetParam();
  UseBeam(2, {600, 2250, 2250, 0, 0, 0, 900});
  if (c.leftCantileverOff) StaticSystem.LeftCantileverOn = 0;
  DesignEnvelope.ElementEndPoint = {599, 2849, 5099, 5099, 5099, 5099, 5999};
  EnvelopeList list = List(6000, 0);
  list[size_t(c.jumpPoint)] = c.left;
  if (c.jumpPoint + 1 < 6000) list[size_t(c.jumpPoint + 1)] = c.right;
  if (c.element == 0 && c.position == 0) list[0] = 10000;  // entry 0 is the right value
  UseShears(3, list, list, 10000, -10000);
  DesignEnvelope.ShearScale[3] = 0.0075f;
  if (c.kind == PointLoadKind::Dead) {
    LoadInput.PointDeadPos[size_t(c.element)] = c.position;
    DesignEnvelope.ShearJumpPointDead[size_t(c.element)] = c.jumpPoint;
  } else {
    LoadCaseResults.PointLoadVector[size_t(11 + c.element)][size_t(c.element)].Position = int(c.position);
    DesignEnvelope.ShearJumpPointImposed[size_t(c.element)] = c.jumpPoint;
  }
  ClearDiagramImage();
  ASSERT_TRUE(platform::StartDrawingImage(kDiagramCanvas));
  DiagramState.AxisY = kAxisY;
  DrawPointLoadJump(3, c.element, c.kind);
  platform::StopDrawing();
  for (const Pixel3& p : c.expected) EXPECT_EQ(Pixel(p.x, p.y), p.colour) << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(Cases, PointLoadJump, ::testing::ValuesIn(kJumpCases),
                         [](const ::testing::TestParamInfo<JumpCase>& info) { return info.param.name; });

}  // namespace
