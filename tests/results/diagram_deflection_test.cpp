// The deflection diagram: dots of both lists on the 150 px scale, the
// title by variant and norm, and the labels with their subscripts.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "results/diagram_fixture.h"
#include "results/diagrams.h"
#include "serviceability/serviceability_results.h"

namespace {

using namespace diagram_test;

class DeflectionDiagram : public DiagramTest {
 protected:
  static void UseNorm(int option) { platform::SetState(kMainWindow, option, 1); }

  static void UseDeflections(int v, const EnvelopeList& max, const EnvelopeList& min, EnvelopeExtremes extremes) {
    ServiceabilityResults.DeflectionMax[size_t(v)] = max;
    ServiceabilityResults.DeflectionMin[size_t(v)] = min;
    ServiceabilityResults.VariantExtremes[size_t(v)] = extremes;
    const float largest = std::max(extremes.Max, -extremes.Min);
    ServiceabilityResults.DiagramScale[size_t(v)] = largest > 0 ? 150.0f / largest : 1.0f;
  }

  static void Draw(int v) {
    SelectOption(kFirstDeflectionVariantOption - 1 + v);
    ClearDiagramImage();
    DrawDeflectionDiagram();
  }

  // A sag of `peak` mm at midspan, 2000 steps.
  static EnvelopeList Sag(float peak) {
    EnvelopeList list(2000);
    for (int i = 0; i < 2000; ++i) list[size_t(i)] = peak * float(std::sin(M_PI * (i + 1) / 2000.0));
    return list;
  }

