// The report's opening and the system section with the span table, drawn on
// the recording printer from records and controls set by the tests.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/beam_model.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/images.h"
#include "report/report_opening.h"
#include "report/report_span_table.h"
#include "read_number.h"
#include "report_section_fixture.h"
#include "results/result_number_text.h"
#include "texts_apart.h"
#include "section/picture/cross_section_drawing.h"

namespace {

using namespace report_test;

constexpr int kSectionPicture = 9101;

class ReportOpening : public ReportSection {
 protected:
  void SetUp() override {
    ReportSection::SetUp();
    ShowInCombo(kElementModelCombo, "RippeK5");
    ShowInCombo(kElementHeightCombo, "230");
    ShowInCombo(kServiceClassCombo, "1");
    ShowInCombo(kFireClassCombo, "R-0");
    ElementSelection.LayerPart = " z80";
    ElementSelection.ProfilePart = " p0";
    ElementSelection.SurfacePart = " r50";
    SetOn(kOwnSectionCheck, false);
    SetOn(kNormDinOption, false);
    SetOn(kNormEnOption, true);
    // An odd pixel size: the report scales it to its box.
    ASSERT_TRUE(platform::CreateImage(kSectionPicture, 100, 40));
    CrossSectionDrawing.SectionImageHandle = platform::GetImageHandle(kSectionPicture);
  }
  void TearDown() override {
    platform::FreeImage(kSectionPicture);
    ReportSection::TearDown();
  }
  const std::string kElement = "RippeK5 z80 p0 r50 - 230";
  const std::string kServiceClass = TextTables.Message[954] + "1";
};

TEST_F(ReportOpening, CatalogueElementInNormalDesignEndsBelowTheNormLine) {
  ReportState.FireClassIndex = 0;
  DrawReportOpening();
  EXPECT_FLOAT_EQ(ReportState.CursorY, 10.5f);  // 3.0 + 0.4 + 0.4 + 5.9 + 0.8
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "Element:", Px(2.0), PxDown(3.0), kNormalHeight, true);
  ExpectText(page, kElement + "   " + kServiceClass, Px(4.0), PxDown(3.0), kNormalHeight);
  ExpectText(page, TextTables.Message[668] + " R-0", Px(2.0), PxDown(9.7), kNormalHeight, true);
  ASSERT_EQ(page.pictures.size(), 1u);
  EXPECT_EQ(page.pictures[0].image, CrossSectionDrawing.SectionImageHandle);
  EXPECT_EQ(page.pictures[0].x, Px(2.0));
  EXPECT_EQ(page.pictures[0].y, PxDown(3.8));
  EXPECT_EQ(page.pictures[0].width, Px(17.0));
  EXPECT_EQ(page.pictures[0].height, PxDown(5.852));
}

TEST_F(ReportOpening, FireDesignPutsTheUnderlinedNoteTwoCentimetresAfterTheElement) {
  ShowInCombo(kFireClassCombo, "R-30");
  ReportState.FireClassIndex = 1;
  SetOn(kNormEnOption, false);
  SetOn(kNormDinOption, true);
  const double noteX = 4.0 + Width(ReportState.Fonts.Normal, kElement) + 2.0;
  DrawReportOpening();
  const platform::RecordedPage& page = Page1();
  ExpectText(page, kElement, Px(4.0), PxDown(3.0), kNormalHeight);
  ExpectText(page, TextTables.Message[1110] + " R-30", Px(noteX), PxDown(3.0), kNormalHeight, true);
  ExpectText(page, TextTables.Message[667] + " R-30", Px(2.0), PxDown(9.7), kNormalHeight, true);
  for (const platform::RecordedText& shown : page.texts)
    EXPECT_EQ(shown.text.find("Nutzungsklasse"), std::string::npos) << shown.text;
}

// The fire note after an element that ends `room` cm and `blanks` blanks of
// the note's face before the place where the note would end at the header
// rule (19.3 cm); a negative room, after that place.
struct FireNoteCase {
  const char* name;
  double room;
  double noteY;  // cm; 3.0 on the element's line
  bool twoCentimetresAfter;  // the note keeps its place 2 cm after the element
  double blanks = 0;
};

