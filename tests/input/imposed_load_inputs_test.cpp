#include "input/imposed_load_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/use_categories.h"
#include "platform/controls.h"
#include "support/main_window_test.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kNoItem = -1;

class ImposedLoadInputsTest : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    CurrentElement.WidthCm = 62.5f;
  }

  static void UseCategories(bool on) {
    platform::SetState(W, kUseCategoryCheck, on ? 1 : 0);
    ApplyImposedLoadMode();
  }
  static void ExpectField(int column, bool open, const std::string& text) {
    EXPECT_EQ(platform::IsEnabled(W, kImposedLoadField + column), open) << "column " << column;
    EXPECT_EQ(platform::GetText(W, kImposedLoadField + column), text) << "column " << column;
  }
  static void ExpectStartClassAndPsi(int shortRow) {
    EXPECT_EQ(platform::GetState(W, kDurationClassCombo), 1);
    EXPECT_EQ(LoadInput.ImposedDurationClass, 2);
    EXPECT_EQ(platform::GetText(W, kDurationClassLabel), TextTables.Message[shortRow]);
    EXPECT_EQ(platform::GetState(W, kPsiCombo), 4);
    EXPECT_FLOAT_EQ(LoadInput.ImposedPsi0, 0.7f);
    EXPECT_FLOAT_EQ(LoadInput.ImposedPsi2, 0.3f);
    EXPECT_EQ(platform::GetText(W, kPsiLabel), "0,7 / 0,3");
  }
};

TEST_F(ImposedLoadInputsTest, FreeInputOpensTheFieldsOfTheSpansInUse) {
  platform::SetText(W, kSpanCountCombo, "2");
  UseCategories(false);
  for (int column = 0; column <= 6; ++column) ExpectField(column, column == 1 || column == 2, "");
  EXPECT_EQ(LoadInput.ImposedLoadMode, 1);
  for (int c : {kDurationClassCombo, kDurationClassCaption, kPsiCombo, kPsiCaption, kPsiSubscript})
    EXPECT_TRUE(platform::IsEnabled(W, c)) << c;
  ExpectStartClassAndPsi(341);
  for (int c : {kUseCategoryCombo, kPartitionNoneOption, kPartitionLightOption, kPartitionHeavyOption,
                kPartitionLightUnitMark, kPartitionHeavyUnitMark})
    EXPECT_FALSE(platform::IsEnabled(W, c)) << c;
}

TEST_F(ImposedLoadInputsTest, TypedFieldsFollowSpanCountAndCantilevers) {
  platform::SetText(W, kSpanCountCombo, "5");
  platform::SetState(W, kLeftCantileverCheck, 1);
  platform::SetState(W, kRightCantileverCheck, 1);
  UseCategories(false);
  for (int column = 0; column <= 6; ++column) {
    ExpectField(column, true, "");
    platform::SetText(W, kImposedLoadField + column, std::to_string(column) + ".5");
  }

  platform::SetText(W, kSpanCountCombo, "3");
  platform::SetState(W, kRightCantileverCheck, 0);
  EnableImposedLoadFields();
  ApplyLeftCantileverImposedLoad();
  ApplyRightCantileverImposedLoad();
  for (int column = 0; column <= 3; ++column) ExpectField(column, true, std::to_string(column) + ".5");
  for (int column = 4; column <= 6; ++column) ExpectField(column, false, "");

  // No span count chosen leaves the spans as they are.
  platform::SetState(W, kSpanCountCombo, kNoItem);
  EnableImposedLoadFields();
  ExpectField(3, true, "3.5");
}

TEST_F(ImposedLoadInputsTest, FieldStepsDoNothingInCategoryMode) {
  platform::SetText(W, kSpanCountCombo, "5");
  platform::SetState(W, kLeftCantileverCheck, 1);
  EnableImposedLoadFields();
  ApplyLeftCantileverImposedLoad();
  ApplyRightCantileverImposedLoad();
  for (int column = 0; column <= 6; ++column) ExpectField(column, false, "");
}

TEST_F(ImposedLoadInputsTest, FreeInputForgetsTheCategoryAndThePartition) {
  platform::SetState(W, kUseCategoryCombo, 3);  // EN balconies, 4.0 kN/m²
  ApplyUseCategory();
  platform::SetState(W, kPartitionHeavyOption, 1);
  ApplyPartitionSurcharge();
  ASSERT_FLOAT_EQ(LoadInput.CategoryLoad, 2.5f);  // 4.0 × 0.625
  ASSERT_FLOAT_EQ(LoadInput.PartitionSurcharge, 0.75f);

  UseCategories(false);
  EXPECT_FLOAT_EQ(LoadInput.CategoryLoad, 0.0f);
  EXPECT_FLOAT_EQ(LoadInput.PartitionSurcharge, 0.0f);
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 0);
  EXPECT_EQ(platform::GetText(W, kUseCategoryCombo), "keine");
  EXPECT_FALSE(platform::IsEnabled(W, kUseCategoryCombo));
  EXPECT_EQ(platform::GetState(W, kPartitionNoneOption), 1);
  EXPECT_EQ(platform::GetState(W, kPartitionHeavyOption), 0);
  ExpectStartClassAndPsi(341);
}

