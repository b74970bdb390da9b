#include "input/norm_inputs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "support/main_window_test.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kFrench = 2;

constexpr std::initializer_list<int> kDinSnowInputs = {
    kAltitudeCaption,     kAltitudeField,   kComputeSnowCheck,      kComputeSnowCaption,      kComputeSnowSubscript,
    kSnowZoneCombo,       kSnowZoneCaption, kShapeCoefficientField, kShapeCoefficientCaption, kShapeCoefficientSubscript};
constexpr std::initializer_list<int> kEnSnowInputs = {kSnowDurationCaption, kSnowDurationClassCombo, kSnowPsiCaption,
                                                      kSnowPsiSubscript, kSnowPsiCombo};

class NormInputsTest : public test_support::MainWindowTest {
 protected:
  static void UseNorm(bool din) {
    platform::SetState(W, kNormDinOption, din ? 1 : 0);
    platform::SetState(W, kNormEnOption, din ? 0 : 1);
    ApplyNormInputs();
  }
  static std::vector<std::string> Categories() {
    std::vector<std::string> items;
    for (int i = 0; i < platform::ItemCount(W, kUseCategoryCombo); ++i)
      items.push_back(platform::GetItemText(W, kUseCategoryCombo, i));
    return items;
  }
  static std::vector<std::string> MessageRows(std::initializer_list<std::pair<int, int>> ranges) {
    std::vector<std::string> texts;
    for (const auto& [first, last] : ranges)
      for (int row = first; row <= last; ++row) texts.push_back(TextTables.Message[row]);
    return texts;
  }
  static void ExpectSnowInputsOf(bool din) {
    for (int c : kDinSnowInputs) EXPECT_EQ(platform::IsShown(W, c), din) << c;
    for (int c : kEnSnowInputs) EXPECT_EQ(platform::IsShown(W, c), !din) << c;
  }
};

TEST_F(NormInputsTest, StartUpShowsTheEnInputs) {
  EXPECT_EQ(Categories(), MessageRows({{879, 892}}));
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 0);
  EXPECT_EQ(platform::GetText(W, kUseCategoryCombo), "keine");
  ExpectSnowInputsOf(false);
  for (int c : kEnSnowInputs) EXPECT_FALSE(platform::IsEnabled(W, c)) << c;
  EXPECT_FALSE(platform::IsEnabled(W, kSnowLoadField));
  // The start values of the imposed load in category mode.
  EXPECT_EQ(platform::GetText(W, kDurationClassLabel), TextTables.Message[902]);
  EXPECT_EQ(platform::GetText(W, kPsiLabel), "0,7 / 0,3");
  EXPECT_EQ(LoadInput.ImposedDurationClass, 2);
  EXPECT_EQ(LoadInput.SnowDurationClass, 2);
  EXPECT_FLOAT_EQ(LoadInput.SnowPsi0, 0.5f);
}

TEST_F(NormInputsTest, EachNormListsItsCategoriesAndShowsItsSnowInputs) {
  LoadInput.CategoryIndex = 5;
  UseNorm(true);
  EXPECT_EQ(Categories(), MessageRows({{859, 878}}));
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 5);
  ExpectSnowInputsOf(true);

  LoadInput.CategoryIndex = 0;
  UseNorm(false);
  EXPECT_EQ(Categories(), MessageRows({{879, 892}}));
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 0);
  ExpectSnowInputsOf(false);

  UseNorm(true);
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 20);
  ExpectSnowInputsOf(true);
}

TEST_F(NormInputsTest, EnInFrenchListsTheGaragesBeforeTheRoofs) {
  UseLanguage(kFrench);
  LoadInput.CategoryIndex = 14;
  UseNorm(false);
  EXPECT_EQ(Categories(), MessageRows({{879, 891}, {968, 969}, {892, 892}}));
  EXPECT_EQ(platform::ItemCount(W, kUseCategoryCombo), 16);
  EXPECT_EQ(platform::GetText(W, kUseCategoryCombo), TextTables.Message[969]);
}

TEST_F(NormInputsTest, EnSnowInputsFollowTheSnowCheck) {
  platform::SetState(W, kSnowCheck, 1);
  LoadInput.SnowDurationItem = 1;
  UseNorm(false);
  EXPECT_TRUE(platform::IsEnabled(W, kSnowLoadField));
  EXPECT_TRUE(platform::IsEnabled(W, kSnowDurationClassCombo));
  EXPECT_EQ(platform::GetState(W, kSnowDurationClassCombo), 1);
  EXPECT_EQ(LoadInput.SnowDurationClass, 3);
}

TEST_F(NormInputsTest, NoNormOptionChangesNothing) {
  platform::SetState(W, kNormDinOption, 0);
  platform::SetState(W, kNormEnOption, 0);
  LoadInput.CategoryIndex = 4;
  ApplyNormInputs();
  EXPECT_EQ(Categories(), MessageRows({{879, 892}}));
  EXPECT_EQ(platform::GetState(W, kUseCategoryCombo), 0);
  ExpectSnowInputsOf(false);
}

}  // namespace
