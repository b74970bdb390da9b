// Self weight, fill and combination factors, drawn from 5.0 cm on the
// recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/current_element.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/report_area_loads.h"
#include "report_section_fixture.h"
#include "section/model/cross_section_model.h"

namespace {

using namespace report_test;

class AreaLoads : public ReportSection {
 protected:
  void SetUp() override {
    ReportSection::SetUp();
    ReportState.CursorY = 5.0f;
    CurrentElement.WidthCm = 62.5f;
    CurrentElement.SelfWeightArea = 0.4f;
    CrossSectionModel.FillArea = 0.02f;
    SetOn(kFillCheck, false);
  }
};

TEST_F(AreaLoads, SelfWeightLineWithItsIndexAndExponent) {
  DrawAreaLoads();
  const platform::RecordedPage& page = Page1();
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  const std::string value = "g          = 0.40 kN/m";
  ExpectText(page, "Flächenlasten:", Px(2.0), PxDown(5.4), kNormalHeight, true);
  ExpectText(page, "Eigengewicht des Elementes:", Px(4.5), PxDown(6.2), kNormalHeight);
  ExpectText(page, value, Px(10.5), PxDown(6.2), kNormalHeight);
  ExpectText(page, "Element", Px(10.55 + Width(normal, "g")), PxDown(6.4), kIndexHeight);
  ExpectText(page, "2", Px(10.55 + Width(normal, value)), PxDown(6.1), kIndexHeight);
}

struct FillCase {
  float area;
  bool checked;
  std::string text;  // at 10.5 cm on the fill line
  bool density;
};

class FillLine : public AreaLoads, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillLine, OneOfThreeLinesAndNoFactorsWithoutImposedLoadOrSnow) {
  const FillCase& c = GetParam();
  CrossSectionModel.FillArea = c.area;
  SetOn(kFillCheck, c.checked);
  LoadInput.FillLoad = 0.9f;  // 1.44 kN/m² on 62.5 cm
  LoadInput.FillDensity = 1440.5f;
  DrawAreaLoads();
  EXPECT_NEAR(ReportState.CursorY, 6.8 + 0.8, 1e-4);
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "Eigengewicht Schüttung/Dämmung:", Px(4.5), PxDown(6.8), kNormalHeight);
  ExpectText(page, c.text, Px(10.5), PxDown(6.8), kNormalHeight);
  const platform::RecordedText* density = FindText(page, "(Rohdichte = 1440 kg/m³)");  // 1440.5 to the even
  EXPECT_EQ(density != nullptr, c.density);
  if (density) {
    EXPECT_EQ(density->x, Px(14.25));
  }
  EXPECT_EQ(FindText(page, "Kombinationsbeiwerte:"), nullptr);
}

const FillCase kFillCases[] = {
    {0.0f, true, "keine Schüttung/Dämmung möglich", false},
    {0.0f, false, "keine Schüttung/Dämmung möglich", false},
    {0.02f, false, "Element ohne Schüttung", false},
    {0.02f, true, "g          = 1.44 kN/m", true},
};
INSTANTIATE_TEST_SUITE_P(Cavities, FillLine, ::testing::ValuesIn(kFillCases));

struct FactorCase {
  const char* name;
  void (*set)();
  std::vector<std::string> closings;  // factor lines from 7.4 cm, 0.6 cm apart
};

const FactorCase kFactorCases[] = {
    {"snow alone", [] { LoadInput.SnowLoad = 0.5f; }, {"für die Schneelast"}},
    {"category only", [] { LoadInput.CategoryLoad = 1.25f; }, {"für die Verkehrslast"}},
    {"right cantilever typed", [] { LoadInput.ImposedLoad[6] = 0.3f; }, {"für die Verkehrslast"}},
    {"partition on span 5", [] { LoadInput.PartitionLoad = 0.5f; }, {"für die Verkehrslast"}},
    {"both",
     [] {
       LoadInput.ImposedLoad[3] = 1.0f;
       LoadInput.SnowLoad = 0.5f;
     },
     {"für die Verkehrslast", "für die Schneelast"}},
};

class FactorLines : public AreaLoads, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(FactorLines, LabelOnTheFirstFactorLine) {
  GetParam().set();
  DrawAreaLoads();
  const std::vector<std::string>& closings = GetParam().closings;
  EXPECT_NEAR(ReportState.CursorY, 6.8 + 0.6 * closings.size() + 0.8, 1e-4);
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "Kombinationsbeiwerte:", Px(4.5), PxDown(7.4), kNormalHeight);
  for (size_t i = 0; i < closings.size(); ++i) ExpectText(page, closings[i], Px(14.25), PxDown(7.4 + 0.6 * i), kNormalHeight);
}
INSTANTIATE_TEST_SUITE_P(Loads, FactorLines, ::testing::ValuesIn(kFactorCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == ' ') ch = '_';
                           return name;
                         });

