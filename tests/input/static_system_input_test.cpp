#include "input/static_system_input.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "support/main_window_test.h"

namespace {

constexpr int W = kMainWindow;
constexpr std::array<int, 6> kColumnFields = {kSpanLengthField,   kDeadLoadField,         kPointDeadLoadField,
                                              kPointDeadPosField, kPointImposedLoadField, kPointImposedPosField};

class StaticSystemInputTest : public test_support::MainWindowTest {
 protected:
  static void ChooseSpanCount(const std::string& text) {
    platform::SetText(W, kSpanCountCombo, text);
    ApplySpanCount();
  }
  // A text in every field of the column, telling field and column apart.
  static void FillColumn(int column) {
    for (int base : kColumnFields) platform::SetText(W, base + column, std::to_string(100 * base + column));
  }
  static void ExpectColumn(int column, bool open, bool keptTexts) {
    for (int base : kColumnFields) {
      EXPECT_EQ(platform::IsEnabled(W, base + column), open) << "field " << base << " column " << column;
      const std::string text = keptTexts ? std::to_string(100 * base + column) : "";
      EXPECT_EQ(platform::GetText(W, base + column), text) << "field " << base << " column " << column;
    }
  }
};

struct SpanCountCase {
  const char* text;
  float spanCount;
  std::array<float, 4> innerSupport;  // [1..4]
  std::array<float, 5> spanCountIs;   // [1..5]
};

TEST_F(StaticSystemInputTest, SpanCountGivesItsFlagsAndOpensItsSpans) {
  const std::vector<SpanCountCase> cases = {
      {"1", 1.0f, {0, 0, 0, 0}, {1, 0, 0, 0, 0}},
      {"2", 2.0f, {1, 0, 0, 0}, {0, 1, 0, 0, 0}},
      {"3", 3.0f, {1, 1, 0, 0}, {0, 0, 1, 0, 0}},
      {"4", 4.0f, {1, 1, 1, 0}, {0, 0, 0, 1, 0}},
      {"5", 5.0f, {1, 1, 1, 1}, {0, 0, 0, 0, 1}},
  };
  for (const SpanCountCase& c : cases) {
    SCOPED_TRACE(c.text);
    // Values no span count gives: each flag must be written.
    StaticSystem.InnerSupport.fill(7.0f);
    StaticSystem.SpanCountIs.fill(7.0f);
    ChooseSpanCount(c.text);
    EXPECT_FLOAT_EQ(StaticSystem.SpanCount, c.spanCount);
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(StaticSystem.InnerSupport[k], c.innerSupport[k - 1]) << k;
    for (int j = 1; j <= 5; ++j) EXPECT_FLOAT_EQ(StaticSystem.SpanCountIs[j], c.spanCountIs[j - 1]) << j;
    for (int span = 1; span <= 5; ++span)
      EXPECT_EQ(platform::IsEnabled(W, kSpanLengthField + span), span <= int(c.spanCount)) << span;
    // The cantilever columns stay closed.
    EXPECT_FALSE(platform::IsEnabled(W, kSpanLengthField + kLeftCantilever));
    EXPECT_FALSE(platform::IsEnabled(W, kDeadLoadField + kRightCantilever));
  }
}

TEST_F(StaticSystemInputTest, FewerSpansEmptyTheClosedColumnsAndKeepTheOthers) {
  ChooseSpanCount("5");
  for (int span = 1; span <= 5; ++span) FillColumn(span);
  ChooseSpanCount("2");
  for (int span = 1; span <= 2; ++span) ExpectColumn(span, true, true);
  for (int span = 3; span <= 5; ++span) ExpectColumn(span, false, false);

  // Opened again, the columns come back empty.
  ChooseSpanCount("5");
  for (int span = 3; span <= 5; ++span) ExpectColumn(span, true, false);
}

TEST_F(StaticSystemInputTest, NoSpanCountChosenChangesNothing) {
  ChooseSpanCount("4");
  FillColumn(4);
  platform::SetState(W, kSpanCountCombo, -1);
  ApplySpanCount();
  EXPECT_FLOAT_EQ(StaticSystem.SpanCount, 4.0f);
  EXPECT_FLOAT_EQ(StaticSystem.SpanCountIs[4], 1.0f);
  ExpectColumn(4, true, true);
}

TEST_F(StaticSystemInputTest, CantileverSwitchedOffEmptiesItsColumn) {
  struct Side {
    int check;
    int column;
    void (*apply)();
  };
  for (const Side& side : {Side{kLeftCantileverCheck, kLeftCantilever, ApplyLeftCantilever},
                           Side{kRightCantileverCheck, kRightCantilever, ApplyRightCantilever}}) {
    SCOPED_TRACE(side.column);
    platform::SetState(W, side.check, 1);
    side.apply();
    ExpectColumn(side.column, true, false);
    FillColumn(side.column);
    side.apply();
    ExpectColumn(side.column, true, true);
    platform::SetState(W, side.check, 0);
    side.apply();
    ExpectColumn(side.column, false, false);
  }
  // Neither touches the spans.
  EXPECT_TRUE(platform::IsEnabled(W, kSpanLengthField + 1));
}

TEST_F(StaticSystemInputTest, ImposedLoadFieldsAreLeftAlone) {
  // Texts and states the three procedures would change if they touched the
  // imposed line loads: open fields beyond the span count, closed ones in it.
  for (int column = 0; column <= 6; ++column) {
    platform::SetText(W, kImposedLoadField + column, std::to_string(column) + ".5");
    platform::Enable(W, kImposedLoadField + column, column % 2 == 0);
  }
  ChooseSpanCount("5");
  ChooseSpanCount("1");
  platform::SetState(W, kLeftCantileverCheck, 0);
  ApplyLeftCantilever();
  platform::SetState(W, kRightCantileverCheck, 1);
  ApplyRightCantilever();
  for (int column = 0; column <= 6; ++column) {
    EXPECT_EQ(platform::GetText(W, kImposedLoadField + column), std::to_string(column) + ".5") << column;
    EXPECT_EQ(platform::IsEnabled(W, kImposedLoadField + column), column % 2 == 0) << column;
  }
}

}  // namespace
