#include "input/load_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/sketch_fixture.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "section/model/cross_section_model.h"
#include "section/picture/cross_section_drawing.h"
#include "support/shown_pictures.h"

namespace sketch_test {
namespace {

constexpr int W = kMainWindow;
const std::array<std::string, 7> kOneSpan = {"", "5000", "", "", "", "", ""};
// 900 / 11000 pixels per mm: cantilever 0..121, spans to 530 and 939.
const std::array<std::string, 7> kCantileverAndTwoSpans = {"1000", "5000", "5000", "", "", "", ""};

class LoadDrawingTest : public SketchTest {
 protected:
  void SetUp() override {
    SketchTest::SetUp();
    ShowTab(2);
    CurrentElement.WidthCm = 62.5f;
  }

  static void DrawSystem(const std::string& spanCount, const std::array<std::string, 7>& lengths) {
    TypeSystem(spanCount, lengths, !lengths[0].empty(), !lengths[6].empty());
    DrawStaticSystem();
  }

  static void Type(int control, const std::string& text) { platform::SetText(W, control, text); }
};

TEST_F(LoadDrawingTest, SelfWeightFillsTheWholeBand) {
  DrawSystem("1", kOneSpan);
  CurrentElement.SelfWeightLine = 1.2f;
  CurrentElement.SelfWeightArea = 1.92f;
  DrawLoads();

  EXPECT_EQ(LoadDrawing.BaseY, 250);
  EXPECT_EQ(LoadDrawing.BandHeight, 180);
  EXPECT_FLOAT_EQ(LoadDrawing.LoadSum, 1.2f);
  EXPECT_NEAR(LoadDrawing.BandScale, 150, 1e-4);
  // 1.2 x 150 = 180 pixels: edges on rows 250 and 70 over the 900 pixels.
  EXPECT_TRUE(RowHas(250, 40, 939, kPermanentColour));
  EXPECT_TRUE(RowHas(70, 40, 939, kPermanentColour));
  EXPECT_EQ(Pixel(39, 250), kWhite);
  EXPECT_EQ(Pixel(940, 70), kWhite);
  EXPECT_EQ(Pixel(40, 69), kWhite);
  // 61 hatch lines 15 pixels apart, each from row 250 up to row 71.
  EXPECT_EQ(CountInRow(100, kPermanentColour), 61);
  // (The label crosses them at rows 153..166.)
  for (int i = 0; i <= 60; ++i) {
    EXPECT_TRUE(ColumnHas(40 + 15 * i, 71, 150, kPermanentColour)) << i;
    EXPECT_TRUE(ColumnHas(40 + 15 * i, 170, 250, kPermanentColour)) << i;
  }
  // 450 + 40 - 215 = 275; 250 - 90 - 7 = 153.
  const std::string label = TextTables.Message[314] + " (" + platform::GetText(W, kElementModelCombo) + " - " +
                            platform::GetText(W, kElementHeightCombo) + "): 1.20 kN/m (195.7 kg/m²)";
  EXPECT_TRUE(TextAt(label, 275, 153));
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kSystemSketchImage)));
}

// Self weight 0.5, dead load 1.6 kN/m² (1.0 kN/m) and snow 0.8 kN/m² (0.5
// kN/m) share 180 pixels: 90 per kN/m. Levels: self weight 250 (45 high),
// fill 195 (none), dead loads 185 (90), snow 85 (45).
TEST_F(LoadDrawingTest, KindsStackUpwardsTenPixelsApart) {
  DrawSystem("1", kOneSpan);
  CurrentElement.SelfWeightLine = 0.5f;
  CurrentElement.SelfWeightArea = 0.8f;
  platform::SetState(W, kOwnSectionCheck, 1);
  Type(kDeadLoadField + 1, "1.6");
  Type(kSnowLoadField, "0.8");
  DrawLoads();

  EXPECT_FLOAT_EQ(LoadInput.DeadLoad[1], 1.0f);
  EXPECT_FLOAT_EQ(LoadInput.SnowLoad, 0.5f);
  EXPECT_FLOAT_EQ(LoadDrawing.BandScale, 90);
  for (int y : {250, 205, 185, 95}) EXPECT_TRUE(RowHas(y, 40, 939, kPermanentColour)) << y;
  for (int y : {85, 40}) EXPECT_TRUE(RowHas(y, 40, 939, kSnowColour)) << y;
  EXPECT_TRUE(RowHas(195, 0, 975, kWhite));
  // Own section: 450 + 40 - 115 = 375, 250 - 22.5 - 7 rounds to 220.
  EXPECT_TRUE(TextAt(TextTables.Message[314] + ": 0.50 kN/m (81.5 kg/m²)", 375, 220));
  EXPECT_TRUE(TextAt("g,k = 1.00 kN/m (1.60 kN/m²)", 420, 133));
  // 85 - 22.5 - 7 = 55.5, rounded half to even.
  EXPECT_TRUE(TextAt(TextTables.Message[318] + "0.50 kN/m (0.80 kN/m²)", 420, 56));
}