void PrintTo(const FireNoteCase& c, std::ostream* out) { *out << c.name; }

class FireNoteRoom : public ReportOpening, public ::testing::WithParamInterface<FireNoteCase> {
 protected:
  static constexpr double kRuleEnd = 19.3;  // cm
  // Widens the element's layer part by narrow letters until the element
  // ends at `end` cm or within a letter after it.
  static void WidenElementTo(double end) {
    ElementSelection.LayerPart = " z";
    while (4.0 + Width(ReportState.Fonts.Normal, ElementText()) < end) ElementSelection.LayerPart += "l";
  }
  static std::string ElementText() {
    return "RippeK5" + ElementSelection.LayerPart + ElementSelection.ProfilePart + ElementSelection.SurfacePart +
           " - 230";
  }
};

TEST_P(FireNoteRoom, TheNoteMovesTheLeastToEndWithinTheRule) {
  const FireNoteCase& c = GetParam();
  ShowInCombo(kFireClassCombo, "R-60");
  ReportState.FireClassIndex = 2;
  const platform::FontHandle heading = ReportState.Fonts.Heading;
  const std::string note = TextTables.Message[1110] + " R-60";
  const double blank = Width(heading, " ");
  WidenElementTo(kRuleEnd - Width(heading, note) - c.room - c.blanks * blank);
  if (c.blanks > 0) {
    // The element widens by whole letters: its room, as widened, still lies
    // between one and two blanks.
    const double room = kRuleEnd - Width(heading, note) - (4.0 + Width(ReportState.Fonts.Normal, ElementText()));
    ASSERT_GT(room, blank);
    ASSERT_LT(room, 2 * blank);
  }
  DrawReportOpening();
  const platform::RecordedPage& page = Page1();
  const platform::RecordedText* element = FindText(page, ElementText());
  const platform::RecordedText* shown = FindText(page, note);
  ASSERT_NE(element, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(element->y, PxDown(3.0));
  EXPECT_EQ(shown->y, PxDown(c.noteY));
  EXPECT_TRUE(shown->underline);
  const int elementEnd = element->x + element->width;
  EXPECT_LE(shown->x + shown->width, Px(kRuleEnd));
  if (c.twoCentimetresAfter) {
    EXPECT_NEAR(shown->x, elementEnd + Px(2.0), 1);
  } else {
    EXPECT_GE(shown->x + shown->width, Px(kRuleEnd) - 1) << "the note ends at the rule";
  }
  if (c.noteY == 3.0) {
    EXPECT_GE(shown->x - elementEnd, Px(Width(heading, "  ")) - 1) << "two blanks at least";
  }
  // The lines below move down with the note: the picture 0.8 cm, the norm
  // line 6.7 cm below it, and nothing of the opening overlaps.
  const double moved = c.noteY - 3.0;  // cm
  ASSERT_EQ(page.pictures.size(), 1u);
  EXPECT_EQ(page.pictures[0].y, PxDown(3.8 + moved));
  ExpectText(page, TextTables.Message[668] + " R-60", Px(2.0), PxDown(9.7 + moved), kNormalHeight, true);
  EXPECT_FLOAT_EQ(ReportState.CursorY, 10.5f + float(moved));
  EXPECT_GE(page.pictures[0].y, shown->y + shown->height);
}

const FireNoteCase kFireNoteCases[] = {
    {"RoomForTwoCentimetres", 2.5, 3.0, true},
    {"RoomForLessThanTwoCentimetres", 1.0, 3.0, false},
    {"RoomForTwoBlanks", 0.35, 3.0, false},
    {"LessRoomThanTwoBlanks", 0.1, 3.4, false},
    // Between one and two blanks: on the line these would be too close.
    {"RoomForOneAndAHalfBlanks", 0, 3.4, false, 1.5},
    {"RoomForNearlyTwoBlanks", 0, 3.4, false, 1.95},
    {"ElementPastThatPlace", -3.0, 3.4, false},
};
INSTANTIATE_TEST_SUITE_P(Elements, FireNoteRoom, ::testing::ValuesIn(kFireNoteCases),
                         [](const ::testing::TestParamInfo<FireNoteCase>& info) { return info.param.name; });

// The heading "Element:" is left out in every language, not drawn under the
// service class that takes its place.
TEST_F(ReportOpening, OwnSectionShowsOnlyTheServiceClassOnTheHeadingLine) {
  SetOn(kOwnSectionCheck, true);
  ReportState.FireClassIndex = 0;
  for (int language = 1; language <= kLanguageCount; ++language) {
    SCOPED_TRACE(language);
    CopyLanguageColumn(language);
    const std::string serviceClass = TextTables.Message[954] + "1";
    if (language > 1) BeginRecordedReport();
    DrawReportOpening();
    const platform::RecordedPage& page = Page1();
    ExpectText(page, serviceClass, Px(2.0), PxDown(3.0), kNormalHeight);
    EXPECT_EQ(FindText(page, TextTables.Message[663]), nullptr) << TextTables.Message[663];
    EXPECT_EQ(FindText(page, kElement), nullptr);
    EXPECT_EQ(FindText(page, kElement + "   " + serviceClass), nullptr);
    // Above the picture, at 3.8 cm, nothing else.
    for (const platform::RecordedText& shown : page.texts) {
      if (shown.y < PxDown(3.8)) {
        EXPECT_EQ(shown.text, serviceClass);
      }
    }
  }
}

TEST_F(ReportOpening, WithoutNormOptionNoNormLineAndTheSystemHeadingStaysUnderlined) {
  SetOn(kNormEnOption, false);
  ReportState.FireClassIndex = 0;
  DrawReportOpening();
  EXPECT_FLOAT_EQ(ReportState.CursorY, 9.7f);
  DrawSystemAndSpanTable();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(FindText(page, TextTables.Message[668] + " R-0"), nullptr);
  ExpectText(page, TextTables.Message[956], Px(2.0), PxDown(9.7), kNormalHeight, true);
}

class SpanTable : public ReportSection {
 protected:
  // Spans 1..n of 5000 mm, the cantilevers of 1000 mm when present, the
  // others at the calculation's 1 mm.
  static void SetBeam(int spans, bool left, bool right) {
    for (int e = 0; e < 7; ++e) StaticSystem.Length[e] = 1.0f;
    for (int e = 1; e <= spans; ++e) StaticSystem.Length[e] = 5000;
    if (left) StaticSystem.Length[0] = 1000;
    if (right) StaticSystem.Length[6] = 1000;
  }
  // Opening and system section on page 1 as the body draws them.
  void DrawFromTheTop() {
    ShowInCombo(kFireClassCombo, "R-0");
    SetOn(kNormEnOption, true);
    DrawReportOpening();
    DrawSystemAndSpanTable();
  }
};

struct RowCase {
  int spans;
  bool left, right;
  std::vector<std::string> labels;
  float cursor;  // after the table's check
  size_t pages;
};

class SpanTableRows : public SpanTable, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SpanTableRows, OneRowPerPresentElementFrom19_9Centimetres) {
  const RowCase& c = GetParam();
  SetBeam(c.spans, c.left, c.right);
  DrawFromTheTop();
  EXPECT_NEAR(ReportState.CursorY, c.cursor, 1e-4);
  const auto& pages = Pages();
  ASSERT_EQ(pages.size(), c.pages);
  const platform::RecordedPage& page = pages[0];
  for (size_t i = 0; i < c.labels.size(); ++i) {
    const std::string& label = c.labels[i];
    const int x = label.size() == 1 ? Px(5.0) : Px(4.5);
    ExpectText(page, label, x, PxDown(19.9 + 0.4 * i), kNormalHeight);
  }
  EXPECT_EQ(TextsAt(page, PxDown(19.9 + 0.4 * c.labels.size())).size(), 0u);
  if (c.pages == 2) {
    EXPECT_NE(FindText(page, "Datei: neu"), nullptr);
  }
}