TEST_F(ImposedLoadInputsTest, CategoryModeStartsFromTheDefaults) {
  UseCategories(false);
  platform::SetText(W, kImposedLoadField + 1, "2.0");
  platform::SetState(W, kDurationClassCombo, 3);
  ApplyDurationClass();
  platform::SetState(W, kPsiCombo, 6);
  ApplyPsiChoice();

  UseCategories(true);
  EXPECT_EQ(LoadInput.ImposedLoadMode, 0);
  ExpectStartClassAndPsi(902);
  for (int c : {kDurationClassCombo, kDurationClassCaption, kPsiCombo, kPsiCaption, kPsiSubscript})
    EXPECT_FALSE(platform::IsEnabled(W, c)) << c;
  for (int c : {kUseCategoryCombo, kPartitionNoneOption, kPartitionLightOption, kPartitionHeavyOption,
                kPartitionLightUnitMark, kPartitionHeavyUnitMark})
    EXPECT_TRUE(platform::IsEnabled(W, c)) << c;
  EXPECT_EQ(platform::GetState(W, kPartitionNoneOption), 1);
  for (int column = 0; column <= 6; ++column) ExpectField(column, false, "");
}

struct DurationCase {
  int item;
  int durationClass;
  int textRow;
};

TEST_F(ImposedLoadInputsTest, DurationClassChoiceSetsClassAndText) {
  UseCategories(false);
  const std::vector<DurationCase> cases = {{0, 1, 935}, {1, 2, 936}, {2, 3, 937}, {3, 4, 938}};
  for (const DurationCase& c : cases) {
    SCOPED_TRACE(c.item);
    platform::SetState(W, kDurationClassCombo, c.item);
    ApplyDurationClass();
    EXPECT_EQ(LoadInput.ImposedDurationClass, c.durationClass);
    EXPECT_EQ(platform::GetText(W, kDurationClassLabel), TextTables.Message[c.textRow]);
  }
  platform::SetState(W, kDurationClassCombo, kNoItem);
  ApplyDurationClass();
  EXPECT_EQ(LoadInput.ImposedDurationClass, 4);
  EXPECT_EQ(platform::GetText(W, kDurationClassLabel), "lang");
}

struct PsiCase {
  int item;
  float psi0;
  float psi2;
  const char* text;
};

TEST_F(ImposedLoadInputsTest, PsiChoiceSetsPairAndText) {
  UseCategories(false);
  const std::vector<PsiCase> cases = {
      {6, 1.0f, 0.8f, "1,0 / 0,8"},
      {0, 0.0f, 0.0f, "0,0 / 0,0"},
      {3, 0.7f, 0.2f, "0,7 / 0,2"},
      {2, 0.6f, 0.0f, "0,6 / 0,0"},
  };
  for (const PsiCase& c : cases) {
    SCOPED_TRACE(c.item);
    platform::SetState(W, kPsiCombo, c.item);
    ApplyPsiChoice();
    EXPECT_FLOAT_EQ(LoadInput.ImposedPsi0, c.psi0);
    EXPECT_FLOAT_EQ(LoadInput.ImposedPsi2, c.psi2);
    EXPECT_EQ(platform::GetText(W, kPsiLabel), c.text);
  }
  platform::SetState(W, kPsiCombo, kNoItem);
  ApplyPsiChoice();
  EXPECT_FLOAT_EQ(LoadInput.ImposedPsi0, 0.6f);
  EXPECT_EQ(platform::GetText(W, kPsiLabel), "0,6 / 0,0");
}

TEST_F(ImposedLoadInputsTest, PartitionIsALineLoadOnTheElementStrip) {
  struct Case {
    int option;
    float surcharge;  // kN/m on 62.5 cm
  };
  for (const Case& c : {Case{kPartitionLightOption, 0.5f}, Case{kPartitionHeavyOption, 0.75f},
                        Case{kPartitionNoneOption, 0.0f}}) {
    SCOPED_TRACE(c.option);
    platform::SetState(W, c.option, 1);
    ApplyPartitionSurcharge();
    EXPECT_FLOAT_EQ(LoadInput.PartitionSurcharge, c.surcharge);
  }
}

}  // namespace
