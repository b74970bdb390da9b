#include "section/picture/cross_section_picture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "section/cross_section_picture_fixture.h"
#include "section/model/cross_section_model.h"
#include "section/picture/cross_section_drawing.h"
#include "support/drawing_clearance.h"

namespace {

using test_support::CrossSectionPictureTest;
using test_support::kBlack;
using test_support::kBlue;
using test_support::kBrown;
using test_support::kDarkGreen;
using test_support::kLightGreen;
using test_support::kOchre;
using test_support::kWhite;
using test_support::kYellow;
using test_support::LayerSpec;

struct Probe {
  int x;
  int y;
  int colour;
};

// Element 400 mm wide, strip 300 mm, 100 mm high: in a picture of 830 x 260
// the scale is min(750 / 750, 200 / 100) = 1 px per mm, so the strip starts
// at XS = 400 + 100 = 500 and the lower chain lies at YB = 35 + 100 = 135.
// From the top at y = 30: layer 4 y 30..59, the cross layer 3 y 60..79,
// layer 2 y 80..109, layer 1 y 110..129 with one board from x = 100 to 399.
class FourLayerPictureTest : public CrossSectionPictureTest {
 protected:
  void BuildFourLayers(int crossBoard = 40, int share = 50) {
    BuildSection(400, {
                          {.thickness = 20, .jointsAndBoards = {{50, 300}}},
                          {.thickness = 30, .jointsAndBoards = {{0, 400}}},
                          {.thickness = 20, .jointsAndBoards = {{0, 400}}, .cross = true, .share = share,
                           .crossBoard = crossBoard},
                          {.thickness = 30, .jointsAndBoards = {{0, 400}}},
                      });
  }

