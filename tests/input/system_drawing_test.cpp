#include "input/system_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "input/design_input.h"
#include "input/sketch_fixture.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/images.h"
#include "platform/recording.h"
#include "support/drawing_clearance.h"
#include "support/shown_pictures.h"

namespace sketch_test {
namespace {

constexpr int W = kMainWindow;

using SystemDrawingTest = SketchTest;

struct GeometryCase {
  const char* name;
  std::string spanCount;
  std::array<std::string, 7> lengths;
  bool leftOn;
  bool rightOn;
  float total;
  double scale;  // 900 / total
  std::array<int, 7> widths;
  std::array<int, 6> nodes;
};

// Widths truncate length x 900 / total; each node truncates the previous
// whole node plus its length's pixels, so the errors add up to the right.
const std::vector<GeometryCase> kGeometryCases = {
    {"one span", "1", {"", "5000", "", "", "", "", ""}, false, false, 5000, 0.18,
     {0, 900, 0, 0, 0, 0, 0}, {40, 940, 940, 940, 940, 940}},
    {"no lengths", "3", {"", "", "", "", "", "", ""}, false, false, 0, 0,
     {0, 0, 0, 0, 0, 0, 0}, {40, 40, 40, 40, 40, 40}},
    // 1500 * 900/13500 = 100, 4000 * 900/13500 = 266.67: nodes 140, 406, 672, 938.
    {"left cantilever", "3", {"1500", "4000", "4000", "4000", "", "", ""}, true, false, 13500, 900.0 / 13500,
     {100, 266, 266, 266, 0, 0, 0}, {140, 406, 672, 938, 938, 938}},
    // 900/14300: 1500 -> 94.4, 4000 -> 251.7, 800 -> 50.3.
    {"both cantilevers", "3", {"1500", "4000", "4000", "4000", "", "", "800"}, true, true, 14300, 900.0 / 14300,
     {94, 251, 251, 251, 0, 0, 50}, {134, 385, 636, 887, 887, 887}},
    // 900/11000: 1000 -> 81.8, 5000 -> 409.1; nodes 121.8 -> 121, 530.1, 939.2.
    {"short cantilever", "2", {"1000", "5000", "5000", "", "", "", ""}, true, false, 11000, 900.0 / 11000,
     {81, 409, 409, 0, 0, 0, 0}, {121, 530, 939, 939, 939, 939}},
};

TEST_F(SystemDrawingTest, GeometryFollowsTheLengthFields) {
  for (const GeometryCase& c : kGeometryCases) {
    SCOPED_TRACE(c.name);
    TypeSystem(c.spanCount, c.lengths, c.leftOn, c.rightOn);
    DrawStaticSystem();
    EXPECT_FLOAT_EQ(StaticSystem.TotalLength, c.total);
    EXPECT_NEAR(SystemDrawing.Scale, c.scale, 1e-7);
    EXPECT_EQ(SystemDrawing.OriginX, 40);
    EXPECT_EQ(SystemDrawing.BeamY, 270);
    for (int e = 0; e < 7; ++e) EXPECT_EQ(SystemDrawing.ElementWidth[e], c.widths[e]) << "column " << e;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(SystemDrawing.NodeX[k], c.nodes[k]) << "node " << k;
  }
}

TEST_F(SystemDrawingTest, OneSpanShowsBeamSupportsTextsAndDimensionLine) {
  platform::SetControlImage(W, kSystemImage, platform::GetImageHandle(kBlankPicture));
  TypeSystem("1", {"", "5000", "", "", "", "", ""});
  DrawStaticSystem();

  // Bar of rows 265..269 over x = 40..939.
  EXPECT_TRUE(RowHas(265, 40, 939, kSystemColour));
  EXPECT_TRUE(RowHas(269, 40, 939, kSystemColour));
  EXPECT_EQ(Pixel(500, 264), kWhite);
  EXPECT_EQ(Pixel(500, 270), kWhite);
  EXPECT_EQ(Pixel(940, 267), kWhite);
  // Fixed support "a" at 40: apex on the beam, one base line at row 285.
  EXPECT_EQ(Pixel(40, 270), kSystemColour);
  EXPECT_EQ(Pixel(54, 284), kSystemColour);
  EXPECT_EQ(Pixel(26, 284), kSystemColour);
  EXPECT_TRUE(RowHas(285, 25, 54, kSystemColour));
  EXPECT_TRUE(RowHas(290, 20, 60, kWhite));
  // Movable support "b" at 940: a second base line at row 290, x 925..954.
  EXPECT_TRUE(RowHas(285, 925, 954, kSystemColour));
  EXPECT_TRUE(RowHas(290, 925, 954, kSystemColour));
  EXPECT_EQ(Pixel(924, 290), kWhite);
  EXPECT_EQ(Pixel(955, 290), kWhite);
  // Ticks over rows 295..319 under both supports.
  for (int x : {40, 940}) {
    EXPECT_TRUE(ColumnHas(x, 295, 319, kBlack)) << x;
    EXPECT_EQ(Pixel(x, 294), kWhite) << x;
  }
  // Dimension line 920 pixels long from x = 30.
  EXPECT_TRUE(RowHas(315, 30, 949, kBlack));
  EXPECT_EQ(Pixel(29, 315), kWhite);
  EXPECT_EQ(Pixel(950, 315), kWhite);
  EXPECT_TRUE(TextAt("5000 mm", 480, 290));
  // The letters (6 x 12 cells) stand where their rule puts them, on row 320:
  // what they set begins on the cell's row 2 ("b") or 4 ("a"), two or more
  // rows under the ticks' last row 319.
  EXPECT_TRUE(TextAt("a", 38, 320));
  EXPECT_TRUE(TextAt("b", 938, 320));
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kSystemSketchImage)));
}

