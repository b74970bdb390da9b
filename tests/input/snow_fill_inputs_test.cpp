#include "input/snow_fill_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "section/model/cross_section_model.h"
#include "support/main_window_test.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kNoItem = -1;

class SnowFillInputsTest : public test_support::MainWindowTest {
 protected:
  static void UseNorm(bool din) {
    platform::SetState(W, kNormDinOption, din ? 1 : 0);
    platform::SetState(W, kNormEnOption, din ? 0 : 1);
  }
  // Snow switched on or off as the shell does it: the three items back to
  // their first entries, then the inputs of the norm.
  static void SwitchSnow(bool on) {
    platform::SetState(W, kSnowCheck, on ? 1 : 0);
    LoadInput.SnowZoneItem = 0;
    LoadInput.SnowDurationItem = 0;
    LoadInput.SnowPsiItem = 0;
    ApplySnowInputs();
  }
  static void ExpectSnowClass(int durationClass, float psi0, float psi2, const std::string& text) {
    EXPECT_EQ(LoadInput.SnowDurationClass, durationClass);
    EXPECT_FLOAT_EQ(LoadInput.SnowPsi0, psi0);
    EXPECT_FLOAT_EQ(LoadInput.SnowPsi2, psi2);
    EXPECT_EQ(LoadInput.SnowDurationText, text);
  }
};

struct SnowLoadCase {
  const char* altitude;
  int zoneItem;  // 0 "1", 1 "1a", 2 "2", 3 "2a", 4 "3"
  const char* shapeCoefficient;
  const char* snowLoad;  // s = mu · sk, worked by hand
};

TEST_F(SnowFillInputsTest, DinSnowLoadFollowsZoneAltitudeAndShape) {
  const std::vector<SnowLoadCase> cases = {
      // At sea level every zone is held at its minimum: 0.8 × 0.65, 0.8125,
      // 0.85, 1.0625, 1.10.
      {"0", 0, "0.80", "0.52"},
      {"0", 1, "0.80", "0.65"},
      {"0", 2, "0.80", "0.68"},
      {"0", 3, "0.80", "0.85"},
      {"0", 4, "0.80", "0.88"},
      // t = (1140/760)² = 2.25, sk = 0.25 + 1.91 × 2.25 = 4.5475.
      {"1000", 2, "0.80", "3.64"},
      // t = (640/760)² = 0.70914, sk = 0.31 + 2.91 t = 2.37360.
      {"500", 4, "0.80", "1.90"},
      // t = (940/760)² = 1.52978, sk = 0.19 + 0.91 t = 1.58210; s = 1.26568.
      {"800", 0, "0.80", "1.27"},
      // t = (440/760)² = 0.33518, sk = 1.25 × (0.25 + 1.91 t) = 1.11274.
      {"300", 3, "1.00", "1.11"},
  };
  UseNorm(true);
  SwitchSnow(true);
  for (const SnowLoadCase& c : cases) {
    SCOPED_TRACE(std::string(c.altitude) + " m, zone item " + std::to_string(c.zoneItem));
    platform::SetText(W, kAltitudeField, c.altitude);
    platform::SetState(W, kSnowZoneCombo, c.zoneItem);
    platform::SetText(W, kShapeCoefficientField, c.shapeCoefficient);
    ComputeSnowLoad();
    EXPECT_EQ(platform::GetText(W, kSnowLoadField), c.snowLoad);
  }
}

TEST_F(SnowFillInputsTest, SnowLoadIsComputedOnlyUnderDinWithComputeAndZone) {
  UseNorm(true);
  SwitchSnow(true);
  platform::SetText(W, kSnowLoadField, "typed");

  platform::SetState(W, kSnowZoneCombo, kNoItem);
  ComputeSnowLoad();
  EXPECT_EQ(platform::GetText(W, kSnowLoadField), "typed");

  platform::SetState(W, kSnowZoneCombo, 0);
  platform::SetState(W, kComputeSnowCheck, 0);
  ComputeSnowLoad();
  EXPECT_EQ(platform::GetText(W, kSnowLoadField), "typed");

  platform::SetState(W, kComputeSnowCheck, 1);
  UseNorm(false);
  ComputeSnowLoad();
  EXPECT_EQ(platform::GetText(W, kSnowLoadField), "typed");
}

