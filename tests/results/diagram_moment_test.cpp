// The moment diagram and the frame it shares with the other diagrams: the
// cleared canvas, the axis and the curves on the 150 px scale, the marked
// element ends with their labels, the titles and the extremes line.
#include <gtest/gtest.h>

#include "analysis/design_envelope.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/drawing.h"
#include "results/diagram_fixture.h"
#include "results/diagram_state.h"
#include "results/diagrams.h"
#include "support/shown_pictures.h"

namespace {

using namespace diagram_test;

constexpr float kLargest = 13.0e6f;  // N·mm: with GammaM 1.3 and kmod 0.9, 9.00 kNm

class MomentDiagram : public DiagramTest {
 protected:
  // Both lists of combination k, their extremes and the scale that puts
  // kLargest at 150 px.
  static void UseMoments(int k, const EnvelopeList& max, const EnvelopeList& min, float largest, float smallest) {
    DesignEnvelope.MomentMax[size_t(k)] = max;
    DesignEnvelope.MomentMin[size_t(k)] = min;
    DesignEnvelope.MomentExtremes[size_t(k)] = {largest, smallest};
    DesignEnvelope.MomentScale[size_t(k)] = 150.0f / kLargest;
  }

  static void Draw(int k) {
    SelectOption(kFirstCombinationOption - 1 + k);
    ClearDiagramImage();
    DrawMomentDiagram();
  }
};

TEST_F(MomentDiagram, ClearingLeavesEveryPixelGreyAndShowsTheCanvas) {
  UseBeam(1, {0, 6000});
  UseMoments(1, List(6001, kLargest), List(6001, -kLargest), kLargest, -kLargest);
  DesignEnvelope.ElementEndPoint = {0, 6000, 6000, 6000, 6000, 6000, 6000};
  Draw(1);
  ASSERT_EQ(Pixel(500, 350), kBlue);

  ClearDiagramImage();
  for (int y = 0; y < 396; ++y) {
    for (int x = 0; x < 976; ++x) ASSERT_EQ(Pixel(x, y), kGrey) << x << ", " << y;
  }
  EXPECT_EQ(Pixel(975, 395), kGrey);
  EXPECT_TRUE(test_support::ShowsPicture(kAnalysisWindow, kDiagramImage, platform::GetImageHandle(kDiagramCanvas)));
}

// One span of 6000 mm: the beam from x 40 to 940, point i at 40 + 0.15 i.
TEST_F(MomentDiagram, AxisAndCurvesLieOnTheScaleAndOnlyTheSpanEndIsMarked) {
  UseBeam(1, {0, 6000});
  // Entry i - 1 is plotted as point i.
  UseMoments(1, List(6001, 0, {{2999, kLargest}, {4499, 40000}}), List(6001, 0, {{1499, -kLargest / 2}}), kLargest,
             -kLargest / 2);
  DesignEnvelope.ElementEndPoint = {0, 6000, 6000, 6000, 6000, 6000, 6000};
  Draw(1);

  EXPECT_EQ(DiagramState.AxisY, kAxisY);
  EXPECT_EQ(Pixel(39, kAxisY), kGrey);
  EXPECT_EQ(Pixel(40, kAxisY), kBlack);
  EXPECT_EQ(Pixel(939, kAxisY), kBlack);
  EXPECT_EQ(Pixel(940, kAxisY), kGrey);  // no line at the span's end: its value is the closing 0
  EXPECT_EQ(Pixel(490, 350), kBlue);     // the largest magnitude, 150 px below
  EXPECT_EQ(Pixel(265, 125), kRed);      // half of it, 75 px above
  // 40000 × 150 / 13e6 = 0.46 px: on the axis, not drawn.
  EXPECT_EQ(Pixel(715, kAxisY), kBlack);
  EXPECT_EQ(Pixel(715, kAxisY + 1), kGrey);
  // No label at the span's end, above or below the axis.
  EXPECT_TRUE(NoBlackIn(900, 185, 76, 15));
  EXPECT_TRUE(NoBlackIn(900, 201, 76, 15));

  // kmod 0.6: 13 / 1.3 × 0.6 = 6.00 kNm, and -3.00 kNm.
  const std::string title = TextTables.Message[342] + "·" + TextTables.Message[343];
  EXPECT_TRUE(ShowsTexts({{20, 5, title, UiFonts.Arial8}, {20, FactorLineY(), TextTables.Message[344] + "0.60", UiFonts.Arial8}}));
  EXPECT_TRUE(ShowsTexts({{20, 370, "min M   = -3.00 kNm", UiFonts.Arial12},
                          {400, 370, "max M   = 6.00 kNm", UiFonts.Arial12},
                          {63, 375, "d", UiFonts.Arial12},
                          {447, 375, "d", UiFonts.Arial12}}));
}

// Left cantilever 600, three spans of 1500, right cantilever 900: element
// ends at x 130, 355, 580 and 805, the free end at 940.
TEST_F(MomentDiagram, MarksTheCantileverAndSpanEndsButNeverTheFreeEnd) {
  UseBeam(3, {600, 1500, 1500, 1500, 0, 0, 900});
  DesignEnvelope.ElementEndPoint = {600, 2100, 3600, 5100, 5100, 5100, 6000};
  const EnvelopeList hogging =
      List(6001, 0, {{600, -kLargest}, {2100, -kLargest}, {3600, -kLargest}, {5100, -kLargest}, {6000, -kLargest}});
  UseMoments(1, hogging, hogging, 0, -kLargest);
  Draw(1);
  for (int x : {130, 355, 580, 805}) {
    EXPECT_EQ(Pixel(x, 60), kBlack) << x;
    EXPECT_EQ(Pixel(x, 199), kBlack) << x;
  }
  EXPECT_EQ(Pixel(940, 60), kGrey);
  EXPECT_EQ(Pixel(940, 199), kGrey);
}

// Two spans of 3000 mm, the inner support at x 490 with a largest moment
// of -6.5e6 (y 125) and a smallest of -13e6 (y 50). The smallest value's
// line crosses the largest value's place 15 px left of the support: that
// label stands left of the line instead, on its own row, two pixels clear
// of it: its cell's last column 487, so it starts at 488 - width (going up
// or down instead would take it past the line's end at y 50 or the axis).
struct InnerSupportCase {
  const char* name;
  int k;
  const char* smallestLabel;
  const char* largestLabel;  // nullptr: no label
};

class MomentLabels : public MomentDiagram, public ::testing::WithParamInterface<InnerSupportCase> {};

TEST_P(MomentLabels, HoggingSupportLabelsByCombination) {
  const InnerSupportCase& c = GetParam();
  UseBeam(2, {0, 3000, 3000});
  DesignEnvelope.ElementEndPoint = {0, 3000, 6000, 6000, 6000, 6000, 6000};
  UseMoments(c.k, List(6001, 0, {{3000, -kLargest / 2}}), List(6001, 0, {{3000, -kLargest}}), 0, -kLargest);
  Draw(c.k);
  EXPECT_TRUE(ShowsText(475, 35, c.smallestLabel, UiFonts.Arial8, 490));
  if (c.largestLabel) {
    const int width = platform::TextWidthIn(UiFonts.Arial8, c.largestLabel);
    EXPECT_TRUE(ShowsText(488 - width, 110, c.largestLabel, UiFonts.Arial8));
  } else {
    EXPECT_TRUE(NoBlackIn(470, 100, 20, 25));
  }
  // No label at the axis.
  EXPECT_TRUE(NoBlackIn(470, 185, 20, 15));
  EXPECT_TRUE(NoBlackIn(470, 201, 20, 15));
}

// -13 / 1.3 × kmod; combinations 1 and 2 label only a negative smallest
// value, 3 to 5 both values on whichever side they lie.
const InnerSupportCase kInnerSupportCases[] = {
    {"Combination2", 2, "-9.00", nullptr},
    {"Combination3", 3, "-8.00", "-4.00"},
    {"Combination5", 5, "-9.00", "-4.50"},
};
INSTANTIATE_TEST_SUITE_P(Cases, MomentLabels, ::testing::ValuesIn(kInnerSupportCases),
                         [](const ::testing::TestParamInfo<InnerSupportCase>& info) { return info.param.name; });

TEST_F(MomentDiagram, ALargestValueOfExactlyZeroHasNoLabel) {
  UseBeam(2, {0, 3000, 3000});
  DesignEnvelope.ElementEndPoint = {0, 3000, 6000, 6000, 6000, 6000, 6000};
  UseMoments(3, List(6001, 0), List(6001, 0, {{3000, -kLargest}}), 0, -kLargest);
  Draw(3);
  EXPECT_TRUE(ShowsText(475, 35, "-8.00", UiFonts.Arial8, 490));
  EXPECT_TRUE(NoBlackIn(470, 185, 20, 15));
  EXPECT_TRUE(NoBlackIn(470, 201, 20, 15));
}

// psi0 and kmod with two decimals and a point between pieces that write
// their factors with a comma; combination 5 names imposed load, then snow
// with the snow's psi0.
TEST_F(MomentDiagram, TitlesOfTheCombinedLoadsCarryTheirPsi0) {
  UseBeam(1, {0, 6000});
  DesignEnvelope.ElementEndPoint = {0, 6000, 6000, 6000, 6000, 6000, 6000};
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.SnowPsi0 = 0.5f;
  for (int k : {4, 5}) UseMoments(k, List(6001, 0), List(6001, 0), 0, 0);
  const auto& m = TextTables.Message;

  Draw(4);
  EXPECT_TRUE(ShowsTexts({{20, 5, m[353] + "·" + m[354] + "·" + m[355] + "·0.70·" + m[356], UiFonts.Arial8},
                          {20, FactorLineY(), m[357] + "0.90", UiFonts.Arial8}}));
  Draw(5);
  EXPECT_EQ(m[360], "Nutzlast + 1,50");
  EXPECT_EQ(m[361], "Schneelast´");
  EXPECT_TRUE(ShowsTexts({{20, 5, m[358] + "·" + m[359] + "·" + m[360] + "·0.50·" + m[361], UiFonts.Arial8},
                          {20, FactorLineY(), m[362] + "0.90", UiFonts.Arial8}}));
  // A zero envelope lies on its axis; its extremes read 0.00.
  EXPECT_TRUE(ShowsTexts({{20, 370, "min M   = 0.00 kNm", UiFonts.Arial12},
                          {400, 370, "max M   = 0.00 kNm", UiFonts.Arial12},
                          {63, 375, "d", UiFonts.Arial12},
                          {447, 375, "d", UiFonts.Arial12}}));
}

// Lists the drawing cannot rely on: empty ones plot nothing and mark their
// element ends with 0, and an end index past a list's end reads its last
// entry.
TEST_F(MomentDiagram, EmptyAndShortListsDrawNoCurveAndReadTheirLastEntry) {
  UseBeam(2, {0, 3000, 3000});
  DesignEnvelope.ElementEndPoint = {0, 3000, 9000, 9000, 9000, 9000, 9000};
  UseMoments(1, {}, List(10, 0, {{9, -kLargest}}), 0, -kLargest);
  Draw(1);
  EXPECT_EQ(Pixel(40, kAxisY), kBlack);
  EXPECT_EQ(Pixel(940, 60), kBlack);  // span 2's end reads entry 9
  EXPECT_EQ(Pixel(490, 60), kBlack);  // and so does span 1's end, at 3000
  EXPECT_TRUE(NoBlackIn(600, 30, 300, 165));
}

TEST_F(MomentDiagram, WhenDrawingCannotStartTheClearedCanvasIsShown) {
  UseBeam(1, {0, 6000});
  UseMoments(1, List(6001, kLargest), List(6001, -kLargest), kLargest, -kLargest);
  DesignEnvelope.ElementEndPoint = {0, 6000, 6000, 6000, 6000, 6000, 6000};
  SelectOption(kFirstCombinationOption);
  ClearDiagramImage();
  ASSERT_TRUE(platform::StartDrawingImage(kBlankPicture));  // another drawing runs
  DrawMomentDiagram();
  platform::StopDrawing();
  for (int y = 0; y < 396; y += 5) {
    for (int x = 0; x < 976; x += 5) ASSERT_EQ(Pixel(x, y), kGrey) << x << ", " << y;
  }
  EXPECT_TRUE(test_support::ShowsPicture(kAnalysisWindow, kDiagramImage, platform::GetImageHandle(kDiagramCanvas)));
  EXPECT_TRUE(dialogs_->Shown().empty());
}

}  // namespace
