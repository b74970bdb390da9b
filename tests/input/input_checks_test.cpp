#include "input/input_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_tab_fixture.h"
#include "input/static_system_input.h"
#include "platform/controls.h"
#include "support/user_actions.h"

namespace element_test {
namespace {

constexpr int W = kMainWindow;
constexpr int kElementTab = 0;
constexpr int kGeometryTab = 1;
constexpr int kLineLoadTab = 2;

const ElementChoice kRippe150{"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "geschlossen", "150", "R-0"};

class InputChecksTest : public ElementTabFixture {
 protected:
  // The geometry tab as the user leaves it: span count, cantilevers ticked
  // or not, and the lengths typed (an empty text is left untouched).
  void EnterGeometry(int spans, bool left, bool right, const std::array<std::string, 7>& lengths) {
    platform::SetState(W, kSpanCountCombo, ItemOf(kSpanCountCombo, std::to_string(spans)));
    ApplySpanCount();
    platform::SetState(W, kLeftCantileverCheck, left ? 1 : 0);
    ApplyLeftCantilever();
    platform::SetState(W, kRightCantileverCheck, right ? 1 : 0);
    ApplyRightCantilever();
    for (int column = 0; column < kElementCount; ++column) {
      if (!lengths[size_t(column)].empty()) test_support::Type(W, kSpanLengthField + column, lengths[size_t(column)]);
    }
    Pump();
  }

  // The user brings the line-load tab to the front with the element chosen;
  // the load tab runs the length check.
  void CheckLengthsOnLoadTab() {
    platform::SetState(W, kInputTabPanel, kLineLoadTab);
    dialogs_->Clear();
    ValidateSpanLengths();
  }

  void ExpectRefusal(int titleRow, int tab) {
    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    const test_support::ShownBox& box = dialogs_->Last();
    EXPECT_EQ(box.title, TextTables.Message[titleRow]);
    EXPECT_EQ(box.text, TextTables.Message[titleRow + 1]);
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
    EXPECT_EQ(platform::GetState(W, kInputTabPanel), tab);
    EXPECT_FALSE(platform::IsEnabled(W, kCalculateButton));
  }

  static std::string Length(int column) { return platform::GetText(W, kSpanLengthField + column); }
};

struct LengthCase {
  const char* why;
  int spans;
  bool left;
  bool right;
  std::array<std::string, 7> lengths;
  int titleRow;       // the refusal's title row; 0 when the lengths pass
  int emptiedColumn;  // the field emptied as too short; -1 none
};

const LengthCase kLengthCases[] = {
    {"a span of 50 mm", 3, false, false, {"", "4000", "50", "4000"}, 327, 2},
    {"a span of 000", 3, false, false, {"", "4000", "000", "4000"}, 327, 2},
    {"a span of 050", 3, false, false, {"", "4000", "050", "4000"}, 327, 2},
    {"a span of 0100 is 100 mm", 3, false, false, {"", "4000", "0100", "4000"}, 0, -1},
    {"a single span of 99", 1, false, false, {"", "99"}, 323, 1},
    {"five spans, the last missing", 5, false, false, {"", "3000", "3000", "3000", "3000", ""}, 331, -1},
    {"a left cantilever of 99", 3, true, false, {"99", "4000", "4000", "4000"}, 333, 0},
    {"a right cantilever without length", 3, false, true, {"", "4000", "4000", "4000"}, 335, -1},
    {"a total of exactly 18 m", 3, false, false, {"", "6000", "6000", "6000"}, 0, -1},
    {"a total of 18001 mm", 3, false, false, {"", "6000", "6000", "6001"}, 337, -1},
    {"cantilevers count towards the total", 2, true, true, {"1000", "8000", "8000", "", "", "", "1001"}, 337, -1},
};

TEST_F(InputChecksTest, SpanLengthsAreRefusedWithTheMessageOfTheirCase) {
  for (const LengthCase& c : kLengthCases) {
    SCOPED_TRACE(c.why);
    TearDown();
    SetUp();
    EnterGeometry(c.spans, c.left, c.right, c.lengths);
    CheckLengthsOnLoadTab();
    if (c.titleRow == 0) {
      EXPECT_TRUE(dialogs_->Shown().empty());
      EXPECT_TRUE(platform::IsEnabled(W, kCalculateButton));
      EXPECT_EQ(platform::GetState(W, kInputTabPanel), kLineLoadTab);
    } else {
      ExpectRefusal(c.titleRow, kGeometryTab);
    }
    for (int column = 0; column < kElementCount; ++column) {
      EXPECT_EQ(Length(column), column == c.emptiedColumn ? "" : c.lengths[size_t(column)]) << column;
    }
  }
}

TEST_F(InputChecksTest, ShortSystemIsMadeOnlyAfterAWarning) {
  const std::string warning =
      TextTables.Message[988] + "\n" + TextTables.Message[989] + "\n" + TextTables.Message[990];
  EnterGeometry(3, false, false, {"", "1000", "1000", "499"});
  CheckLengthsOnLoadTab();
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, TextTables.Message[987]);
  EXPECT_EQ(dialogs_->Last().text, warning);
  EXPECT_EQ(dialogs_->Last().buttons, platform::Buttons::Ok);
  EXPECT_TRUE(platform::IsEnabled(W, kCalculateButton));
  EXPECT_EQ(platform::GetState(W, kInputTabPanel), kLineLoadTab);
  // The drawing read the lengths the check let through.
  EXPECT_EQ(StaticSystem.Length[3], 499.0f);

  TearDown();
  SetUp();
  EnterGeometry(3, false, false, {"", "1000", "1000", "500"});
  CheckLengthsOnLoadTab();
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_TRUE(platform::IsEnabled(W, kCalculateButton));
}

// Whole millimetres count: 2499.9 mm is 2499 mm, not 2500.
TEST_F(InputChecksTest, DigitsAfterThePointDoNotCount) {
  EnterGeometry(3, false, false, {"", "1000", "1000"});
  platform::SetText(W, kSpanLengthField + 3, "499.9");  // as an opened project may hold it
  Pump();
  CheckLengthsOnLoadTab();
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, TextTables.Message[987]);
  EXPECT_TRUE(platform::IsEnabled(W, kCalculateButton));
}

// Each case leaves the element tab as the user left it and brings a load
// tab to the front.
TEST_F(InputChecksTest, ElementInputIsCompleteOnlyWithAnElementInUse) {
  struct Case {
    const char* why;
    void (*arrange)();
    int complete;
    const char* title;  // nullptr: no message
    const char* text;
  };
  const Case cases[] = {
      {"a loaded catalogue element", [] {}, 1, nullptr, nullptr},
      {"the layer variant still unchosen",
       [] { platform::SetState(W, kLayerVariantCombo, ItemOf(kLayerVariantCombo, TextTables.Label[15])); }, 0,
       "Eingabe nicht vollständig!", "Bitte die Angaben zum Element im Register 'Material' vervollständigen."},
      {"the element chosen but its load failed", [] { CurrentElement.SectionLoaded = 0; }, 0,
       "Eingabe nicht vollständig!", "Bitte die Angaben zum Element im Register 'Material' vervollständigen."},
      {"an own section not yet applied", [] { AppState.SectionMode = 1; }, 0, "Eingabe ist nicht vollständig",
       "Bitte erstellen Sie zuerst Ihren eigenen Querschnitt"},
      {"an own section applied", [] { AppState.SectionMode = 2; }, 1, nullptr, nullptr},
  };
  UserChooseElement(kRippe150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    AppState.SectionMode = 0;
    CurrentElement.SectionLoaded = 1;
    platform::SetState(W, kLayerVariantCombo, ItemOf(kLayerVariantCombo, kRippe150.variant));
    c.arrange();
    platform::SetState(W, kInputTabPanel, kLineLoadTab);
    dialogs_->Clear();
    InputStatus.Complete = 1 - c.complete;
    CheckElementInput();
    EXPECT_EQ(InputStatus.Complete, c.complete);
    if (c.title == nullptr) {
      EXPECT_TRUE(dialogs_->Shown().empty());
      EXPECT_EQ(platform::GetState(W, kInputTabPanel), kLineLoadTab);
    } else {
      ASSERT_EQ(dialogs_->Shown().size(), 1u);
      EXPECT_EQ(dialogs_->Last().title, c.title);
      EXPECT_EQ(dialogs_->Last().text, c.text);
      EXPECT_EQ(dialogs_->Last().buttons, platform::Buttons::Ok);
      EXPECT_EQ(platform::GetState(W, kInputTabPanel), kElementTab);
    }
  }
}

// The own-section box speaks German in every language; the others follow
// the language.
TEST_F(InputChecksTest, CheckMessagesFollowTheLanguageExceptTheOwnSection) {
  UseLanguage(4);
  CheckElementInput();
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "Input incomplete!");
  AppState.SectionMode = 1;
  CheckElementInput();
  EXPECT_EQ(dialogs_->Last().title, "Eingabe ist nicht vollständig");
}

TEST_F(InputChecksTest, ElementSnapshotsAreTakenInCatalogueModeOnly) {
  UserChooseElement(kRippe150);
  ElementSelection = {};
  UpdateCatalogueElementFlag();
  EXPECT_EQ(ElementSelection.ModelText, "SARVO Rippe K5");
  EXPECT_EQ(ElementSelection.SurfaceText, "Sichtbar (12mm)");
  EXPECT_EQ(ElementSelection.ProfileText, "geschlossen");
  ElementSelection = {};
  AppState.SectionMode = 2;
  UpdateCatalogueElementFlag();
  EXPECT_EQ(ElementSelection.ModelText, "");
}

}  // namespace
}  // namespace element_test