TEST_F(SystemDrawingTest, CantileverTicksAndTextsFollowTheirChecks) {
  TypeSystem("3", {"1500", "4000", "4000", "4000", "", "", "800"}, true, true);
  DrawStaticSystem();
  // The right cantilever's bar ends at 936 and its tick stands at 937.
  EXPECT_EQ(Pixel(936, 267), kSystemColour);
  EXPECT_EQ(Pixel(937, 267), kWhite);
  EXPECT_TRUE(ColumnHas(937, 295, 319, kBlack));
  EXPECT_TRUE(ColumnHas(40, 295, 319, kBlack));
  EXPECT_TRUE(TextAt("1500 mm", 77, 290));
  // At its rule's (2 x 887 + 50) div 2 - 10 = 902 the text (37 x 12 cell,
  // its letters in columns 0..35 and rows 2..9) would meet the end tick at
  // 937 and the second base line of support d (row 290, x 872 to 901): it
  // stands 3 pixels left (last column 934) and 1 down (letters from row
  // 293), two pixels clear of both.
  EXPECT_TRUE(TextAt("800 mm", 899, 291));
  // (134 + 385) div 2 - 10 = 249.
  EXPECT_TRUE(TextAt("4000 mm", 249, 290));
  EXPECT_TRUE(TextAt("d", 885, 320));

  // Without the checks the bars stay, the cantilevers' ticks and texts go.
  PaintSketch(255, 255, 255);
  TypeSystem("3", {"1500", "4000", "4000", "4000", "", "", "800"}, false, false);
  DrawStaticSystem();
  EXPECT_EQ(Pixel(936, 267), kSystemColour);
  EXPECT_EQ(Pixel(937, 300), kWhite);
  EXPECT_EQ(Pixel(40, 300), kWhite);
  EXPECT_EQ(Pixel(45, 267), kSystemColour);
  for (int y = 290; y < 305; ++y) {
    EXPECT_TRUE(RowHas(y, 40, 118, kWhite)) << y;
    EXPECT_TRUE(RowHas(y, 905, 975, kWhite)) << y;
  }
}

TEST_F(SystemDrawingTest, ShortCantileverBeforeTwoLongSpans) {
  TypeSystem("2", {"1000", "5000", "5000", "", "", "", ""}, true, false);
  DrawStaticSystem();
  EXPECT_TRUE(TextAt("1000 mm", 70, 290));
  EXPECT_TRUE(TextAt("5000 mm", 315, 290));
  EXPECT_TRUE(TextAt("5000 mm", 724, 290));
  EXPECT_TRUE(RowHas(315, 30, 949, kBlack));
  EXPECT_EQ(Pixel(950, 315), kWhite);
  for (int x : {40, 121, 530, 939}) EXPECT_TRUE(ColumnHas(x, 295, 319, kBlack)) << x;
  EXPECT_TRUE(TextAt("c", 937, 320));
}