  // x of the black pixels of row y between x0 and x1.
  static std::set<int> BlackInRow(int y, int x0, int x1) {
    std::set<int> black;
    for (int x = x0; x <= x1; ++x)
      if (Pixel(x, y) == kBlack) black.insert(x);
    return black;
  }
};

void ExpectProbes(const std::vector<Probe>& probes, const std::string& label = "") {
  for (const Probe& p : probes)
    EXPECT_EQ(platform::ImagePixel(1, p.x, p.y), p.colour) << label << " at (" << p.x << ", " << p.y << ")";
}

TEST_F(FourLayerPictureTest, BoardsAndBandsCarryTheirOutlineOnePixelBeyondTheirRectangle) {
  BuildFourLayers();
  DrawFormPicture();
  ExpectProbes({
      {99, 120, kDarkGreen},  {98, 120, kWhite},       // layer 1 board from x = 100
      {400, 120, kDarkGreen}, {401, 120, kWhite},      // ... to x = 399
      {200, 130, kDarkGreen}, {200, 131, kWhite},      // its bottom edge at y = 129
      {49, 45, kDarkGreen},   {48, 45, kWhite},        // layer 4 from x = 50
      {499, 45, kLightGreen}, {498, 45, kWhite},       // layer 4 band in the strip from x = 500
      {800, 45, kLightGreen}, {801, 45, kWhite},       // ... to x = 799
      {100, 70, kLightGreen},                          // cross layer band in the section
      {520, 70, kDarkGreen},  {560, 70, kWhite},       // first cross board and first gap
      {790, 70, kWhite},                               // rest of 20 mm as a gap piece
  });
  EXPECT_EQ(CrossSectionDrawing.TotalHeight, 100);
}

TEST_F(FourLayerPictureTest, CrossBoardCheckPaintsBandAndGapsOchre) {
  BuildFourLayers();
  Check(9043, true);
  DrawFormPicture();
  ExpectProbes({{100, 70, kOchre}, {520, 70, kDarkGreen}, {560, 70, kOchre}, {790, 70, kOchre}});
}

// W = 300 unless 2.2 (B + G) is larger; NB = floor((W + G) / (B + G)),
// NG = floor(W / (B + G)), R = W - NB B - NG G. The rest is a gap piece when
// NG < NB. Probes lie in the middle of the rest piece.
TEST_F(FourLayerPictureTest, CrossBoardCountsAndRestFollowBoardWidthAndShare) {
  struct Case {
    int board, share, gap;
    float boards, gaps, rest;
    Probe restProbe;
  };
  const Case cases[] = {
      {40, 50, 40, 4, 3, 20, {790, 70, kWhite}},       // 340/80, 300/80
      {62, 50, 62, 2, 2, 52, {774, 70, kDarkGreen}},   // 362/124, 300/124
      {62, 100, 0, 4, 4, 52, {774, 70, kDarkGreen}},   // 300/62
      {0, 100, 0, 0, 0, 300, {650, 70, kDarkGreen}},   // no pattern: one board piece
      // W = 2.2 x 400 = 880, S = 750 / 1330; the rest from 800 to 880 mm
      // lies at x = 400 S + 100 + 840 S = 799.2, layer 3 at y = 30 + 40 S.
      {200, 50, 200, 2, 2, 80, {799, 52, kDarkGreen}},
  };
  for (const Case& c : cases) {
    BuildFourLayers(c.board, c.share);
    DrawFormPicture();
    const std::string label = "board " + std::to_string(c.board) + " share " + std::to_string(c.share);
    EXPECT_EQ(CrossSectionModel.DrawValueA[3], c.gap) << label;
    EXPECT_EQ(CrossSectionDrawing.CrossBoardCount[3], c.boards) << label;
    EXPECT_EQ(CrossSectionDrawing.CrossGapCount[3], c.gaps) << label;
    EXPECT_EQ(CrossSectionDrawing.CrossBoardRest[3], c.rest) << label;
    ExpectProbes({c.restProbe}, label);
  }
}

TEST_F(FourLayerPictureTest, ShareOfFivePercentKeepsTheGapOfTheLastDrawing) {
  BuildFourLayers(40, 50);
  DrawFormPicture();
  BuildFourLayers(40, 5);
  DrawFormPicture();
  EXPECT_EQ(CrossSectionModel.DrawValueA[3], 40);
  EXPECT_EQ(CrossSectionDrawing.CrossBoardCount[3], 4);
  EXPECT_EQ(CrossSectionDrawing.CrossGapCount[3], 3);
}

// Layer 3 is the upper cross layer of four: its strip pieces are dimensioned
// above the picture, ticks from y = 20 to 27. A row without a pattern gets
// marks at the two ends of the strip only.
TEST_F(FourLayerPictureTest, UpperChainMarksEveryPieceOfTheUpperCrossLayer) {
  struct Case {
    int board;
    std::set<int> ticks;
  };
  const Case cases[] = {
      {40, {500, 540, 580, 620, 660, 700, 740, 780, 800}},
      {0, {500, 800}},
  };
  for (const Case& c : cases) {
    BuildFourLayers(c.board, c.board == 0 ? 100 : 50);
    DrawFormPicture();
    EXPECT_EQ(CrossSectionDrawing.UpperCrossLayer, 3);
    EXPECT_EQ(BlackInRow(24, 480, 820), c.ticks) << "board " << c.board;
    ExpectProbes({{500, 20, kBlack}, {500, 27, kBlack}, {500, 28, kWhite}, {500, 19, kWhite},
                  {490, 23, kBlack}, {489, 23, kWhite}, {809, 23, kBlack}, {810, 23, kWhite}},
                 "board " + std::to_string(c.board));
  }
}

// Layer 1's board (x 100..399) dimensioned below: ticks from YB + 2 = 137
// over 8 px, the chain line at YB + 5 = 140 from 10 px before to 10 px after.
TEST_F(FourLayerPictureTest, LowerChainDimensionsTheBoardsOfItsLayer) {
  BuildFourLayers();
  CrossSectionModel.DimensionLineLayerA = 1;
  DrawFormPicture();
  EXPECT_EQ(BlackInRow(142, 60, 460), (std::set<int>{100, 400}));
  ExpectProbes({{100, 137, kBlack}, {100, 144, kBlack}, {100, 145, kWhite}, {100, 136, kWhite},
                {90, 140, kBlack}, {89, 140, kWhite}, {409, 140, kBlack}, {410, 140, kWhite}});
}

// The ruler runs from y = 25 over Y - 20 = 110 px, its last pixel at 134.
TEST_F(FourLayerPictureTest, RulerEndsFivePixelsBelowTheSection) {
  BuildFourLayers();
  DrawFormPicture();
  ExpectProbes({{32, 24, kWhite}, {32, 25, kBlack}, {32, 134, kBlack}, {33, 100, kWhite}});
}

// A block joint above layer 1 lays a 2 px bar on its board's top edge
// (y 110, 111); the acoustic layer 1 gets slots instead, 3 px wide every
// 12 mm from x = 100 + 12 k - 1, up from y = 132 over 12 px.
TEST_F(FourLayerPictureTest, BlockJointBarOrAcousticSlotsOnLayerOne) {
  struct Case {
    const char* name;
    bool blockJoint;
    bool acoustic;
    int bar;
    int slot;
  };
  const Case cases[] = {
      {"plain", false, false, kDarkGreen, kDarkGreen},
      {"block joint", true, false, kBlack, kDarkGreen},
      {"acoustic", true, true, kDarkGreen, kWhite},
  };
  for (const Case& c : cases) {
    BuildFourLayers();
    Check(5191, c.blockJoint);
    Combo(5021, {"C24", "C30", "GL24h", "Akustik WT"}, c.acoustic ? 3 : 0);
    DrawFormPicture();
    ExpectProbes({{200, 110, c.bar}, {200, 111, c.bar}, {200, 114, kDarkGreen}, {112, 125, c.slot},
                  {112, 118, kDarkGreen}, {106, 125, kDarkGreen}},
                 c.name);
  }
}

// Top block 10 mm and acoustic block 10 + 10 mm make Htot 130 and leave the
// scale at 1 (Sy = 200 / 130). The top block lies at y 30..39, the layers
// follow from y = 40, the bottom block's upper part at y 140..149, its lower
// part at 150..159, so YB = 35 + 130 = 165.
TEST_F(FourLayerPictureTest, DetailBlocksAboveAndBelowTheLayers) {
  BuildFourLayers();
  Check(5010, true);
  Field(5030, "10.0");
  Field(5050, "0");
  Field(5110, "400");
  Field(5060, "100");
  Check(6010, true);
  Field(6030, "10.0");
  Field(6040, "10.0");
  Field(6050, "0");
  Field(6110, "400");
  Field(6060, "50");
  Check(6070, true);
  DrawFormPicture();

  EXPECT_EQ(CrossSectionDrawing.TotalHeight, 130);
  EXPECT_EQ(CrossSectionModel.CrossLayerShare[9], 100);
  EXPECT_EQ(CrossSectionModel.CrossLayerShare[0], 50);
  EXPECT_EQ(CrossSectionModel.DrawValueA[0], 62);
  ExpectProbes({
      {60, 35, kLightGreen}, {520, 35, kDarkGreen},  // top block band and its first cross board
      {100, 45, kDarkGreen},                         // layer 4 from y = 40
      {60, 145, kLightGreen},                        // bottom block, upper part
      {62, 155, kWhite}, {62, 150, kWhite},          // first slot at x = 61..63, y 150..161
      {67, 155, kDarkGreen}, {62, 147, kLightGreen},
      {434, 155, kWhite}, {446, 155, kDarkGreen},    // slot 32 at x = 433 is the last
      {650, 155, kLightGreen},                       // strip band of the lower part
      {32, 164, kBlack},                             // ruler end at Y + 4 = 164
  });
  // Row 0 (62 mm boards, 62 mm gaps) is dimensioned below: no lower cross
  // layer among layers 1 and 2.
  const std::set<int> ticks{500, 562, 624, 686, 748, 800};
  EXPECT_EQ(BlackInRow(171, 480, 820), ticks);
}

TEST_F(CrossSectionPictureTest, GlulamAndAbsorberColourTheJointsAndTheStrip) {
  struct Case {
    const char* name;
    bool glulam;
    bool absorber;
    int joint;
    int band;
    int middle;
  };
  const Case cases[] = {
      {"plain", false, false, kWhite, kLightGreen, kLightGreen},
      {"glulam", true, false, kLightGreen, kLightGreen, kDarkGreen},
      {"absorber", false, true, kYellow, kYellow, kYellow},
      {"glulam with absorber", true, true, kYellow, kYellow, kDarkGreen},
  };
  // Scale 1, strip from x = 500; layer 2 at y 50..79 with boards at
  // x 100..199 and 250..349; the glulam block of 115 mm from
  // 500 + 150 - 57.5 = 592.5, drawn from 592.
  for (const Case& c : cases) {
    BuildSection(400, {
                          {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                          {.thickness = 30, .jointsAndBoards = {{50, 100}, {50, 100}}},
                          {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                      });
    CrossSectionModel.GlulamOption[2] = c.glulam ? 1 : 0;
    CrossSectionModel.GlulamLayer = 2;
    CrossSectionModel.DrawFlag[2] = c.absorber ? 1 : 0;
    Combo(5022, {"BSSH 640", "BSSH 640/C30", "BSSH 1320"}, 2);
    CrossSectionDrawing.GlulamMaterialText = "";
    DrawFormPicture();
    ExpectProbes({{225, 77, c.joint}, {90, 65, kWhite}, {520, 65, c.band}, {650, 65, c.middle}, {591, 75, c.middle},
                  {589, 75, c.band}},
                 c.name);
    EXPECT_EQ(CrossSectionModel.DrawValueB[2], c.band) << c.name;
    EXPECT_EQ(CrossSectionDrawing.GlulamMaterialText, c.glulam ? "BSSH 1320" : "") << c.name;
  }
}

// The glulam name stands over its own layer (layer 2, rows 50..79: at
// 50 + 30 / 2 - 8 = 57), on a white cell of its own, black on the dark
// green block it names; nothing drawn after it meets it.
TEST_F(CrossSectionPictureTest, GlulamNameStandsOnItsLayerOnAWhiteCell) {
  BuildSection(400, {
                        {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                        {.thickness = 30, .jointsAndBoards = {{50, 100}, {50, 100}}},
                        {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                    });
  CrossSectionModel.GlulamOption[2] = 1;
  CrossSectionModel.GlulamLayer = 2;
  Combo(5022, {"BSSH 640", "BSSH 640/C30", "BSSH 1320"}, 2);
  DrawFormPicture();
  const int width = platform::ImageWidth(1), height = platform::ImageHeight(1);
  ASSERT_TRUE(platform::StartDrawingRecording(width, height));
  DrawCrossSectionInSession(CaptureSectionPictureInput());
  platform::StopDrawing();
  const platform::RecordedPage& page = platform::LastRecording().pages.at(0);
  int found = 0;
  for (const platform::RecordedText& text : page.texts) {
    if (text.text != "BSSH 1320") continue;
    ++found;
    EXPECT_TRUE(text.opaque);
    EXPECT_EQ(text.y, 57);
  }
  EXPECT_EQ(found, 1);
  EXPECT_EQ(test_support::TextClashes(page, width, height), std::vector<std::string>{});
}

// Thicknesses 20, 20 and 22.5 mm: TT = 62.5.
TEST_F(CrossSectionPictureTest, TotalHeightCountsTheDrawnBlocksRoundedHalfToEven) {
  struct Case {
    const char* name;
    float topLayer;
    bool top;
    const char* topWidth;
    bool bottom;
    const char* bottomWidth;
    bool detail;
    bool netWidths;
    int expected;
  };
  const Case cases[] = {
      {"62.5 rounds to 62", 22.5f, false, "0", false, "0", true, true, 62},
      {"63.5 rounds to 64", 23.5f, false, "0", false, "0", true, true, 64},
      {"top block of width 0 counts", 22.5f, true, "0", false, "0", true, true, 72},
      {"bottom block of width -5 counts", 22.5f, false, "0", true, "-5", true, true, 75},
      {"hidden bottom fields do not count", 22.5f, false, "0", false, "400", true, true, 62},
      {"net widths of 0 keep the last value", 22.5f, false, "0", false, "0", true, false, 777},
      {"simplified picture keeps the last value", 22.5f, true, "400", true, "400", false, true, 777},
  };
  for (const Case& c : cases) {
    BuildSection(400, {
                          {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                          {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                          {.thickness = c.topLayer, .jointsAndBoards = {{0, 400}}},
                      });
    if (!c.netWidths)
      for (int i = 1; i <= 3; ++i) CrossSectionModel.NetWidth[i] = 0;
    Check(kBoardDetailCheck, c.detail);
    Check(5010, c.top);
    Field(5030, "10.0");
    Field(5110, c.topWidth);
    Check(6010, c.bottom);
    Field(6030, "5.0");
    Field(6040, "7.5");
    Field(6110, c.bottomWidth);
    CrossSectionDrawing.TotalHeight = 777;
    DrawFormPicture();
    EXPECT_EQ(CrossSectionDrawing.TotalHeight, c.expected) << c.name;
  }
}

TEST_F(CrossSectionPictureTest, NoThicknessOrNoWidthLeavesAWhitePicture) {
  for (const float width : {0.0f, 400.0f}) {
    BuildSection(width, {{.thickness = 20, .jointsAndBoards = {{0, 400}}}});
    if (width != 0) CrossSectionModel.TotalThickness = 0;
    CrossSectionDrawing.TotalHeight = 777;
    DrawFormPicture();
    int coloured = 0;
    for (int y = 0; y < 260; ++y)
      for (int x = 0; x < 830; ++x) coloured += Pixel(x, y) != kWhite;
    EXPECT_EQ(coloured, 0) << "width " << width;
    EXPECT_EQ(CrossSectionDrawing.TotalHeight, 777);
  }
}

// Three layers, the middle one a cross layer, the top one glulam, with
// contact joints of 200 and 100 mm; picture 460 x 204: S = min(400 / 400,
// 144 / 72) = 1. Layer 3 at y 30..49, joint 3 at x 130..329, y 50..55, the
// cross layer at y 56..75, joint 2 at x 180..279, y 76..81, layer 1 (net
// 300) at x 80..379, y 82..101.
TEST_F(CrossSectionPictureTest, SimplifiedPictureShowsNetWidthsAndContactJoints) {
  platform::FreeImage(1);
  SetPictureSize(460, 204);
  Check(kBoardDetailCheck, false);
  BuildSection(400, {
                        {.thickness = 20, .jointsAndBoards = {{50, 300}}},
                        {.thickness = 20, .jointsAndBoards = {}, .cross = true},
                        {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                    });
  CrossSectionModel.NetWidth[2] = 0;
  CrossSectionModel.GlulamOption[3] = 1;
  CrossSectionModel.GlulamLayer = 3;
  Combo(5023, {"BSSH 640", "BSSH 640/C30", "BSSH 1320"}, 1);
  CrossSectionModel.ContactJointWidth[2] = 100;
  CrossSectionModel.ContactJointWidth[3] = 200;
  DrawFormPicture();
  EXPECT_EQ(CrossSectionModel.NetWidth[2], 400);
  EXPECT_EQ(CrossSectionDrawing.GlulamMaterialText, "BSSH 640/C30");
  ExpectProbes({
      {100, 40, kBrown},                                              // layer 3, glulam
      {100, 66, kLightGreen},                                         // cross layer
      {230, 78, kBlack}, {180, 78, kBlue}, {279, 78, kBlue},          // joint 2
      {178, 78, kWhite}, {281, 78, kWhite},
      {230, 53, kBlack}, {130, 53, kBlue}, {128, 53, kWhite},         // joint 3
      {82, 90, kDarkGreen}, {80, 90, kBlack}, {79, 90, kBlack},       // layer 1 outline of 3 px
      {78, 90, kWhite}, {380, 90, kBlack}, {381, 90, kWhite},
  });
}

// Cross layers dimensioned below and above the strip: the highest cross
// layer of the lower and of the upper range of layers.
TEST_F(CrossSectionPictureTest, CrossLayerRangesByLayerCount) {
  struct Case {
    int n;
    int lowerFirst, lowerLast;
    int upperFirst, upperLast;
  };
  const Case cases[] = {
      {1, 0, -1, 0, -1}, {2, 0, -1, 0, -1}, {3, 1, 2, 2, 3}, {4, 1, 2, 3, 4},
      {5, 1, 2, 4, 5},   {6, 1, 3, 4, 6},   {7, 1, 4, 4, 7}, {8, 1, 4, 5, 8},
  };
  for (const Case& c : cases) {
    for (int layer = 1; layer <= c.n; ++layer) {
      CrossSectionModel = {};
      CrossSectionModel.LayerCount = static_cast<std::uint8_t>(c.n);
      CrossSectionModel.IsCrossLayer[layer] = 1;
      DrawFormPicture();
      const bool lower = layer >= c.lowerFirst && layer <= c.lowerLast;
      const bool upper = layer >= c.upperFirst && layer <= c.upperLast;
      EXPECT_EQ(CrossSectionDrawing.LowerCrossLayer, lower ? layer : 0) << "n " << c.n << " layer " << layer;
      EXPECT_EQ(CrossSectionDrawing.UpperCrossLayer, upper ? layer : 0) << "n " << c.n << " layer " << layer;
    }
  }
}

// Two cross layers in the lower range: the higher one is dimensioned.
TEST_F(CrossSectionPictureTest, HighestCrossLayerOfARangeIsDimensioned) {
  CrossSectionModel.LayerCount = 8;
  for (const int layer : {2, 3, 6}) CrossSectionModel.IsCrossLayer[layer] = 1;
  DrawFormPicture();
  EXPECT_EQ(CrossSectionDrawing.LowerCrossLayer, 3);
  EXPECT_EQ(CrossSectionDrawing.UpperCrossLayer, 6);
}

// Stored values the editor would refuse still give a picture in bounded
// time: cross boards of 2 000 000 000 mm stretch the strip to 8.8e9 mm, in
// which a row of 1 mm boards holds 8.8e9 boards; a layer count beyond 8 is
// drawn as 8 layers; a thickness too long for a double makes the drawn
// height infinite.
TEST_F(CrossSectionPictureTest, AbsurdStoredValuesStillGiveAPicture) {
  BuildSection(400, {
                        {.thickness = 20, .jointsAndBoards = {{0, 400}}},
                        {.thickness = 20, .jointsAndBoards = {{0, 400}}, .cross = true, .share = 100, .crossBoard = 1},
                        {.thickness = 20, .jointsAndBoards = {{0, 400}}, .cross = true, .share = 50,
                         .crossBoard = 2000000000},
                        {.thickness = 20, .jointsAndBoards = {{0, 2000000000}}},
                    });
  CrossSectionModel.BoardWidth[0][1] = -2000000000;
  DrawFormPicture();
  EXPECT_FLOAT_EQ(CrossSectionDrawing.CrossBoardCount[2], 8.8e9f);
  EXPECT_EQ(CrossSectionDrawing.CrossBoardCount[3], 2);

  CrossSectionModel.LayerCount = 255;
  DrawFormPicture();
  EXPECT_EQ(CrossSectionDrawing.LowerCrossLayer, 3);
  EXPECT_EQ(CrossSectionDrawing.UpperCrossLayer, 0);

  Check(5010, true);
  Field(5110, "400");
  Field(5030, std::string(400, '9'));
  DrawFormPicture();
  EXPECT_EQ(Pixel(0, 0), kWhite);
}

}  // namespace
