// The point-load table, drawn from 5.0 cm on the recording printer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "catalogue/current_element.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/report_point_loads.h"
#include "report_section_fixture.h"

namespace {

using namespace report_test;

const std::string kWidthNote = "ANMERKUNG: Alle Einzellasten beziehen sich auf die Elementbreite b = 625 mm.";

class PointLoads : public ReportSection {
 protected:
  void SetUp() override {
    ReportSection::SetUp();
    SetUpLoadSection("kurz");
  }
};

TEST_F(PointLoads, WithoutPointLoadsNothingIsDrawnAndTheCursorStays) {
  LoadInput.PointDeadPos[1] = 500;  // a position alone is no load
  LoadInput.DeadLoad[1] = 1.0f;
  DrawPointLoads();
  EXPECT_EQ(ReportState.CursorY, 5.0f);
  for (const platform::RecordedText& shown : Page1().texts) ADD_FAILURE() << shown.text;
  EXPECT_TRUE(Page1().lines.empty());
}

TEST_F(PointLoads, ValuesInKilonewtonsAndPositionsInWholeMillimetres) {
  LoadInput.PointDead[1] = 1500;
  LoadInput.PointDeadPos[1] = 12.5f;
  LoadInput.PointImposed[1] = 2250;
  LoadInput.PointImposedPos[1] = 13.5f;
  LoadInput.PointDeadPos[2] = 300;  // its load is 0
  DrawPointLoads();
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "Einzellasten:", Px(2.0), PxDown(5.0), kNormalHeight, true);
  EXPECT_EQ(TextsAt(page, PxDown(5.8)),
            (std::vector<std::string>{"Feld Nr.", "G   [kN]", "x   [mm]", "Q   [kN]", "x   [mm]", "KLED"}));
  EXPECT_EQ(TextsAt(page, PxDown(6.6)), (std::vector<std::string>{"1", "1.50", "12", "2.25", "14", "kurz"}));
  EXPECT_EQ(TextsAt(page, PxDown(7.0)), (std::vector<std::string>{"2"}));
  ExpectText(page, kWidthNote, Px(4.5), PxDown(7.4), kSmallHeight);
  EXPECT_NEAR(ReportState.CursorY, 7.4 + 1.2, 1e-4);
  EXPECT_EQ(ReportState.PointLoadDurationWord, "kurz");
  const std::vector<int> cellX = {Px(4.5 + 0.5), Px(7.5), Px(10.0), Px(12.5), Px(15.0), Px(17.5)};
  std::vector<int> xs;
  for (const platform::RecordedText& shown : page.texts)
    if (shown.y == PxDown(6.6)) xs.push_back(shown.x);
  EXPECT_EQ(xs, cellX);
}

TEST_F(PointLoads, HeadIndicesStandInTheBlanksBeforeTheUnits) {
  LoadInput.PointDead[1] = 1000;
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  DrawPointLoads();
  const platform::RecordedPage& page = Page1();
  std::vector<std::pair<std::string, int>> indices;
  for (const platform::RecordedText& shown : page.texts)
    if (shown.y == PxDown(6.0)) indices.emplace_back(shown.text, shown.x);
  EXPECT_EQ(indices, (std::vector<std::pair<std::string, int>>{{"k", Px(7.05 + Width(normal, "G"))},
                                                                {"G", Px(9.55 + Width(normal, "x"))},
                                                                {"k", Px(12.05 + Width(normal, "Q"))},
                                                                {"Q", Px(14.55 + Width(normal, "x"))}}));
  ASSERT_EQ(page.lines.size(), 1u);
  EXPECT_EQ(page.lines[0].x1, Px(4.4));
  EXPECT_EQ(page.lines[0].x2, Px(4.4) + Px(15.1));  // its start and length each in whole px
  EXPECT_EQ(page.lines[0].y1, PxDown(6.3));
}

TEST_F(PointLoads, DeadLoadsOnlyFillNoDurationCell) {
  LoadInput.PointDead[2] = 3000;
  LoadInput.PointDeadPos[2] = 2000;
  DrawPointLoads();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(TextsAt(page, PxDown(6.6)), (std::vector<std::string>{"1"}));
  EXPECT_EQ(TextsAt(page, PxDown(7.0)), (std::vector<std::string>{"2", "3.00", "2000"}));
  EXPECT_EQ(ReportState.PointLoadDurationWord, "");
}

TEST_F(PointLoads, ALoadOnAnAbsentElementShowsTheSectionWithoutItsRow) {
  LoadInput.PointImposed[6] = 1000;  // the right cantilever is off
  DrawPointLoads();
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "Einzellasten:", Px(2.0), PxDown(5.0), kNormalHeight, true);
  EXPECT_EQ(FindText(page, "Kragarm re."), nullptr);
  EXPECT_EQ(FindText(page, "1.00"), nullptr);
  ExpectText(page, kWidthNote, Px(4.5), PxDown(7.4), kSmallHeight);
}

TEST_F(PointLoads, ARightCantileverLowersTheNoteByOneStep) {
  StaticSystem.Length[0] = 900;
  StaticSystem.Length[6] = 800;
  LoadInput.PointImposed[6] = 500;
  LoadInput.PointImposedPos[6] = 800;
  DrawPointLoads();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(TextsAt(page, PxDown(6.6)), (std::vector<std::string>{"Kragarm li."}));
  EXPECT_EQ(TextsAt(page, PxDown(7.8)), (std::vector<std::string>{"Kragarm re.", "0.50", "800", "kurz"}));
  ExpectText(page, kWidthNote, Px(4.5), PxDown(8.6), kSmallHeight);  // one step lower than after 7.8
  EXPECT_NEAR(ReportState.CursorY, 8.6 + 1.2, 1e-4);
}

}  // namespace