TEST_F(AreaLoads, FactorLinePiecesFollowEachOtherWithTheirGaps) {
  LoadInput.ImposedLoad[1] = 1.0f;
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.ImposedPsi2 = 0.3f;
  LoadInput.SnowLoad = 0.5f;
  LoadInput.SnowPsi0 = 0;
  LoadInput.SnowPsi2 = 0;
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const double a = Width(fonts.Symbol, "y");
  const double b = Width(fonts.Index, "0");
  const double c = Width(fonts.Normal, "= 0.70 / ");
  const double d = Width(fonts.Index, "2");
  DrawAreaLoads();
  const platform::RecordedPage& page = Page1();
  std::vector<platform::RecordedText> line;
  for (const platform::RecordedText& shown : page.texts)
    if (shown.y >= PxDown(7.3) && shown.y <= PxDown(7.7)) line.push_back(shown);
  ASSERT_EQ(line.size(), 8u);  // the label and seven pieces
  std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  const struct {
    std::string text;
    int x, y;
    const char* face;
  } expected[] = {{"Kombinationsbeiwerte:", Px(4.5), PxDown(7.4), "Tahoma"},
                  {"y ", Px(10.5), PxDown(7.4), "Symbol"},
                  {"0", Px(10.55 + a), PxDown(7.6), "Tahoma"},
                  {"= 0.70 / ", Px(10.7 + a + b), PxDown(7.4), "Tahoma"},
                  {"y ", Px(10.7 + a + b + c), PxDown(7.4), "Symbol"},
                  {"2", Px(10.75 + 2 * a + b + c), PxDown(7.6), "Tahoma"},
                  {"= 0.30", Px(10.9 + 2 * a + b + c + d), PxDown(7.4), "Tahoma"},
                  {"für die Verkehrslast", Px(14.25), PxDown(7.4), "Tahoma"}};
  for (size_t i = 0; i < line.size(); ++i) {
    EXPECT_EQ(line[i].text, expected[i].text);
    EXPECT_EQ(line[i].x, expected[i].x) << expected[i].text;
    EXPECT_EQ(line[i].y, expected[i].y) << expected[i].text;
    EXPECT_EQ(line[i].face, expected[i].face) << expected[i].text;
  }
  EXPECT_NE(FindText(page, "= 0.00 / "), nullptr);  // the snow's zeros
  EXPECT_NE(FindText(page, "= 0.00"), nullptr);
}


// "Flächenlasten:" also heads the table of loads per field: a section that
// would end below the break line, leaving that table to the next page,
// starts the next page itself. Without a table to follow it stays.
struct BreakCase {
  const char* name;
  float cursor;       // cm where the section starts
  bool fieldLoads;    // a use category: factor line and table of loads per field
  int headingPage;
  double headingY;    // cm on its page
};

class AreaLoadsAtTheFoot : public AreaLoads, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(AreaLoadsAtTheFoot, HeadingStandsWithTheTableOfLoadsPerField) {
  const BreakCase& c = GetParam();
  ReportState.CursorY = c.cursor;
  if (c.fieldLoads) LoadInput.CategoryLoad = 1.25f;
  DrawAreaLoads();
  const std::vector<platform::RecordedPage>& pages = Pages();
  ASSERT_GE(pages.size(), size_t(c.headingPage));
  ExpectText(pages[size_t(c.headingPage - 1)], "Flächenlasten:", Px(2.0), PxDown(c.headingY), kNormalHeight, true);
  if (c.headingPage == 2) {
    EXPECT_EQ(FindText(pages[0], "Flächenlasten:"), nullptr);
  }
}

// With the factor line the section runs 8 line steps (3.2 cm), without it
// 6.5 (2.6 cm); the heading stands one line step below the start.
const BreakCase kBreakCases[] = {
    {"ends_above_the_line", 18.7f, true, 1, 19.1},
    {"ends_below_the_line", 18.9f, true, 2, 3.4},
    {"ends_below_without_a_table_to_follow", 20.0f, false, 1, 20.4},
};
INSTANTIATE_TEST_SUITE_P(Cursors, AreaLoadsAtTheFoot, ::testing::ValuesIn(kBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
