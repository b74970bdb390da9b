// The area loads per element with the partition and altitude notes, drawn
// from 5.0 cm on the recording printer.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "catalogue/current_element.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "report/formula_line.h"
#include "report/report_field_loads.h"
#include "report_section_fixture.h"

namespace {

using namespace report_test;

class FieldLoads : public ReportSection {
 protected:
  void SetUp() override {
    ReportSection::SetUp();
    SetUpLoadSection("mittel");
    SetOn(kPartitionLightOption, false);
    SetOn(kPartitionHeavyOption, false);
    SetOn(kSnowCheck, false);
  }
};

TEST_F(FieldLoads, WithoutAreaLoadsNothingIsDrawnAndTheCursorStays) {
  LoadInput.PointDead[1] = 2000;  // not an area load
  DrawFieldLoads();
  EXPECT_EQ(ReportState.CursorY, 5.0f);
  for (const platform::RecordedText& shown : Page1().texts) ADD_FAILURE() << shown.text;
}

TEST_F(FieldLoads, TwoSpansGiveTwoLinesAndZerosStayBlank) {
  LoadInput.DeadLoad[1] = 0.625f;  // 1.00 kN/m²
  LoadInput.DeadLoad[6] = 5.0f;    // on an absent cantilever: no line
  DrawFieldLoads();
  EXPECT_NEAR(ReportState.CursorY, 5.8 + 0.8 + 0.8, 1e-4);
  const platform::RecordedPage& page = Page1();
  ExpectText(page, "Feld Nr.", Px(4.5), PxDown(5.0), kNormalHeight);
  EXPECT_EQ(TextsAt(page, PxDown(5.8)), (std::vector<std::string>{"1", "1.00"}));
  EXPECT_EQ(TextsAt(page, PxDown(6.2)), (std::vector<std::string>{"2"}));
  EXPECT_TRUE(TextsAt(page, PxDown(6.6)).empty());
  EXPECT_EQ(FindText(page, "Kragarm re."), nullptr);
  EXPECT_EQ(FindText(page, "8.00"), nullptr);
  ASSERT_EQ(page.lines.size(), 1u);
  EXPECT_EQ(page.lines[0].x1, Px(4.4));
  EXPECT_EQ(page.lines[0].x2, Px(4.4) + Px(15.1));  // its start and length each in whole px
  EXPECT_EQ(page.lines[0].y1, PxDown(5.5));
}

TEST_F(FieldLoads, HeadsCarryTheirIndexAndExponent) {
  LoadInput.SnowLoad = 0.5f;
  const platform::FontHandle normal = ReportState.Fonts.Normal;
  DrawFieldLoads();
  const platform::RecordedPage& page = Page1();
  for (const auto& [x, letter] : {std::pair<double, std::string>{7.0, "g"}, {9.5, "q"}, {14.5, "s"}}) {
    ExpectText(page, letter + "  [kN/m  ]", Px(x), PxDown(5.0), kNormalHeight);
    bool index = false, exponent = false;
    for (const platform::RecordedText& shown : page.texts) {
      index |= shown.text == "k" && shown.y == PxDown(5.2) && shown.x == Px(x + 0.05 + Width(normal, letter));
      exponent |= shown.text == "2" && shown.y == PxDown(4.9) && shown.x == Px(x + 0.05 + Width(normal, letter + "  [kN/m"));
    }
    EXPECT_TRUE(index) << letter;
    EXPECT_TRUE(exponent) << letter;
  }
  std::vector<int> durationHeads;  // the imposed load's and the snow's
  for (const platform::RecordedText& shown : page.texts)
    if (shown.text == "KLED" && shown.y == PxDown(5.0)) durationHeads.push_back(shown.x);
  EXPECT_EQ(durationHeads, (std::vector<int>{Px(12.4), Px(17.2)}));
}

TEST_F(FieldLoads, UseCategoryWithLightPartitionsOnEverySpanAndTheNote) {
  StaticSystem.Length[0] = 1200;   // a cantilever without typed load
  LoadInput.CategoryLoad = 1.25f;  // 2.0 kN/m² on 62.5 cm
  LoadInput.PartitionLoad = 0.5f;  // 0.8 kN/m²
  SetOn(kPartitionLightOption, true);
  DrawFieldLoads();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(TextsAt(page, PxDown(5.8)), (std::vector<std::string>{"Kragarm li."}));
  EXPECT_EQ(TextsAt(page, PxDown(6.2)), (std::vector<std::string>{"1", "2.80", "mittel"}));
  EXPECT_EQ(TextsAt(page, PxDown(6.6)), (std::vector<std::string>{"2", "2.80", "mittel"}));
  const std::string note = TextTables.Message[701] + "0.80" + TextTables.Message[702];
  ExpectText(page, note, Px(4.5), PxDown(7.4), kSmallHeight);
  EXPECT_EQ(ReportState.ImposedDurationWord, "mittel");
  EXPECT_NEAR(ReportState.CursorY, 7.4 + 0.8, 1e-4);
}

TEST_F(FieldLoads, PartitionSurchargeAloneHasNoDurationWord) {
  LoadInput.PartitionLoad = 0.75f;  // 1.2 kN/m²
  SetOn(kPartitionHeavyOption, true);
  ReportState.ImposedDurationWord = "lang";
  DrawFieldLoads();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(TextsAt(page, PxDown(5.8)), (std::vector<std::string>{"1", "1.20", ""}));
  EXPECT_EQ(ReportState.ImposedDurationWord, "");
  ExpectText(page, TextTables.Message[704] + "1.20" + TextTables.Message[705], Px(4.5), PxDown(7.0), kSmallHeight);
}

// A partition note: its option and the rows before and after the surcharge.
struct PartitionNoteCase {
  const char* name;
  int option;
  int before, after;
};

class PartitionExponent : public FieldLoads,
                          public ::testing::WithParamInterface<std::tuple<int, PartitionNoteCase>> {};

TEST_P(PartitionExponent, StandsRightAfterKNPerMetreInEveryLanguage) {
  const auto& [language, note] = GetParam();
  TextTables.Language = language;
  CopyLanguageColumn(language);
  LoadInput.PartitionLoad = 0.5f;  // 0.80 kN/m²
  SetOn(note.option, true);
  const std::string before = TextTables.Message[note.before] + "0.80";
  ASSERT_EQ(TextTables.Message[note.after].rfind(" kN/m  ", 0), 0u) << "the unit and the blanks for its exponent";
  DrawFieldLoads();
  ExpectText(Page1(), before + TextTables.Message[note.after], Px(4.5), PxDown(7.0), kSmallHeight);
  ExpectText(Page1(), "2", Px(4.5 + Width(ReportState.Fonts.Small, before + " kN/m") + kIndexGap), PxDown(7.0 - 0.1),
             kIndexHeight);
}
INSTANTIATE_TEST_SUITE_P(
    LanguagesAndNotes, PartitionExponent,
    ::testing::Combine(::testing::Values(1, 2, 3, 4),
                       ::testing::Values(PartitionNoteCase{"Light", kPartitionLightOption, 701, 702},
                                         PartitionNoteCase{"Heavy", kPartitionHeavyOption, 704, 705})),
    [](const auto& info) {
      return std::string(std::get<1>(info.param).name) + "InLanguage" + std::to_string(std::get<0>(info.param));
    });

// The exponent is placed on the note as drawn: a reworded note moves it.
TEST_F(FieldLoads, PartitionExponentFollowsTheNoteAsWorded) {
  TextTables.Message[701] = "NOTE: partitions ";
  LoadInput.PartitionLoad = 0.5f;
  SetOn(kPartitionLightOption, true);
  DrawFieldLoads();
  ExpectText(Page1(), "NOTE: partitions 0.80" + TextTables.Message[702], Px(4.5), PxDown(7.0), kSmallHeight);
  ExpectText(Page1(), "2", Px(4.5 + Width(ReportState.Fonts.Small, "NOTE: partitions 0.80 kN/m") + kIndexGap),
             PxDown(7.0 - 0.1), kIndexHeight);
}

TEST_F(FieldLoads, SnowValueAndWordOnEveryLineInTheCurrentLanguage) {
  TextTables.Language = 2;
  CopyLanguageColumn(2);
  LoadInput.SnowLoad = 0.5f;  // 0.80 kN/m²
  LoadInput.SnowDurationClass = 3;
  LoadInput.SnowDurationText = "mittel";  // as entered in German
  DrawFieldLoads();
  const platform::RecordedPage& page = Page1();
  EXPECT_EQ(TextsAt(page, PxDown(5.8)), (std::vector<std::string>{"1", "0.80", "moyen terme"}));
  EXPECT_EQ(TextsAt(page, PxDown(6.2)), (std::vector<std::string>{"2", "0.80", "moyen terme"}));
  EXPECT_EQ(LoadInput.SnowDurationText, "mittel") << "the report wrote into the input";
  const platform::RecordedText* word = FindText(page, "moyen terme");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->x, Px(17.3));
}