const RowCase kRowCases[] = {
    {1, false, false, {"1"}, 20.3f, 1},
    {5, false, false, {"1", "2", "3", "4", "5"}, 21.9f, 1},
    {5, true, false, {"Kragarm li.", "1", "2", "3", "4", "5"}, 3.0f, 2},  // 22.3 breaks
    {5, true, true, {"Kragarm li.", "1", "2", "3", "4", "5", "Kragarm re."}, 3.0f, 2},
    {2, false, true, {"1", "2", "Kragarm re."}, 21.1f, 1},
};
INSTANTIATE_TEST_SUITE_P(Beams, SpanTableRows, ::testing::ValuesIn(kRowCases));

TEST_F(SpanTable, ValuesInMetresKilonewtonsAndKilonewtonSquareMetres) {
  SetBeam(2, false, false);
  StaticSystem.Length[0] = 1.5f;  // just present: a row of 0.00 m
  StaticSystem.Length[6] = 1.0f;  // absent
  BeamModel.MomentResistancePos[1] = 41234567.0f;
  BeamModel.MomentResistanceNeg[1] = -39876543.0f;
  BeamModel.ShearResistance[1] = 45678.0f;
  BeamModel.BendingStiffness[1] = 1099511627776.0f;  // 2^40 N·mm²
  ReportState.CursorY = 5.0f;
  DrawSystemAndSpanTable();
  const platform::RecordedPage& page = Page1();
  // Title 5.0, picture 5.4 .. 12.4, +0.4, values heading 12.8, heads 13.6,
  // rows from 14.4.
  ExpectText(page, "Kragarm li.", Px(4.5), PxDown(14.4), kNormalHeight);
  ASSERT_GE(TextsAt(page, PxDown(14.4)).size(), 2u);
  EXPECT_EQ(TextsAt(page, PxDown(14.4))[1], "0.00");
  EXPECT_EQ(TextsAt(page, PxDown(14.8)), (std::vector<std::string>{"1", "5.00", "41.23", "-39.88", "45.68", "1099.51"}));
  EXPECT_EQ(TextsAt(page, PxDown(15.2)).at(0), "2");
  EXPECT_EQ(FindText(page, "Kragarm re."), nullptr);
  ASSERT_EQ(page.pictures.size(), 1u);
  EXPECT_EQ(page.pictures[0].x, Px(2.0));
  EXPECT_EQ(page.pictures[0].y, PxDown(5.4));
  EXPECT_EQ(page.pictures[0].width, Px(17.0));
  EXPECT_EQ(page.pictures[0].height, PxDown(6.902));
  ExpectText(page, TextTables.Message[669], Px(2.0), PxDown(12.8), kNormalHeight, true);
  ASSERT_EQ(page.lines.size(), 1u);
  EXPECT_EQ(page.lines[0].x1, Px(4.4));
  EXPECT_EQ(page.lines[0].x2, Px(4.4) + Px(15.1));  // its start and length each in whole px
  EXPECT_EQ(page.lines[0].y1, PxDown(14.1));
}

