// The three deflection rows of the result panel: the governing deflection,
// the element and its length, the ratio l/w and the pass or fail mark
// without tolerance, counted for the note on large deflections.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "analysis/design_results.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "results/result_panel.h"
#include "results/result_panel_fixture.h"
#include "results/result_panel_state.h"
#include "serviceability/deflection_factors.h"
#include "serviceability/serviceability_results.h"

namespace results_test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

using ResultPanelDeflection = ResultPanelTest;

TEST_F(ResultPanelDeflection, DeflectionTextsInEveryRow) {
  struct Case {
    float w;
    const char* text;
  };
  const Case cases[] = {{9.96f, "10.0 mm"}, {10.0f, "10 mm"}, {998.9f, "999 mm"}, {999.0f, "1.0 m"}, {1260.0f, "1.3 m"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (int check = 1; check <= 3; ++check) SetDeflection(check, c.w, 20000.0f, 0.5f);
    ShowResults();
    for (const DeflectionRowControls& row : kDeflectionRows) EXPECT_EQ(Text(row.valueField), c.text);
    HideResults();
  }
}

TEST_F(ResultPanelDeflection, RowShowsSpanRatioAndMark) {
  // 5 mm on 4.5 m: l/w = 900.
  ShowResults();
  for (const DeflectionRowControls& row : kDeflectionRows) {
    EXPECT_EQ(Text(row.ratioField), "900");
    EXPECT_TRUE(Shown(row.valueField));
    EXPECT_TRUE(Shown(row.spanLabel));
    for (int control : row.ratioLine) EXPECT_TRUE(Shown(control)) << control;
    EXPECT_TRUE(Shown(row.passMark));
    EXPECT_FALSE(Shown(row.failMark));
  }
  EXPECT_EQ(Text(kInstantDeflectionSpanLabel), "im 1.Feld (l = 4.5 m)");
}

TEST_F(ResultPanelDeflection, ExceededChecksFailAndCount) {
  struct Case {
    const char* name;
    std::array<float, 3> utilisations;
    std::array<bool, 3> passed;
    int exceeded;
  };
  const Case cases[] = {
      {"exactly at the limit", {1.0f, 1.0f, 1.0f}, {true, true, true}, 0},
      {"a little above", {1.0f, 1.0001f, 1.0f}, {true, false, true}, 1},
      {"all three", {1.5f, 2.0f, 1.01f}, {false, false, false}, 3},
      {"not a number", {kNaN, 0.5f, 0.5f}, {false, true, true}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int check = 1; check <= 3; ++check)
      SetDeflection(check, 5.0f, 4500.0f, c.utilisations[static_cast<std::size_t>(check - 1)]);
    ShowResults();
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(Shown(kDeflectionRows[k].passMark), c.passed[k]) << "check " << k + 1;
      EXPECT_EQ(Shown(kDeflectionRows[k].failMark), !c.passed[k]) << "check " << k + 1;
    }
    EXPECT_EQ(ResultPanelState.ExceededDeflectionChecks, c.exceeded);
    HideResults();
  }
}

TEST_F(ResultPanelDeflection, RatioBeyondReachShowsTheValueOnly) {
  struct Case {
    const char* name;
    float w, length;
    const char* value;
    bool ratioShown;
  };
  const Case cases[] = {
      {"no deflection", 0.0f, 4500.0f, "0.0 mm", false},
      {"ratio 9999", 1.0f, 9999.0f, "1.0 mm", true},
      {"ratio above 9999", 1.0f, 10000.0f, "1.0 mm", false},
      {"below 0.01 mm", 0.009f, 50.0f, "0.0 mm", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int check = 1; check <= 3; ++check) SetDeflection(check, c.w, c.length, 0.5f);
    ShowResults();
    for (const DeflectionRowControls& row : kDeflectionRows) {
      EXPECT_EQ(Text(row.valueField), c.value);
      EXPECT_TRUE(Shown(row.valueField));
      EXPECT_EQ(Shown(row.spanLabel), c.ratioShown);
      for (int control : row.ratioLine) EXPECT_EQ(Shown(control), c.ratioShown) << control;
      EXPECT_EQ(Shown(row.passMark), c.ratioShown);
      EXPECT_FALSE(Shown(row.failMark));
    }
    if (c.ratioShown) {
      EXPECT_EQ(Text(kFinalDeflectionRatioField), "9999");
    }
    HideResults();
  }
}