// 300 mm on 12 600 mm is 21 px: the cantilevers' lengths do not fit between
// their ticks. Each moves, but stays over its own cantilever and support
// (left of 61 + 15 = 76, right of the last support 917 - 15), never into
// the neighbouring field, where it would read as that field's length.
TEST_F(SystemDrawingTest, ShortCantileversKeepTheirLengthsBesideThem) {
  TypeSystem("3", {"300", "4500", "4000", "3500", "", "", "300"}, true, true);
  DrawStaticSystem();
  ASSERT_TRUE(platform::StartDrawingRecording(976, 336));
  DrawStaticSystemInSession();
  platform::StopDrawing();
  const platform::RecordedPage& page = platform::LastRecording().pages.at(0);
  std::vector<const platform::RecordedText*> shown;
  for (const platform::RecordedText& text : page.texts)
    if (text.text == "300 mm") shown.push_back(&text);
  ASSERT_EQ(shown.size(), 2u);
  const platform::RecordedText& left = shown[0]->x < shown[1]->x ? *shown[0] : *shown[1];
  const platform::RecordedText& right = &left == shown[0] ? *shown[1] : *shown[0];
  EXPECT_EQ(SystemDrawing.NodeX[0], 61);
  EXPECT_EQ(SystemDrawing.NodeX[3], 917);
  EXPECT_LE(left.x + left.inkRight, 76);
  EXPECT_GE(right.x + right.inkLeft, 917 - 15);
  EXPECT_TRUE(test_support::TextClashes(page, 976, 336).empty());
}

// Before any length is typed, even with both cantilevers ticked, there is no
// system to draw: no bar, support, tick, letter or "0 mm" text.
TEST_F(SystemDrawingTest, ZeroTotalDrawsNothing) {
  TypeSystem("3", {"", "", "", "", "", "", ""}, true, true);
  DrawStaticSystem();
  EXPECT_FLOAT_EQ(SystemDrawing.Scale, 0.0f);
  for (int y = 265; y < 336; ++y) EXPECT_TRUE(RowHas(y, 0, 975, kWhite)) << y;
  ASSERT_TRUE(platform::StartDrawingRecording(976, 336));
  DrawStaticSystemInSession();
  platform::StopDrawing();
  const platform::RecordedPage& page = platform::LastRecording().pages.at(0);
  EXPECT_TRUE(page.texts.empty());
  EXPECT_TRUE(page.lines.empty());
  EXPECT_TRUE(page.boxes.empty());
}