// A stiffness too wide for its column at 17.5 cm moves left to end within
// the header rule, clear of the shear resistance before it; one too wide
// even for that room is written shorter, the value rounded. Three
// lengthwise layers of 1 m reach 1.5 x 10⁷ kNm².
struct StiffnessCase {
  const char* name;
  float stiffness;  // N·mm²
  bool moved;       // whole, left of 17.5 cm
};

void PrintTo(const StiffnessCase& c, std::ostream* out) { *out << c.name; }

class SpanTableStiffness : public SpanTable, public ::testing::WithParamInterface<StiffnessCase> {};

TEST_P(SpanTableStiffness, EndsWithinTheRuleClearOfTheShearResistance) {
  const StiffnessCase& c = GetParam();
  SetBeam(1, false, false);
  BeamModel.ShearResistance[1] = 2500000.0f;  // 2500.00 kN
  BeamModel.BendingStiffness[1] = c.stiffness;
  ReportState.CursorY = 5.0f;
  DrawSystemAndSpanTable();
  const platform::RecordedPage& page = Page1();
  const platform::RecordedText* shear = FindText(page, "2500.00");
  ASSERT_NE(shear, nullptr);
  const platform::RecordedText* stiffness = nullptr;
  for (const platform::RecordedText& shown : page.texts)
    if (shown.y == shear->y && shown.x > shear->x) stiffness = &shown;
  ASSERT_NE(stiffness, nullptr);
  EXPECT_LE(stiffness->x + stiffness->width, Px(19.3)) << stiffness->text;
  EXPECT_GT(stiffness->x, shear->x + shear->width) << stiffness->text;
  EXPECT_FALSE(InkMeets(*stiffness, *shear));
  EXPECT_TRUE(ReadsRounded(stiffness->text, c.stiffness / 1e9, 1e-6)) << stiffness->text;
  if (c.moved) {
    EXPECT_EQ(stiffness->text, ShownNumber(c.stiffness / 1e9, 2));
    EXPECT_LT(stiffness->x, Px(17.5));
    EXPECT_GE(stiffness->x + stiffness->width, Px(19.3) - 1) << "moved further than it must";
  }
}

