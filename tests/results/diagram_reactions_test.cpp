// The support-reaction diagram: one bar per support, blue and down where it
// presses, red and up where it lifts, with its triangle, value, title and
// extremes line.
#include <gtest/gtest.h>

#include "analysis/design_envelope.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "results/diagram_fixture.h"
#include "results/diagrams.h"

namespace {

using namespace diagram_test;

class ReactionDiagram : public DiagramTest {
 protected:
  // Six entries per list, supports 1..6; the scale puts `largest` (the
  // larger magnitude) at 150 px.
  static void UseReactions(int k, const EnvelopeList& max, const EnvelopeList& min, EnvelopeExtremes extremes,
                           float largest) {
    DesignEnvelope.ReactionMax[size_t(k)] = max;
    DesignEnvelope.ReactionMin[size_t(k)] = min;
    DesignEnvelope.ReactionExtremes[size_t(k)] = extremes;
    DesignEnvelope.ReactionScale[size_t(k)] = 150.0f / largest;
  }

  static void Draw(int k) {
    SelectOption(kFirstCombinationOption - 1 + k);
    ClearDiagramImage();
    DrawReactionDiagram();
  }
};

// Two spans of 3000 mm: supports at x 40, 490 and 940 (positions 1, 2 and
// 6; positions 3 to 5 fall on 940 with zero entries). Scale 0.005 px/N.
TEST_F(ReactionDiagram, PressingLiftingAndBothOnTwoSpans) {
  UseBeam(2, {0, 3000, 3000});
  UseReactions(1, {20000, 30000, 0, 0, 0, -3000}, {20000, -6000, 0, 0, 0, -15000}, {30000, -15000}, 30000);
  Draw(1);
  // Support 1 presses only: a blue bar of 100 px, its last pixel left
  // out, and the triangle below the axis with its base on y 210.
  EXPECT_EQ(Pixel(40, 200), kBlue);
  EXPECT_EQ(Pixel(40, 299), kBlue);
  EXPECT_EQ(Pixel(40, 300), kGrey);
  EXPECT_EQ(Pixel(30, 210), kBlue);
  EXPECT_EQ(Pixel(49, 210), kBlue);
  EXPECT_EQ(Pixel(35, 205), kBlue);
  EXPECT_EQ(Pixel(30, 190), kGrey);
  // Support 2 presses and lifts: the longest bar, 150 px, and a red one of
  // 30 px with its triangle above the axis.
  EXPECT_EQ(Pixel(490, 349), kBlue);
  EXPECT_EQ(Pixel(490, 350), kGrey);
  EXPECT_EQ(Pixel(490, 171), kRed);
  EXPECT_EQ(Pixel(490, 170), kGrey);
  EXPECT_EQ(Pixel(480, 190), kRed);
  EXPECT_EQ(Pixel(480, 210), kBlue);
  // The last support lifts only: red, 75 px.
  EXPECT_EQ(Pixel(940, 126), kRed);
  EXPECT_EQ(Pixel(930, 190), kRed);
  EXPECT_EQ(Pixel(930, 210), kGrey);
  // 30 / 1.3 × 0.6 = 13.85 and -6 / 1.3 × 0.6 = -2.77 kN.
  EXPECT_TRUE(ShowsText(475, 352, "13.85", UiFonts.Arial8, 490));
  EXPECT_TRUE(ShowsText(475, 155, "-2.77", UiFonts.Arial8, 490));
  EXPECT_TRUE(ShowsTexts({{20, 370, "min A   = -6.92 kN", UiFonts.Arial12},
                          {400, 370, "max A   = 13.85 kN", UiFonts.Arial12},
                          {63, 375, "d", UiFonts.Arial8},
                          {447, 375, "d", UiFonts.Arial8}}));
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(DesignEnvelope.ReactionSelector[size_t(j)], 1) << j;
}

// A short bar's label reaches into its triangle: the triangle is drawn
// after the label, so its whole base stays blue.
TEST_F(ReactionDiagram, TheTriangleLiesOverTheLabelOfAShortBar) {
  UseBeam(1, {0, 6000});
  UseReactions(1, {1000, 0, 0, 0, 0, 30000}, {1000, 0, 0, 0, 0, 30000}, {30000, 0}, 30000);  // 5 px at support 1
  Draw(1);
  for (int x = 30; x <= 49; ++x) EXPECT_EQ(Pixel(x, 210), kBlue) << x;
}

// Supports without an entry read 0 and draw nothing.
TEST_F(ReactionDiagram, MissingEntriesDrawNothing) {
  UseBeam(2, {0, 3000, 3000});
  UseReactions(2, {30000}, {}, {30000, 0}, 30000);
  Draw(2);
  EXPECT_EQ(Pixel(40, 349), kBlue);
  EXPECT_EQ(Pixel(490, 250), kGrey);
  EXPECT_EQ(Pixel(940, 250), kGrey);
  EXPECT_EQ(Pixel(940, 150), kGrey);
}

// A left cantilever of a third of the beam moves the first support 300 px
// right; none lifts, so the smallest reads 0.00; option 505 titles with
// rows 400 to 404 and the snow's psi0.
TEST_F(ReactionDiagram, CantileverShiftsTheFirstSupportAndCombinationFiveHasItsOwnTitle) {
  UseBeam(1, {2000, 4000});
  LoadInput.SnowPsi0 = 0.7f;
  UseReactions(5, {20000, 0, 0, 0, 0, 10000}, {20000, 0, 0, 0, 0, 10000}, {20000, 0}, 20000);
  Draw(5);
  EXPECT_EQ(Pixel(340, 250), kBlue);
  EXPECT_EQ(Pixel(40, 250), kGrey);
  EXPECT_EQ(Pixel(940, 250), kBlue);
  const auto& m = TextTables.Message;
  EXPECT_TRUE(ShowsTexts({{20, 5, m[400] + "·" + m[401] + "·" + m[402] + "·0.70·" + m[403], UiFonts.Arial8},
                          {20, FactorLineY(), m[404] + "0.90", UiFonts.Arial8}}));
  EXPECT_TRUE(ShowsTexts({{20, 370, "min A   = 0.00 kN", UiFonts.Arial12},
                          {400, 370, "max A   = 13.85 kN", UiFonts.Arial12},
                          {63, 375, "d", UiFonts.Arial8},
                          {447, 375, "d", UiFonts.Arial8}}));
}

}  // namespace