TEST_F(SnowFillInputsTest, DinSnowOnStartsTheComputation) {
  UseNorm(true);
  LoadInput.SnowZoneItem = 3;  // as a project restores it
  platform::SetState(W, kSnowCheck, 1);
  ApplySnowInputs();
  EXPECT_EQ(platform::GetText(W, kAltitudeField), "0");
  EXPECT_TRUE(platform::IsEnabled(W, kAltitudeField));
  EXPECT_EQ(platform::GetState(W, kComputeSnowCheck), 1);
  EXPECT_TRUE(platform::IsEnabled(W, kComputeSnowCheck));
  EXPECT_EQ(platform::GetState(W, kSnowZoneCombo), 3);
  EXPECT_TRUE(platform::IsEnabled(W, kSnowZoneCombo));
  EXPECT_EQ(platform::GetText(W, kShapeCoefficientField), "0.80");
  EXPECT_FALSE(platform::IsEnabled(W, kSnowLoadField));
  EXPECT_TRUE(platform::IsEnabled(W, kSnowLoadCaption));

  // A typed altitude stays; a restored project keeps its coefficient.
  platform::SetText(W, kAltitudeField, "640");
  platform::SetText(W, kShapeCoefficientField, "0.65");
  ProjectState.LoadPhase = 1;
  ApplySnowInputs();
  EXPECT_EQ(platform::GetText(W, kAltitudeField), "640");
  EXPECT_EQ(platform::GetText(W, kShapeCoefficientField), "0.65");
}

TEST_F(SnowFillInputsTest, SnowOffEmptiesTheInputsOfTheNorm) {
  UseNorm(true);
  SwitchSnow(true);
  platform::SetText(W, kAltitudeField, "700");
  platform::SetState(W, kSnowZoneCombo, 2);
  ComputeSnowLoad();
  ASSERT_NE(platform::GetText(W, kSnowLoadField), "");
  SwitchSnow(false);
  for (int field : {kSnowLoadField, kAltitudeField, kShapeCoefficientField}) {
    EXPECT_EQ(platform::GetText(W, field), "") << field;
    EXPECT_FALSE(platform::IsEnabled(W, field)) << field;
  }
  EXPECT_EQ(platform::GetState(W, kSnowZoneCombo), kNoItem);
  EXPECT_EQ(platform::GetState(W, kComputeSnowCheck), 0);
  for (int c : {kSnowZoneCombo, kComputeSnowCheck, kSnowLoadCaption, kAltitudeCaption, kShapeCoefficientCaption})
    EXPECT_FALSE(platform::IsEnabled(W, c)) << c;

  UseNorm(false);
  SwitchSnow(true);
  EXPECT_TRUE(platform::IsEnabled(W, kSnowLoadField));
  platform::SetText(W, kSnowLoadField, "1.25");
  SwitchSnow(false);
  EXPECT_EQ(platform::GetText(W, kSnowLoadField), "");
  for (int c : {kSnowLoadField, kSnowDurationClassCombo, kSnowPsiCombo, kSnowDurationCaption, kSnowPsiCaption})
    EXPECT_FALSE(platform::IsEnabled(W, c)) << c;
  EXPECT_EQ(platform::GetState(W, kSnowDurationClassCombo), kNoItem);
  EXPECT_EQ(platform::GetState(W, kSnowPsiCombo), kNoItem);
}

TEST_F(SnowFillInputsTest, ComputeModeSwitchesBetweenTypedAndComputedLoad) {
  UseNorm(true);
  SwitchSnow(true);
  platform::SetText(W, kAltitudeField, "250");
  platform::SetState(W, kComputeSnowCheck, 0);
  ApplySnowComputeMode();
  EXPECT_TRUE(platform::IsEnabled(W, kSnowLoadField));
  EXPECT_FALSE(platform::IsEnabled(W, kSnowZoneCombo));
  EXPECT_EQ(platform::GetState(W, kSnowZoneCombo), kNoItem);
  EXPECT_FALSE(platform::IsEnabled(W, kShapeCoefficientField));
  EXPECT_EQ(platform::GetText(W, kShapeCoefficientField), "");
  // The altitude still decides the snow's duration class.
  EXPECT_TRUE(platform::IsEnabled(W, kAltitudeField));
  EXPECT_EQ(platform::GetText(W, kAltitudeField), "250");

  LoadInput.SnowZoneItem = 0;
  platform::SetState(W, kComputeSnowCheck, 1);
  ApplySnowComputeMode();
  EXPECT_FALSE(platform::IsEnabled(W, kSnowLoadField));
  EXPECT_TRUE(platform::IsEnabled(W, kSnowZoneCombo));
  EXPECT_EQ(platform::GetState(W, kSnowZoneCombo), 0);
  EXPECT_TRUE(platform::IsEnabled(W, kShapeCoefficientField));
  EXPECT_EQ(platform::GetText(W, kShapeCoefficientField), "0.80");
}

struct AltitudeCase {
  const char* altitude;
  int durationClass;
  float psi0;
  float psi2;
  bool medium;
};