// A text of the sketch at its top-left corner.
struct SketchText {
  std::string text;
  int x = 0;
  int y = 0;
  bool operator==(const SketchText&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SketchText& shown) {
  return out << '"' << shown.text << "\" at (" << shown.x << ", " << shown.y << ")";
}

struct PartialCase {
  const char* name;
  std::array<std::string, 7> lengths;
  std::vector<SketchText> texts;  // in drawing order: letters, spans, cantilevers
  std::vector<int> ticks;         // x of the black ticks over rows 295..319
};

// Three spans chosen and both cantilevers ticked, but only some lengths
// typed: the columns without a length, their supports' letters and their
// "0 mm" do not appear, and what has a length stands at its own place.
const std::vector<PartialCase> kPartialCases = {
    // 300 mm over 900 px: the cantilever from 40 to its support "a" at 940.
    {"left cantilever only", {"300", "", "", "", "", "", ""},
     {{"a", 938, 320}, {"300 mm", (40 + 940) / 2 - 10, 290}}, {940, 40}},
    {"span 1 only", {"", "5000", "", "", "", "", ""},
     {{"a", 38, 320}, {"b", 938, 320}, {"5000 mm", (40 + 940) / 2 - 10, 290}}, {40, 940}},
    // 900 / 5000 mm: the cantilever 180 px, support "a" at 220, "b" at 940.
    {"left cantilever and span 1", {"1000", "4000", "", "", "", "", ""},
     {{"a", 218, 320}, {"b", 938, 320}, {"4000 mm", (220 + 940) / 2 - 10, 290},
      {"1000 mm", (40 + 220) / 2 - 10, 290}},
     {220, 940, 40}},
    // The right cantilever alone hangs from the last support, at the left end.
    {"right cantilever only", {"", "", "", "", "", "", "1200"},
     {{"d", 38, 320}, {"1200 mm", (2 * 40 + 900) / 2 - 10, 290}}, {40, 940}},
};

TEST_F(SystemDrawingTest, PartialInputDrawsOnlyTheColumnsWithALength) {
  for (const PartialCase& c : kPartialCases) {
    SCOPED_TRACE(c.name);
    TypeSystem("3", c.lengths, true, true);
    DrawStaticSystem();
    ASSERT_TRUE(platform::StartDrawingRecording(976, 336));
    DrawStaticSystemInSession();
    platform::StopDrawing();
    const platform::RecordedPage& page = platform::LastRecording().pages.at(0);
    std::vector<SketchText> texts;
    for (const platform::RecordedText& shown : page.texts) texts.push_back({shown.text, shown.x, shown.y});
    EXPECT_EQ(texts, c.texts);
    std::vector<int> ticks;
    for (const platform::RecordedLine& line : page.lines)
      if (line.y1 == 295 && line.y2 == 320 && line.x1 == line.x2) ticks.push_back(line.x1);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_TRUE(test_support::TextClashes(page, 976, 336).empty());
  }
}

TEST_F(SystemDrawingTest, FractionalLengthIsKeptAndShownRounded) {
  TypeSystem("1", {"", "4000.6", "", "", "", "", ""});
  DrawStaticSystem();
  EXPECT_FLOAT_EQ(StaticSystem.Length[1], 4000.6f);
  // 900 / 4000.6 in float puts the last node at 939.99997, truncated to 939:
  // (40 + 939) div 2 - 10 = 479.
  EXPECT_EQ(SystemDrawing.NodeX[1], 939);
  EXPECT_TRUE(TextAt("4001 mm", 479, 290));
}

TEST_F(SystemDrawingTest, UnknownSpanCountDrawsNoSupports) {
  platform::ClearItems(W, kSpanCountCombo);
  TypeSystem("", {"", "5000", "", "", "", "", ""});
  DrawStaticSystem();
  EXPECT_EQ(Pixel(500, 267), kSystemColour);
  EXPECT_EQ(Pixel(40, 285), kWhite);
  EXPECT_EQ(Pixel(40, 300), kWhite);
  EXPECT_TRUE(RowHas(290, 0, 975, kWhite));
}

TEST_F(SystemDrawingTest, ClearingPaintsOnlyItsBand) {
  platform::SetControlImage(W, kSystemImage, platform::GetImageHandle(kBlankPicture));
  PaintSketch(1, 2, 3);
  ClearSystemBand();
  EXPECT_EQ(Pixel(0, 259), 0x010203);
  EXPECT_TRUE(RowHas(260, 0, 975, kWhite));
  EXPECT_TRUE(RowHas(335, 0, 975, kWhite));
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kSystemSketchImage)));

  PaintSketch(1, 2, 3);
  ClearLoadArea();
  EXPECT_TRUE(RowHas(0, 0, 975, kWhite));
  EXPECT_TRUE(RowHas(264, 0, 975, kWhite));
  EXPECT_EQ(Pixel(975, 265), 0x010203);
}

TEST_F(SystemDrawingTest, ElementTabInFrontChangesNothing) {
  TypeSystem("1", {"", "5000", "", "", "", "", ""});
  ShowTab(0);
  StaticSystem.Length[1] = 123;
  SystemDrawing.Scale = 7;
  const platform::ImageHandle blank = platform::GetImageHandle(kBlankPicture);
  platform::SetControlImage(W, kSystemImage, blank);
  PaintSketch(1, 2, 3);
  DrawStaticSystem();
  ClearSystemBand();
  ClearLoadArea();
  EXPECT_FLOAT_EQ(StaticSystem.Length[1], 123);
  EXPECT_FLOAT_EQ(SystemDrawing.Scale, 7);
  EXPECT_EQ(Pixel(500, 100), 0x010203);
  EXPECT_EQ(Pixel(500, 267), 0x010203);
  EXPECT_EQ(Pixel(500, 300), 0x010203);
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, blank));
}

}  // namespace
}  // namespace sketch_test