struct ArrowCase {
  const char* name;
  std::string load;
  int tip;        // topmost row of the arrow
  int headBase;   // row of the head's base line
  int labelY;
  std::string label;
};

// 10 kN is the largest load: 45 pixels at x = 40 + 2000 x 0.18 = 400 on row
// 263, the head 20 pixels long at the load's end of the shaft.
const std::vector<ArrowCase> kArrowCases = {
    {"downwards", "10", 219, 243, 227, "G,k = 10.00 kN"},
    {"upwards", "-10", 218, 238, 245, "G,k = -10.00 kN"},
};

TEST_F(LoadDrawingTest, PermanentPointLoadArrow) {
  DrawSystem("1", kOneSpan);
  CurrentElement.SelfWeightLine = 1.2f;
  for (const ArrowCase& c : kArrowCases) {
    SCOPED_TRACE(c.name);
    Type(kPointDeadLoadField + 1, c.load);
    Type(kPointDeadPosField + 1, "2000");
    DrawLoads();
    EXPECT_EQ(LoadDrawing.AnyPointDead, 1);
    EXPECT_EQ(LoadDrawing.MaxPointDead, 10000);
    EXPECT_EQ(LoadDrawing.BaseY, 210);
    EXPECT_EQ(LoadDrawing.BandHeight, 140);
    EXPECT_EQ(LoadDrawing.DeadRowY, 263);
    EXPECT_TRUE(ColumnHas(400, c.tip, 263, kPermanentColour));
    EXPECT_EQ(Pixel(400, c.tip - 1), kWhite);
    EXPECT_EQ(Pixel(400, 264), kWhite);
    EXPECT_TRUE(RowHas(c.headBase, 390, 409, kPermanentColour));
    EXPECT_EQ(Pixel(389, c.headBase), kWhite);
    EXPECT_EQ(Pixel(410, c.headBase), kWhite);
    EXPECT_TRUE(TextAt(c.label, 405, c.labelY));
  }
}

TEST_F(LoadDrawingTest, BothKindsOfPointLoadStandInTwoRows) {
  DrawSystem("1", kOneSpan);
  Type(kPointDeadLoadField + 1, "10");
  Type(kPointDeadPosField + 1, "2000");
  Type(kPointImposedLoadField + 1, "5");
  Type(kPointImposedPosField + 1, "3000");
  DrawLoads();
  EXPECT_EQ(LoadDrawing.BaseY, 165);
  EXPECT_EQ(LoadDrawing.BandHeight, 95);
  EXPECT_EQ(LoadDrawing.DeadRowY, 263);
  EXPECT_EQ(LoadDrawing.ImposedRowY, 217);
  EXPECT_FLOAT_EQ(LoadInput.PointImposed[1], 5000);
  EXPECT_FLOAT_EQ(LoadInput.PointImposedPos[1], 3000);
  // Each the largest of its kind, so 45 pixels long; the imposed one at
  // x = 40 + 3000 x 0.18 = 580.
  EXPECT_TRUE(ColumnHas(400, 219, 263, kPermanentColour));
  EXPECT_TRUE(ColumnHas(580, 173, 217, kImposedColour));
  EXPECT_EQ(Pixel(580, 172), kWhite);
  EXPECT_TRUE(RowHas(197, 570, 589, kImposedColour));
}

TEST_F(LoadDrawingTest, LoadsBelowHalfANewtonDrawShortestArrows) {
  DrawSystem("1", kOneSpan);
  Type(kPointDeadLoadField + 1, "0.0004");
  Type(kPointDeadPosField + 1, "2500");
  DrawLoads();
  EXPECT_EQ(LoadDrawing.AnyPointDead, 1);
  EXPECT_EQ(LoadDrawing.MaxPointDead, 0);
  // 25 pixels at x = 40 + 2500 x 0.18 = 490.
  EXPECT_TRUE(ColumnHas(490, 239, 263, kPermanentColour));
  EXPECT_EQ(Pixel(490, 238), kWhite);
}

