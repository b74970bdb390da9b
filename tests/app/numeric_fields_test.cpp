#include "app/numeric_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "input/snow_fill_inputs.h"
#include "input/static_system_input.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/text.h"
#include "results/result_panel_state.h"
#include "support/main_window_test.h"
#include "support/user_actions.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kFirstSpanDeadLoad = kDeadLoadField + 1;

class NumericFieldsTest : public test_support::MainWindowTest {
 protected:
  static void Pump() { test_support::PumpEvents(RunEventPass); }
  static std::string Text(int field) { return platform::GetText(W, field); }
  static int Caret(int field) { return platform::GetCaretColumn(W, field) - 1; }

  // The user clicks into the field behind its text.
  static void ClickBehindText(int field) {
    test_support::Focus(W, field);
    Pump();
    const int end = platform::TextLength(Text(field));
    platform::SelectEditText(W, field, end, end);
  }
  // Then types key by key; the program takes each key before the next.
  static void TypeKeys(int field, const std::string& keys) {
    for (const char key : keys) {
      test_support::Type(W, field, std::string(1, key));
      Pump();
    }
  }
  static void UserTypes(int field, const std::string& keys) {
    ClickBehindText(field);
    TypeKeys(field, keys);
  }
  // Selects the field's text and types over it.
  static void UserRetypes(int field, const std::string& keys) {
    test_support::Focus(W, field);
    Pump();
    platform::SelectAllText(W, field);
    TypeKeys(field, keys);
  }
  // The length of span `column` and the positions of its two point loads.
  static void UserTypesSpanAndPositions(int column, const std::string& length, const std::string& deadPosition,
                                        const std::string& imposedPosition) {
    UserTypes(kSpanLengthField + column, length);
    UserTypes(kPointDeadPosField + column, deadPosition);
    UserTypes(kPointImposedPosField + column, imposedPosition);
  }
  // Then leaves the field for another one.
  static void UserLeavesFor(int field) {
    test_support::Focus(W, field);
    Pump();
  }
  static void UserPastes(int field, const std::string& text) {
    test_support::Focus(W, field);
    Pump();
    platform::SelectAllText(W, field);
    test_support::Paste(W, field, text);
    Pump();
  }

  static void ChooseSpanCount(const std::string& count) {
    platform::SetText(W, kSpanCountCombo, count);
    ApplySpanCount();
    Pump();
  }

  // The snow computed after DIN 1055-5 from zone, altitude and shape
  // coefficient, as an own section with DIN leaves the snow inputs.
  static void UseComputedDinSnow() {
    platform::SetState(W, kNormDinOption, 1);
    platform::SetState(W, kNormEnOption, 0);
    platform::SetState(W, kSnowCheck, 1);
    ApplySnowInputs();
    platform::SetState(W, kComputeSnowCheck, 1);
    ApplySnowComputeMode();
    Pump();
  }

  // Results on show from an earlier calculation, project saved.
  static void ShowResultsOfASavedProject() {
    CalculationState.AnalysisDone = 1;
    ResultPanelState.Valid = 1;
    ProjectState.Saved = 1;
  }
};

struct TextCase {
  const char* typed;
  bool pasted;
  const char* kept;
};

// The load fields of span 1: line dead load, point dead and point imposed
// load.
TEST_F(NumericFieldsTest, LoadFieldsKeepOnlyLoadsWithinTheirLimits) {
  const TextCase cases[] = {
      {"-1000", false, "-1000"},  {"1000", false, "1000"},
      {"1000.1", true, ""},       // six characters, above the limit
      {"0000001", true, ""},      // seven characters, though within the limit
      {"000001", true, "000001"}, {"1,5", true, "1.5"},
      {"-1000.5", true, ""},
  };
  for (const int field : {kFirstSpanDeadLoad, kPointDeadLoadField + 1, kPointImposedLoadField + 1}) {
    for (const TextCase& c : cases) {
      SCOPED_TRACE(std::to_string(field) + " " + c.typed);
      platform::SetText(W, field, "");
      Pump();
      if (c.pasted) {
        UserPastes(field, c.typed);
      } else {
        UserTypes(field, c.typed);
      }
      EXPECT_EQ(Text(field), c.kept);
    }
  }
}

TEST_F(NumericFieldsTest, TypedCommaBecomesAPointAndASecondPointGoes) {
  const int f = kFirstSpanDeadLoad;
  UserTypes(f, "1");
  TypeKeys(f, ",");
  EXPECT_EQ(Text(f), "1.");
  EXPECT_EQ(Caret(f), 2);
  TypeKeys(f, "5");
  EXPECT_EQ(Text(f), "1.5");
  EXPECT_EQ(Caret(f), 3);
  TypeKeys(f, ".");
  EXPECT_EQ(Text(f), "1.5");
  EXPECT_EQ(Caret(f), 3);
  EXPECT_EQ(platform::FocusedControl(W), f);
}

