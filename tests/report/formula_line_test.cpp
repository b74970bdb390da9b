// Formula lines: every piece at the x of its base text plus the measured
// widths of the texts before it, and at the line's y plus its own offset.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/drawing.h"
#include "platform/recording.h"
#include "report/formula_line.h"
#include "report/report_fonts.h"
#include "report/report_state.h"
#include "report_fixture.h"

namespace {

using report_test::FindText;

class FormulaLine : public ::testing::Test {
 protected:
  void SetUp() override {
    ReportState.UnitX = 100;
    ReportState.UnitY = 100;
    MakeReportFonts();
    ASSERT_TRUE(platform::StartDrawingRecording(2100, 2970));
  }
  void TearDown() override { platform::StopDrawing(); }

  // Pixel x of a piece standing after `before` (measured in `font`) at base x
  // `x` cm with `gap` cm: measured with the metrics TextWidthIn reports.
  static int ExpectedX(double x, double gap, platform::FontHandle font, const std::string& before) {
    return int(std::nearbyint((x + gap + platform::TextWidthIn(font, before) / 100.0) * 100));
  }
};

TEST_F(FormulaLine, IndicesExponentsAndGreekLettersStandAfterTheirBaseTexts) {
  const ReportFontsRecord& f = ReportState.Fonts;
  DrawFormulaLine(10.0, {
      PieceAt(f.Normal, "M    = 12.30 kNm", 2.0),
      PieceAfter(f.Index, "Rk", 2.0, kIndexGap, {{f.Normal, "M"}}, kIndexOffset),
      PieceAt(f.Symbol, "g", 8.0),
      PieceAfter(f.Index, "M", 8.0, 0.0, {{f.Symbol, "g"}}, kIndexOffset),
      PieceAt(f.Normal, "EI", 12.0),
      PieceAfter(f.Index, "2", 12.0, kIndexGap, {{f.Normal, "EI"}}, kExponentOffset),
      PieceAfter(f.IndexSmall, "ef", 12.0, kIndexGap, {{f.Normal, "EI"}, {f.Index, "2"}}, -0.15),
  });
  const platform::RecordedPage& page = platform::LastRecording().pages.at(0);

  struct Expected {
    const char* text;
    int x;
    int y;
    int pixelHeight;
    const char* face;
  };
  const Expected expected[] = {
      {"M    = 12.30 kNm", 200, 1000, 33, "Tahoma"},
      {"Rk", ExpectedX(2.0, 0.05, f.Normal, "M"), 1020, 21, "Tahoma"},   // 16 points
      {"g", 800, 1000, 33, "Symbol"},
      {"M", ExpectedX(8.0, 0.0, f.Symbol, "g"), 1020, 21, "Tahoma"},
      {"2", ExpectedX(12.0, 0.05, f.Normal, "EI"), 990, 21, "Tahoma"},
      {"ef", ExpectedX(12.0, 0.05 + platform::TextWidthIn(f.Index, "2") / 100.0, f.Normal, "EI"),
       985, 17, "Tahoma"},  // 13 points, at 10 - 0.15 cm
  };
  for (const Expected& e : expected) {
    const platform::RecordedText* shown = FindText(page, e.text);
    ASSERT_NE(shown, nullptr) << e.text;
    EXPECT_EQ(shown->x, e.x) << e.text;
    EXPECT_EQ(shown->y, e.y) << e.text;
    EXPECT_EQ(shown->pixelHeight, e.pixelHeight) << e.text;
    EXPECT_EQ(shown->face, e.face) << e.text;
  }
  // The measured texts push the pieces right: wider than nothing.
  EXPECT_GT(FindText(page, "Rk")->x, 205);
}

}  // namespace
