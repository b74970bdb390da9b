// The eight report fonts follow the page units.
#include <gtest/gtest.h>

#include <array>

#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/recording.h"
#include "report/report_fonts.h"
#include "report/report_state.h"

namespace {

struct FontSizeCase {
  const char* name;
  float unitY;
  std::array<int, 8> points;  // Small, Normal, Bold, Heading, Index, IndexSmall, Symbol, SymbolIndex
};

// Preview units are zoom x 1754 px / 29.7 cm; a printer's are its printable
// height / 29.7. Sizes worked out by hand: 59.057 x 0.25 = 14.76 -> 14,
// x 0.65 = 9.60 -> 9, x 0.8 = 7.68 -> 7, x 0.2 = 11.81 -> 11.
const FontSizeCase kFontSizeCases[] = {
    {"PreviewZoom1", 1.0f * 59.0572395f, {11, 14, 14, 14, 9, 7, 14, 9}},
    {"PreviewZoomHalf", 0.5f * 59.0572395f, {5, 7, 7, 7, 4, 3, 7, 4}},
    {"PreviewZoomQuarter", 0.25f * 59.0572395f, {2, 3, 3, 3, 2, 1, 3, 2}},
    {"Printer2970Pixels", 2970 / 29.7f, {20, 25, 25, 25, 16, 13, 25, 16}},
};

class ReportFontSizes : public ::testing::TestWithParam<FontSizeCase> {};

TEST_P(ReportFontSizes, AreWholePointsOfTheUnitTimesTheFactors) {
  ReportState.UnitY = GetParam().unitY;
  MakeReportFonts();
  const ReportFontsRecord& f = ReportState.Fonts;
  const std::array<platform::FontHandle, 8> fonts = {f.Small, f.Normal, f.Bold,   f.Heading,
                                                     f.Index, f.IndexSmall, f.Symbol, f.SymbolIndex};
  for (size_t i = 0; i < fonts.size(); ++i) {
    // Pixel heights grow strictly with the points, so they tell the points.
    EXPECT_EQ(platform::FontPixelHeightOf(fonts[i]), platform::FontPixelHeight(GetParam().points[i])) << "font " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Units, ReportFontSizes, ::testing::ValuesIn(kFontSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportFonts, TwentyFivePointsArePixelSizedToThirtyThreePixels) {
  ReportState.UnitY = 100;
  MakeReportFonts();
  EXPECT_EQ(platform::FontPixelHeightOf(ReportState.Fonts.Normal), 33);  // 25 x 96 / 72 = 33.3
  EXPECT_EQ(platform::FontPixelHeightOf(ReportState.Fonts.Small), 27);   // 20 x 96 / 72 = 26.7
}

TEST(ReportFonts, BoldAndHeadingShareANumberYetKeepTheirOwnStyles) {
  ReportState.UnitY = 100;
  MakeReportFonts();
  ASSERT_TRUE(platform::StartDrawingRecording(2100, 2970));
  platform::SetDrawFont(ReportState.Fonts.Bold);
  platform::DrawText(0, 0, "ACHTUNG");
  platform::SetDrawFont(ReportState.Fonts.Heading);
  platform::DrawText(0, 100, "Auflager");
  platform::SetDrawFont(ReportState.Fonts.Symbol);
  platform::DrawText(0, 200, "y");
  platform::StopDrawing();

  const auto& texts = platform::LastRecording().pages.at(0).texts;
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_TRUE(texts[0].bold);
  EXPECT_FALSE(texts[0].underline);
  EXPECT_FALSE(texts[1].bold);
  EXPECT_TRUE(texts[1].underline);
  EXPECT_EQ(texts[1].face, "Tahoma");
  EXPECT_EQ(texts[2].face, "Symbol");
}

TEST(ReportFonts, ANewRunReleasesTheSetBefore) {
  ReportState.UnitY = 100;
  MakeReportFonts();
  const ReportFontsRecord first = ReportState.Fonts;
  ReportState.UnitY = 50;
  MakeReportFonts();
  for (platform::FontHandle old : {first.Small, first.Normal, first.Bold, first.Heading, first.Index,
                                   first.IndexSmall, first.Symbol, first.SymbolIndex})
    EXPECT_FALSE(platform::FontHandleValid(old));
  EXPECT_TRUE(platform::FontHandleValid(ReportState.Fonts.Bold));
  EXPECT_TRUE(platform::FontHandleValid(ReportState.Fonts.Heading));
  EXPECT_EQ(platform::FontPixelHeightOf(ReportState.Fonts.Normal), platform::FontPixelHeight(12));
}

}  // namespace