// 1.5468749e16 N·mm² of three layers of one metre: "15468748.84" moves
// left to end at the rule, placed there even where its start plus its
// width comes out a rounding past 19.3 cm.
const StiffnessCase kStiffnessCases[] = {
    {"BeyondAnySection", 1e30f, false},
    {"ThreeLayersOfOneMetre", 1.5468749e16f, true},
};
INSTANTIATE_TEST_SUITE_P(Values, SpanTableStiffness, ::testing::ValuesIn(kStiffnessCases),
                         [](const ::testing::TestParamInfo<StiffnessCase>& info) {
                           return std::string(info.param.name);
                         });

struct HeadCase {
  int fireClassIndex;
  std::vector<std::string> heads;  // drawn on the head line, in order
  std::string index;
};

class SpanTableHeads : public SpanTable, public ::testing::WithParamInterface<HeadCase> {};

TEST_P(SpanTableHeads, HeadsAndIndicesOfTheDesignCase) {
  const HeadCase& c = GetParam();
  SetBeam(1, false, false);
  ReportState.FireClassIndex = c.fireClassIndex;
  ReportState.CursorY = 5.0f;
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  DrawSystemAndSpanTable();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(TextsAt(page, PxDown(13.6)), c.heads);  // the head line at 13.6 cm
  std::vector<std::string> indices = TextsAt(page, PxDown(13.8));
  if (c.index.empty()) {
    EXPECT_TRUE(indices.empty());
    EXPECT_TRUE(TextsAt(page, PxDown(13.5)).empty());
    return;
  }
  ASSERT_EQ(indices.size(), 4u);  // three subscripts and "ef,ser"
  for (const auto& [x, symbol] : {std::pair<double, std::string>{9.5, "+M"}, {12.0, "-M"}, {14.8, "V"}}) {
    const int expectedX = Px(x + 0.05 + Width(normal, symbol));
    bool found = false;
    for (const platform::RecordedText& t : page.texts)
      found |= t.y == PxDown(13.8) && t.x == expectedX && t.text == c.index && t.pixelHeight == kIndexHeight;
    EXPECT_TRUE(found) << symbol;
  }
  ExpectText(page, "ef,ser", Px(17.05 + Width(normal, "EI")), PxDown(13.8), kIndexHeight);
  ExpectText(page, "2", Px(17.05 + Width(normal, "EI       [kNm")), PxDown(13.5), kIndexHeight);
}

const HeadCase kHeadCases[] = {
    {0, {"Feld Nr.", "l [m]", "EI       [kNm  ]", "+M    [kNm]", "-M    [kNm]", "V    [kN]"}, "Rk"},
    {2, {"Feld Nr.", "l [m]", "EI       [kNm  ]", "+M      [kNm]", "-M      [kNm]", "V      [kN]"}, "fi,Rk"},
    {-1, {"Feld Nr.", "l [m]"}, ""},
};
INSTANTIATE_TEST_SUITE_P(DesignCases, SpanTableHeads, ::testing::ValuesIn(kHeadCases));

}  // namespace