TEST_F(SnowFillInputsTest, AltitudeAbove1000mMakesSnowMediumTerm) {
  const std::vector<AltitudeCase> cases = {
      {"1000", 2, 0.5f, 0.0f, false},
      {"1001", 3, 0.7f, 0.2f, true},
      {"", 2, 0.5f, 0.0f, false},
      {"1500", 3, 0.7f, 0.2f, true},
  };
  for (const auto& [shortRow, mediumRow] : {std::pair{310, 311}, std::pair{462, 463}}) {
    for (const AltitudeCase& c : cases) {
      SCOPED_TRACE(std::string("altitude '") + c.altitude + "', rows " + std::to_string(shortRow));
      // The opposite class beforehand, so each value must be written.
      LoadInput.SnowDurationClass = c.medium ? 2 : 3;
      LoadInput.SnowPsi0 = c.medium ? 0.5f : 0.7f;
      LoadInput.SnowPsi2 = c.medium ? 0.0f : 0.2f;
      LoadInput.SnowDurationText = "";
      platform::SetText(W, kAltitudeField, c.altitude);
      ApplySnowClassByAltitude(shortRow, mediumRow);
      ExpectSnowClass(c.durationClass, c.psi0, c.psi2, TextTables.Message[c.medium ? mediumRow : shortRow]);
    }
  }
}

TEST_F(SnowFillInputsTest, EnClassAndPsiAreChosenEachOnItsOwn) {
  ApplySnowDurationItem(1);  // "mittel"
  ApplySnowPsiItem(0);       // "0,5 / 0,0"
  ExpectSnowClass(3, 0.5f, 0.0f, TextTables.Message[11]);
  ApplySnowPsiItem(1);
  ExpectSnowClass(3, 0.7f, 0.2f, TextTables.Message[11]);
  ApplySnowDurationItem(0);
  ExpectSnowClass(2, 0.7f, 0.2f, TextTables.Message[10]);
  // No item chosen changes nothing.
  ApplySnowDurationItem(kNoItem);
  ApplySnowPsiItem(kNoItem);
  ExpectSnowClass(2, 0.7f, 0.2f, TextTables.Message[10]);
}

// The combos show their first items again after snow is switched off and on;
// the class and factors must be those of the items shown, not the earlier
// choice.
TEST_F(SnowFillInputsTest, EnSnowOnAgainTakesTheClassOfTheItemsShown) {
  UseNorm(false);
  SwitchSnow(true);
  platform::SetState(W, kSnowDurationClassCombo, 1);
  ApplySnowDurationItem(1);
  platform::SetState(W, kSnowPsiCombo, 1);
  ApplySnowPsiItem(1);
  ExpectSnowClass(3, 0.7f, 0.2f, TextTables.Message[11]);

  SwitchSnow(false);
  SwitchSnow(true);
  EXPECT_EQ(platform::GetState(W, kSnowDurationClassCombo), 0);
  EXPECT_EQ(platform::GetState(W, kSnowPsiCombo), 0);
  ExpectSnowClass(2, 0.5f, 0.0f, TextTables.Message[10]);

  // Items restored from a project give their own class and factors.
  LoadInput.SnowDurationItem = 1;
  LoadInput.SnowPsiItem = 0;
  ApplySnowInputs();
  EXPECT_EQ(platform::GetState(W, kSnowDurationClassCombo), 1);
  ExpectSnowClass(3, 0.5f, 0.0f, TextTables.Message[11]);
}

class FillDensityTest : public SnowFillInputsTest {
 protected:
  static void Refill(int fillKind) {
    CrossSectionModel.FillKind = std::uint8_t(fillKind);
    FillDensityChoices();
  }
  static std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (int i = 0; i < platform::ItemCount(W, kFillDensityCombo); ++i)
      items.push_back(platform::GetItemText(W, kFillDensityCombo, i));
    return items;
  }
};

TEST_F(FillDensityTest, DensityStaysWhileTheKindOfFillStays) {
  LoadInput.FillChecked = 1;
  Refill(1);
  EXPECT_EQ(Items(), (std::vector<std::string>{"1400", "800", "650"}));
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "1400");
  EXPECT_TRUE(platform::IsEnabled(W, kFillDensityCombo));
  EXPECT_TRUE(platform::IsEnabled(W, kFillDensityUnitCaption));

  LoadInput.FillDensity = 1100.0f;  // as the load drawing read a typed density
  Refill(1);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "1100");
  LoadInput.FillDensity = 1099.6f;
  Refill(1);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "1100");

  Refill(2);
  EXPECT_EQ(Items(), std::vector<std::string>{"60"});
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "60");
  LoadInput.FillDensity = 80.0f;
  Refill(2);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "80");

  Refill(1);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "1400");

  // An element without fill leaves the combo open and empty.
  Refill(0);
  EXPECT_EQ(platform::ItemCount(W, kFillDensityCombo), 0);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "");
  EXPECT_TRUE(platform::IsEnabled(W, kFillDensityCombo));
}

TEST_F(FillDensityTest, NoFillClosesAndEmptiesTheCombo) {
  LoadInput.FillChecked = 1;
  Refill(1);
  LoadInput.FillChecked = 0;
  Refill(1);
  EXPECT_EQ(platform::ItemCount(W, kFillDensityCombo), 0);
  EXPECT_EQ(platform::GetText(W, kFillDensityCombo), "");
  EXPECT_FALSE(platform::IsEnabled(W, kFillDensityCombo));
  EXPECT_FALSE(platform::IsEnabled(W, kFillDensityUnitCaption));
}

}  // namespace