// A text written by the program is mended once and for all: its own rewrite
// must not set the rules off again.
TEST_F(NumericFieldsTest, WrittenTextWithSeveralSeparatorsIsMendedOnce) {
  platform::SetText(W, kFirstSpanDeadLoad, "1,5,3");
  int passes = 0;
  for (auto events = test_support::TakeAllEvents(); !events.empty() && passes < 100;
       events = test_support::TakeAllEvents()) {
    for (const platform::Event& event : events) {
      RunEventPass(event);
      ++passes;
    }
  }
  EXPECT_LT(passes, 100);
  EXPECT_EQ(Text(kFirstSpanDeadLoad), "1.53");
  EXPECT_EQ(FieldNumber(kFirstSpanDeadLoad), 1.53);
}

TEST_F(NumericFieldsTest, TypedSnowLoadIsNeverNegativeNorLonger) {
  platform::SetState(W, kSnowCheck, 1);
  ApplySnowInputs();
  UserTypes(kSnowLoadField, "12345");
  EXPECT_EQ(Text(kSnowLoadField), "12345");
  UserPastes(kSnowLoadField, "123456");
  EXPECT_EQ(Text(kSnowLoadField), "");

  // The minus goes only when the value turns negative.
  const std::pair<const char*, const char*> keys[] = {{"-", "-"}, {"0", "-0"}, {".", "-0."}, {"5", ""}};
  for (const auto& [key, shown] : keys) {
    TypeKeys(kSnowLoadField, key);
    EXPECT_EQ(Text(kSnowLoadField), shown) << key;
  }
}

// Zone 3, 9999 m, shape coefficient 0.8: 0.8 × (0.31 + 2.91 × (10139 / 760)²)
// = 414.58 kN/m², six characters in the read-only field.
TEST_F(NumericFieldsTest, ComputedSnowLoadOfAHundredOrMoreStays) {
  UseComputedDinSnow();
  platform::SetState(W, kSnowZoneCombo, 4);
  UserRetypes(kAltitudeField, "9999");
  EXPECT_EQ(Text(kSnowLoadField), "414.58");
  EXPECT_TRUE(test_support::TakeAllEvents().empty());
}

TEST_F(NumericFieldsTest, ShapeCoefficientGainsItsLeadingZero) {
  UseComputedDinSnow();
  UserPastes(kShapeCoefficientField, ".8");
  EXPECT_EQ(Text(kShapeCoefficientField), "0.8");
  EXPECT_EQ(Caret(kShapeCoefficientField), 2);
}