  static int CountPixels(int colour) {
    int count = 0;
    for (int y = 0; y < 396; ++y) {
      for (int x = 0; x < 976; ++x) count += Pixel(x, y) == colour ? 1 : 0;
    }
    return count;
  }
};

TEST_F(DeflectionDiagram, WithoutDeflectionOnlyTitleAndAxis) {
  UseBeam(1, {0, 6000});
  UseNorm(kNormDinOption);
  for (const auto& [v, row] : {std::pair{1, 414}, std::pair{2, 418}}) {
    UseDeflections(v, Sag(5), Sag(5), {0, 0});
    Draw(v);
    EXPECT_TRUE(ShowsText(20, 5, TextTables.Message[size_t(row)], UiFonts.Arial8)) << v;
    EXPECT_EQ(Pixel(40, kAxisY), kBlack);
    EXPECT_EQ(Pixel(939, kAxisY), kBlack);
    EXPECT_EQ(CountPixels(kBlue), 0);
    EXPECT_TRUE(NoBlackIn(0, 30, 976, 170));
    EXPECT_TRUE(NoBlackIn(0, 201, 976, 195));
  }
}

// One span of 6000 mm: step i lies at x 40 + 0.45 i; the peak of 12 mm at
// step 1000 (x 490) lies on row 350.
TEST_F(DeflectionDiagram, SaggingEverywhereIsBlueWithAZeroMinimum) {
  UseBeam(1, {0, 6000});
  UseNorm(kNormEnOption);
  UseDeflections(1, Sag(12), Sag(6), {12, 0});
  Draw(1);
  EXPECT_EQ(Pixel(490, 350), kBlue);
  EXPECT_EQ(Pixel(490, 275), kBlue);
  EXPECT_EQ(CountPixels(kRed), 0);
  EXPECT_GT(CountPixels(kBlue), 1000);
  EXPECT_TRUE(ShowsText(20, 5, TextTables.Message[413], UiFonts.Arial8));
  EXPECT_TRUE(ShowsTexts({{20, 370, "min w         = 0.0 mm", UiFonts.Arial12},
                          {400, 370, "max w         = 12.0 mm", UiFonts.Arial12},
                          {62, 375, "inst", UiFonts.Arial8},
                          {446, 375, "inst", UiFonts.Arial8}}));
}

// A left cantilever of 1500 mm lifting 4 mm over a span sagging 8 mm:
// steps 1..500 lie over the cantilever, red, 75 px above the axis.
TEST_F(DeflectionDiagram, ALiftingCantileverIsRedWithANegativeMinimum) {
  UseBeam(1, {1500, 4500});
  UseNorm(kNormEnOption);
  EnvelopeList list(2000, 8.0f);
  for (int i = 0; i < 500; ++i) list[size_t(i)] = -4.0f;
  UseDeflections(2, list, list, {8, -4});
  Draw(2);
  EXPECT_EQ(Pixel(85, 125), kRed);  // step 100
  EXPECT_EQ(Pixel(490, 350), kBlue);
  EXPECT_TRUE(ShowsTexts({{20, 370, "min w         = -4.0 mm", UiFonts.Arial12},
                          {400, 370, "max w         = 8.0 mm", UiFonts.Arial12},
                          {62, 375, "inst", UiFonts.Arial8},
                          {446, 375, "inst", UiFonts.Arial8}}));
}

// The lists close with the right cantilever's free end: a span of 4500 mm
// sagging 4 mm throughout (row 275 at 18.75 px per mm), one walk point
// beyond the 2000 steps, then the arm's tip of 8 mm, drawn at the beam's
// right end, x 940, on row 350. Without the arm the last entry is a walk
// point like the others, beyond the steps and not drawn.
TEST_F(DeflectionDiagram, TheRightCantileversFreeEndIsDrawnAtTheBeamsEnd) {
  const struct {
    const char* name;
    std::initializer_list<float> lengths;
    int tipPixel;
  } cases[] = {{"arm", {0, 4500, 0, 0, 0, 0, 1500}, kBlue}, {"no arm", {0, 6000, 0, 0, 0, 0, 0}, kGrey}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UseBeam(1, c.lengths);
    UseNorm(kNormEnOption);
    EnvelopeList max(2002, 4.0f);
    max.back() = 8.0f;
    UseDeflections(1, max, EnvelopeList(2002, 0.0f), {8, 0});
    Draw(1);
    EXPECT_EQ(Pixel(939, 275), kBlue);
    EXPECT_EQ(Pixel(940, 350), c.tipPixel);
    int row350 = 0;
    for (int x = 0; x < 976; ++x) row350 += Pixel(x, 350) == kBlue ? 1 : 0;
    EXPECT_EQ(row350, c.tipPixel == kBlue ? 1 : 0);
  }
}

struct LabelCase {
  const char* name;
  int norm;
  int variant;
  int titleRow;
  const char* minPrefix;
  const char* maxPrefix;
  const char* first;
  const char* second;  // nullptr: none
};

class DeflectionLabels : public DeflectionDiagram, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(DeflectionLabels, TitleAndSubscriptsFollowVariantAndNorm) {
  const LabelCase& c = GetParam();
  UseBeam(1, {0, 6000});
  UseNorm(c.norm);
  UseDeflections(c.variant, Sag(3.14f), Sag(1), {3.14f, 0});
  Draw(c.variant);
  EXPECT_TRUE(ShowsText(20, 5, TextTables.Message[size_t(c.titleRow)], UiFonts.Arial8));
  const std::string min = std::string(c.minPrefix) + "0.0 mm";
  const std::string max = std::string(c.maxPrefix) + "3.1 mm";
  if (c.second) {
    EXPECT_TRUE(ShowsTexts({{20, 370, min, UiFonts.Arial12},
                            {400, 370, max, UiFonts.Arial12},
                            {62, 375, c.first, UiFonts.Arial8},
                            {446, 375, c.first, UiFonts.Arial8},
                            {102, 375, c.second, UiFonts.Arial8},
                            {486, 375, c.second, UiFonts.Arial8}}));
  } else {
    EXPECT_TRUE(ShowsTexts({{20, 370, min, UiFonts.Arial12},
                            {400, 370, max, UiFonts.Arial12},
                            {62, 375, c.first, UiFonts.Arial8},
                            {446, 375, c.first, UiFonts.Arial8}}));
  }
}

const LabelCase kLabelCases[] = {
    {"DinVariant1", kNormDinOption, 1, 412, "min w         = ", "max w         = ", "Q,inst", nullptr},
    {"DinVariant3", kNormDinOption, 3, 420, "min w     - w         = ", "max w     - w         = ", "fin", "G,inst"},
    {"DinVariant4", kNormDinOption, 4, 424, "min w     - w         = ", "max w     - w         = ", "fin", "G,inst"},
    {"EcVariant3", kNormEnOption, 3, 421, "min w         = ", "max w         = ", "fin", nullptr},
    {"DinVariant5", kNormDinOption, 5, 428, "min w     = ", "max w     = ", "fin", nullptr},
    {"EcVariant5", kNormEnOption, 5, 428, "min w         = ", "max w         = ", "net,fin", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, DeflectionLabels, ::testing::ValuesIn(kLabelCases),
                         [](const ::testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

}  // namespace