TEST_F(LoadDrawingTest, FreeInputDrawsColumnsOnlyAndLabelsStayInThePicture) {
  DrawSystem("1", kOneSpan);
  LoadInput.ImposedLoadMode = 1;
  LoadInput.CategoryLoad = 2.0f;
  LoadInput.PartitionSurcharge = 0.5f;
  Type(kImposedLoadField + 1, "1");  // 0.625 kN/m
  Type(kImposedLoadField + 3, "2");  // 1.25 kN/m in a span of length 0
  DrawLoads();
  EXPECT_FLOAT_EQ(LoadInput.CategoryLoadInEffect, 0);
  EXPECT_FLOAT_EQ(LoadInput.PartitionLoad, 0);
  EXPECT_FLOAT_EQ(LoadDrawing.MaxImposedLoad, 1.25f);
  EXPECT_FLOAT_EQ(LoadDrawing.LoadSum, 1.25f);
  // 144 pixels per kN/m; the imposed level is 250 - 4 x 10 = 210 and column
  // 1 stands 0.625 x 144 = 90 pixels high. Nothing above it.
  EXPECT_TRUE(RowHas(210, 40, 939, kImposedColour));
  EXPECT_TRUE(RowHas(120, 40, 939, kImposedColour));
  for (int y = 0; y < 120; ++y) EXPECT_EQ(CountInRow(y, kImposedColour), 0) << y;
  // 0.625 rounds half to even.
  EXPECT_TRUE(TextAt("q,k = 0.62 kN/m (1.00 kN/m²)", 420, 158));

  // A load at 4990 mm stands at x = 938.2; its label would start at 943.
  Type(kPointDeadLoadField + 1, "1");
  Type(kPointDeadPosField + 1, "4990");
  DrawLoads();
  // The label (64 x 12), pulled back to 895, would cross its own shaft at
  // x 938: it stands left of the shaft instead, 5 pixels from it as it
  // would right, at 938 - 5 - 64 = 869, on its row 263 - 0.8 x 45 = 227
  // (rows 227..238, four clear of the head's base line at row 243).
  EXPECT_TRUE(ColumnHas(938, 219, 263, kPermanentColour));
  EXPECT_TRUE(TextAt("G,k = 1.00 kN", 869, 227));
}

// 1.875 kN/m alone fills 180 pixels: 96 per kN/m, from row 210 (four empty
// levels below) up to row 30, over the spans 121..938 only. 60 x 10000 /
// 11000 = 54.5 gives 55 intervals of 818 pixels.
TEST_F(LoadDrawingTest, CategoryLoadCoversTheSpansOnly) {
  DrawSystem("2", kCantileverAndTwoSpans);
  LoadInput.ImposedLoadMode = 0;
  LoadInput.CategoryLoad = 1.875f;
  CurrentElement.SelfWeightLine = 0;
  DrawLoads();
  EXPECT_FLOAT_EQ(LoadInput.CategoryLoadInEffect, 1.875f);
  EXPECT_FLOAT_EQ(LoadDrawing.BandScale, 96);
  EXPECT_TRUE(RowHas(210, 121, 938, kImposedColour));
  EXPECT_TRUE(RowHas(30, 121, 938, kImposedColour));
  EXPECT_EQ(Pixel(939, 30), kWhite);
  EXPECT_EQ(CountInRow(100, kImposedColour), 56);
  for (int i = 0; i <= 55; ++i) {
    EXPECT_TRUE(ColumnHas(121 + 818 * i / 55, 31, 110, kImposedColour)) << i;
    EXPECT_TRUE(ColumnHas(121 + 818 * i / 55, 130, 210, kImposedColour)) << i;
  }
  EXPECT_TRUE(RowHas(100, 0, 120, kWhite));
  // 121 + 818 div 2 - 70 = 460; 210 - 90 - 7 = 113.
  EXPECT_TRUE(TextAt("q,k = 1.88 kN/m (3.00 kN/m²)", 460, 113));
}

// Category 1.0 and partition 0.5 kN/m: 120 per kN/m; the partition block
// stands 10 pixels above the category block (rows 210..90): rows 80..20.
TEST_F(LoadDrawingTest, PartitionSurchargeStandsAboveTheCategoryLoad) {
  DrawSystem("1", kOneSpan);
  LoadInput.CategoryLoad = 1.0f;
  LoadInput.PartitionSurcharge = 0.5f;
  DrawLoads();
  EXPECT_FLOAT_EQ(LoadInput.PartitionLoad, 0.5f);
  for (int y : {210, 90, 80, 20}) EXPECT_TRUE(RowHas(y, 40, 939, kImposedColour)) << y;
  EXPECT_TRUE(TextAt(TextTables.Message[319] + "0.50 kN/m (0.80 kN/m²)", 420, 43));
}