TEST_F(ResultPanelDeflection, NoDeflectionIsNeitherMarkedNorCounted) {
  // A utilisation above 1 beside w = 0 cannot come from a check, but the
  // row must still show nothing but its value.
  SetDeflection(2, 0.0f, 4500.0f, 2.0f);
  ShowResults();
  EXPECT_EQ(Text(kCreepDeflectionField), "0.0 mm");
  EXPECT_FALSE(Shown(kDeflectionRows[1].passMark));
  EXPECT_FALSE(Shown(kDeflectionRows[1].failMark));
  EXPECT_FALSE(Shown(kCreepDeflectionSpanLabel));
  EXPECT_EQ(ResultPanelState.ExceededDeflectionChecks, 0);
}

TEST_F(ResultPanelDeflection, SubscriptsFollowTheVerificationFormat) {
  struct Case {
    int din, en;
    std::array<const char*, 6> texts;  // 178, 183, 186, 191, 194, 199
  };
  const Case cases[] = {
      {0, 1, {"inst", "inst", "fin", "fin", "net,fin", "net,fin"}},
      {1, 0, {"Q,inst", "Q,inst", "fin-G,inst", "fin-G,i.", "fin", "fin"}},
  };
  const int subscripts[] = {178, 183, 186, 191, 194, 199};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.din ? "DIN" : "EC");
    platform::SetState(W, kNormDinOption, c.din);
    platform::SetState(W, kNormEnOption, c.en);
    ShowResults();
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Text(subscripts[i]), c.texts[i]) << subscripts[i];
    HideResults();
  }
}

TEST_F(ResultPanelDeflection, SpanTextsInTheLanguageOfTheCalculation) {
  struct Case {
    int language;
    const char* text;
  };
  const Case cases[] = {{4, "in 1st span (l = 4.5 m)"}, {2, "en 1ère travée (l = 4.5 m)"}, {1, "im 1.Feld (l = 4.5 m)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    UseLanguage(c.language);
    for (int check = 1; check <= 3; ++check) SetDeflection(check, 5.0f, 4500.0f, 0.33f);
    ShowResults();
    for (const DeflectionRowControls& row : kDeflectionRows) EXPECT_EQ(Text(row.spanLabel), c.text);
    HideResults();
  }
}

// The phrase that names the governing element, with a length of two digits
// before the point, fits the row's label whole in every language.
TEST_F(ResultPanelDeflection, EveryElementPhraseFitsItsLabelInEveryLanguage) {
  for (int language = 1; language <= kLanguageCount; ++language) {
    UseLanguage(language);
    for (int e = 0; e <= 6; ++e) {
      for (int c = 1; c <= 3; ++c) {
        SetDeflection(c, 5.0f, 12500.0f, 0.33f);
        ServiceabilityResults.GoverningElementText[static_cast<std::size_t>(c)] =
            TextTables.Message[static_cast<std::size_t>(DeflectionElementPhraseRow(c, e))];
      }
      ShowResults();
      for (const DeflectionRowControls& row : kDeflectionRows) {
        const platform::CaptionRoom room = platform::CaptionRoomOf(W, row.spanLabel);
        EXPECT_TRUE(room.neededWidth <= room.width && room.neededHeight <= room.height)
            << "language " << language << ": \"" << platform::GetText(W, row.spanLabel) << "\" needs "
            << room.neededWidth << " x " << room.neededHeight << " of " << room.width << " x " << room.height;
      }
      HideResults();
    }
  }
}

}  // namespace
}  // namespace results_test