struct AltitudeCase {
  std::string typed;
  int row;
  std::string ending;
};

class AltitudeNote : public FieldLoads, public ::testing::WithParamInterface<AltitudeCase> {};

TEST_P(AltitudeNote, RepeatsTheTypedTextWithTheSideOfTheLimit) {
  const AltitudeCase& c = GetParam();
  SetOn(kSnowCheck, true);
  SetOn(kNormEnOption, false);
  SetOn(kNormDinOption, true);  // the altitude decides the snow's class
  LoadInput.SnowLoad = 0.5f;
  platform::SetText(kMainWindow, kAltitudeField, c.typed);
  DrawFieldLoads();
  ExpectText(Page1(), TextTables.Message[c.row] + c.typed + c.ending, Px(4.5), PxDown(7.0), kSmallHeight);
  EXPECT_NEAR(ReportState.CursorY, 7.0 + 0.8, 1e-4);
}

const AltitudeCase kAltitudeCases[] = {
    {"1000", 707, " m  (=< 1000 m)"},
    {"1001", 708, " m  (> 1000 m)"},
    {" +1200m", 708, " m  (> 1000 m)"},
    {"980 (Tal)", 707, " m  (=< 1000 m)"},
    {"", 707, " m  (=< 1000 m)"},
    {"-1500", 707, " m  (=< 1000 m)"},
    {"99999999999999999999999", 708, " m  (> 1000 m)"},  // beyond any integer: still above
};
INSTANTIATE_TEST_SUITE_P(Altitudes, AltitudeNote, ::testing::ValuesIn(kAltitudeCases));

// Under EN the snow's class is chosen in a list and the altitude field is
// hidden: whatever it holds, no note, and the cursor ends a line above
// where the note leaves it (7.8 cm).
TEST_F(FieldLoads, NoAltitudeNoteUnderEn) {
  SetOn(kSnowCheck, true);
  SetOn(kNormDinOption, false);
  SetOn(kNormEnOption, true);
  LoadInput.SnowLoad = 0.5f;
  platform::SetText(kMainWindow, kAltitudeField, "1200");
  DrawFieldLoads();
  EXPECT_NEAR(ReportState.CursorY, 7.8 - ReportState.LineStep, 1e-4);
  for (const platform::RecordedText& shown : Page1().texts) {
    EXPECT_EQ(shown.text.find(TextTables.Message[707]), std::string::npos) << shown.text;
    EXPECT_EQ(shown.text.find(TextTables.Message[708]), std::string::npos) << shown.text;
  }
}

}  // namespace