struct FillCase {
  const char* name;
  float widthCm;
  std::string label;
};

// 0.05 m² at 1000 kg/m³: 0.4905 kN/m, the only load, so 180 pixels over the
// fill level 240; label at 450 + 40 - 115 = 375, 240 - 90 - 7 = 143.
// 0.4905 kN/m on 62.5 cm is 80 kg/m²; without a width there is no area load.
TEST_F(LoadDrawingTest, FillLabelShowsItsAreaLoadWhenTheWidthIsKnown) {
  DrawSystem("1", kOneSpan);
  CrossSectionModel.FillArea = 0.05f;
  Type(kFillDensityCombo, "1000");
  const std::vector<FillCase> cases = {
      {"element width", 62.5f, TextTables.Message[317] + "0.49 kN/m (80 kg/m²)"},
      {"no width", 0, TextTables.Message[317] + "0.49 kN/m"},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentElement.WidthCm = c.widthCm;
    DrawLoads();
    EXPECT_NEAR(LoadInput.FillLoad, 0.4905, 1e-6);
    EXPECT_TRUE(RowHas(240, 40, 939, kPermanentColour));
    EXPECT_TRUE(RowHas(60, 40, 939, kPermanentColour));
    EXPECT_TRUE(TextAt(c.label, 375, 143));
    EXPECT_TRUE(NothingRightOf(c.label, 375, 143));
  }
}

TEST_F(LoadDrawingTest, GeometryTabRefreshesFillAndSnowOnly) {
  DrawSystem("1", kOneSpan);
  ShowTab(1);
  CrossSectionModel.FillArea = 0.05f;
  Type(kFillDensityCombo, "1000");
  Type(kSnowLoadField, "0.8");
  Type(kDeadLoadField + 1, "2");
  Type(kPointDeadLoadField + 1, "3");
  LoadInput.DeadLoad[1] = -1;
  LoadInput.PointDead[1] = -1;
  const platform::ImageHandle blank = platform::GetImageHandle(kBlankPicture);
  platform::SetControlImage(W, kSystemImage, blank);
  PaintSketch(1, 2, 3);
  DrawLoads();
  EXPECT_FLOAT_EQ(LoadInput.FillDensity, 1000);
  EXPECT_NEAR(LoadInput.FillLoad, 0.4905, 1e-6);
  EXPECT_FLOAT_EQ(LoadInput.SnowLoad, 0.5f);
  EXPECT_FLOAT_EQ(LoadInput.DeadLoad[1], -1);
  EXPECT_FLOAT_EQ(LoadInput.PointDead[1], -1);
  EXPECT_EQ(Pixel(500, 100), 0x010203);
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, blank));
}

TEST_F(LoadDrawingTest, ElementTabShowsTheElementPictureAndReadsNothing) {
  DrawSystem("1", kOneSpan);
  Type(kSnowLoadField, "0.8");
  Type(kDeadLoadField + 1, "2");
  ShowTab(0);
  CrossSectionDrawing.SectionImageHandle = platform::GetImageHandle(kFirePictogram);
  const platform::ImageHandle blank = platform::GetImageHandle(kBlankPicture);
  const platform::ImageHandle sketch = platform::GetImageHandle(kSystemSketchImage);

  AppState.SectionMode = 2;
  DrawLoads();
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, CrossSectionDrawing.SectionImageHandle));
  AppState.SectionMode = 1;
  DrawLoads();
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, blank));
  // A catalogue element gets its picture from the banner step, which also
  // puts the logo banner over the element picture while none is chosen.
  AppState.SectionMode = 0;
  platform::SetControlImage(W, kSystemImage, sketch);
  platform::SetControlImage(W, kElementPictureImage, sketch);
  DrawLoads();
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, blank));
  EXPECT_TRUE(test_support::ShowsPicture(W, kElementPictureImage, platform::GetImageHandle(kLogoBanner[0])));

  EXPECT_FLOAT_EQ(LoadInput.SnowLoad, 0);
  EXPECT_FLOAT_EQ(LoadInput.DeadLoad[1], 0);
}

}  // namespace
}  // namespace sketch_test