TEST_F(NumericFieldsTest, AltitudeSetsTheSnowClass) {
  UseComputedDinSnow();
  struct Case {
    const char* pasted;
    const char* kept;
    int snowClass;
    int textRow;
    float psi0;
    float psi2;
  };
  const Case cases[] = {
      {"1001", "1001", 3, 311, 0.7f, 0.2f},
      {"1000", "1000", 2, 310, 0.5f, 0.0f},
      {"1001", "1001", 3, 311, 0.7f, 0.2f},
      {"10000", "", 2, 310, 0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    UserPastes(kAltitudeField, c.pasted);
    EXPECT_EQ(Text(kAltitudeField), c.kept);
    EXPECT_EQ(LoadInput.SnowDurationClass, c.snowClass);
    EXPECT_EQ(LoadInput.SnowDurationText, TextTables.Message[c.textRow]);
    EXPECT_EQ(LoadInput.SnowPsi0, c.psi0);
    EXPECT_EQ(LoadInput.SnowPsi2, c.psi2);
  }
}

TEST_F(NumericFieldsTest, SpanLengthsAreLimited) {
  const int span1 = kSpanLengthField + 1;
  UserTypes(span1, "18000");
  EXPECT_EQ(Text(span1), "18000");
  UserRetypes(span1, "18001");
  EXPECT_EQ(Text(span1), "");
}

// An emptied cantilever reads 0 mm: its point loads move to its start.
TEST_F(NumericFieldsTest, TooLongCantileverTakesItsPointLoadsToItsStart) {
  platform::SetState(W, kLeftCantileverCheck, 1);
  ApplyLeftCantilever();
  UserTypes(kSpanLengthField, "900");
  UserTypes(kPointDeadPosField, "500");
  UserTypes(kPointImposedPosField, "300");
  UserTypes(kSpanLengthField, "1");
  EXPECT_EQ(Text(kSpanLengthField), "");
  UserLeavesFor(kSpanLengthField + 1);
  EXPECT_EQ(Text(kPointDeadPosField), "0");
  EXPECT_EQ(Text(kPointImposedPosField), "0");
}

TEST_F(NumericFieldsTest, PointLoadStaysWithinItsSpan) {
  const int span1 = kSpanLengthField + 1;
  const int position = kPointImposedPosField + 1;
  UserTypes(span1, "4000");
  UserTypes(position, "5000");
  EXPECT_EQ(Text(position), "0");
  UserRetypes(position, "3000");
  EXPECT_EQ(Text(position), "3000");
  UserRetypes(span1, "2500");
  UserLeavesFor(kSpanLengthField + 2);
  EXPECT_EQ(Text(position), "0");
}

// A span retyped key by key passes through lengths shorter than its loads'
// positions (4500 becomes 4000 by way of 4, 40 and 400): the positions are
// held to the span only when it is complete, as the field is left.
TEST_F(NumericFieldsTest, RetypedSpanKeepsItsPointLoadsUntilItIsLeft) {
  const int span2 = kSpanLengthField + 2;
  const int deadPosition = kPointDeadPosField + 2;
  const int imposedPosition = kPointImposedPosField + 2;
  UserTypesSpanAndPositions(2, "4500", "2250", "4500");

  test_support::Focus(W, span2);
  Pump();
  platform::SelectAllText(W, span2);
  for (const std::string typed : {"4", "40", "400", "4000"}) {
    TypeKeys(span2, typed.substr(typed.size() - 1));
    EXPECT_EQ(Text(span2), typed);
    EXPECT_EQ(Text(deadPosition), "2250") << typed;
    EXPECT_EQ(Text(imposedPosition), "4500") << typed;
  }
  UserLeavesFor(kSpanLengthField + 1);
  EXPECT_EQ(Text(deadPosition), "2250");
  EXPECT_EQ(Text(imposedPosition), "0");  // beyond the finished span of 4000

  UserRetypes(span2, "2000");
  EXPECT_EQ(Text(deadPosition), "2250");
  UserLeavesFor(kSpanLengthField + 1);
  EXPECT_EQ(Text(deadPosition), "0");
}

// A length typed and then left by a click on a load tab is complete, and so
// is one the program wrote: the tab's checks hold the point loads to it.
TEST_F(NumericFieldsTest, LoadTabHoldsPointLoadsToTheirSpans) {
  const int span1 = kSpanLengthField + 1;
  const int deadPosition = kPointDeadPosField + 1;
  const int imposedPosition = kPointImposedPosField + 1;
  UserTypesSpanAndPositions(1, "4500", "3000", "2000");
  UserRetypes(span1, "2500");
  test_support::ChangeTab(W, kInputTabPanel, 3);
  Pump();
  EXPECT_EQ(Text(deadPosition), "0");
  EXPECT_EQ(Text(imposedPosition), "2000");

  test_support::ChangeTab(W, kInputTabPanel, 1);
  Pump();
  platform::SetText(W, span1, "1500");
  Pump();
  EXPECT_EQ(Text(imposedPosition), "2000");
  test_support::ChangeTab(W, kInputTabPanel, 2);
  Pump();
  EXPECT_EQ(Text(imposedPosition), "0");
}

// The fields of a span no longer in use are emptied by the program: the
// project has changed, but the results shown are still those of the spans
// in use.
TEST_F(NumericFieldsTest, EmptyingAClosedSpanKeepsTheResults) {
  ChooseSpanCount("4");
  UserTypes(kDeadLoadField + 4, "2");
  UserTypes(kPointDeadLoadField + 4, "3");
  platform::SetFocus(W, kFirstSpanDeadLoad);
  Pump();
  ShowResultsOfASavedProject();
  ChooseSpanCount("3");
  EXPECT_EQ(Text(kDeadLoadField + 4), "");
  EXPECT_EQ(ProjectState.Saved, 0);
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_EQ(ResultPanelState.Valid, 1);

  // The imposed line loads are not read in category mode.
  ShowResultsOfASavedProject();
  platform::SetText(W, kImposedLoadField + 1, "2");
  Pump();
  EXPECT_EQ(ProjectState.Saved, 0);
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
}

// The focus alone, arriving or leaving, discards the results.
TEST_F(NumericFieldsTest, FocusOnALoadFieldDiscardsTheResults) {
  UserTypes(kFirstSpanDeadLoad, "2");
  ShowResultsOfASavedProject();
  test_support::Focus(W, kFirstSpanDeadLoad + 1);
  const std::vector<platform::Event> events = test_support::TakeAllEvents();
  ASSERT_FALSE(events.empty());
  for (const platform::Event& event : events) {
    EXPECT_NE(event.subtype, 0) << "only focus events";
    RunEventPass(event);
  }
  EXPECT_EQ(Text(kFirstSpanDeadLoad), "2");
  EXPECT_EQ(ProjectState.Saved, 0);
  EXPECT_EQ(CalculationState.AnalysisDone, 0);
  EXPECT_EQ(ResultPanelState.Valid, 0);
}

}  // namespace
