// Formula lines: every piece at the x of its base text plus the measured
// widths of the texts before it, and at the line's y plus its own offset;
// a text after an index that would touch it moves right just far enough.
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

// At 100 px per cm the least room after an index is 2 px; the rounding of
// each text's x to a pixel may take one of them.
TEST_F(FormulaLine, TextAfterAnIndexMovesRightOnlyWhenTheIndexWouldTouchIt) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const auto width = [](platform::FontHandle font, const std::string& text) {
    return platform::TextWidthIn(font, text) / 100.0;
  };
  // "0,mean" is wider than the run of two blanks left for it, "R" narrower
  // than the run of eight.
  const std::string narrow = "E  = 1 N/mm";
  const std::string wide = "E        = 2 N/mm";
  const double end = DrawFormulaTexts(10.0, {{f.Normal, 2.0, narrow, {{f.Index, "0,mean", 1}}},
                                             {f.Normal, 12.0, wide, {{f.Index, "R", 1}}}});
  const platform::RecordedPage& page = platform::LastRecording().pages.at(0);
  // The narrow run breaks the text at "=", which stands the least room
  // after the index; the wide one leaves its text whole.
  const double indexEnd = 2.0 + width(f.Normal, "E") + kIndexGap + width(f.Index, "0,mean");
  ASSERT_NE(FindText(page, "E  "), nullptr);
  ASSERT_NE(FindText(page, "= 1 N/mm"), nullptr);
  EXPECT_NEAR(FindText(page, "= 1 N/mm")->x, (indexEnd + kIndexClearance) * 100, 1);
  EXPECT_GT(FindText(page, "= 1 N/mm")->x, 200 + platform::TextWidthIn(f.Normal, "E  "));
  ASSERT_NE(FindText(page, wide), nullptr);
  EXPECT_EQ(FindText(page, wide)->x, 1200);
  EXPECT_NEAR(end, 12.0 + width(f.Normal, wide), 0.01);
  // A text of its own after the index keeps the same room from it.
  DrawFormulaTexts(12.0, {{f.Symbol, 2.0, "t", {{f.Index, "F,k", 1}}}, {f.Normal, 2.1, "< f", {}}});
  const double tauIndexEnd = 2.0 + width(f.Symbol, "t") + kIndexGap + width(f.Index, "F,k");
  ASSERT_NE(FindText(page, "< f"), nullptr);
  EXPECT_NEAR(FindText(page, "< f")->x, (tauIndexEnd + kIndexClearance) * 100, 1);
}

}  // namespace
