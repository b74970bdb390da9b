#include "input/imposed_load_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "support/main_window_test.h"

namespace {

constexpr int W = kMainWindow;

class ImposedLoadTablesTest : public test_support::MainWindowTest {};

// Item i of each combo is entry i of its table.
TEST_F(ImposedLoadTablesTest, TablesFollowTheCombosItems) {
  ASSERT_EQ(platform::ItemCount(W, kPsiCombo), kPsiPairCount);
  const float pairs[kPsiPairCount][2] = {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.6f, 0.0f}, {0.7f, 0.2f},
                                         {0.7f, 0.3f}, {0.7f, 0.6f}, {1.0f, 0.8f}};
  for (int item = 0; item < kPsiPairCount; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(std::string(PsiPairs[item].text), platform::GetItemText(W, kPsiCombo, item));
    EXPECT_EQ(PsiPairs[item].psi0, pairs[item][0]);
    EXPECT_EQ(PsiPairs[item].psi2, pairs[item][1]);
  }
  ASSERT_EQ(platform::ItemCount(W, kDurationClassCombo), kDurationClassCount);
  for (int item = 0; item < kDurationClassCount; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(DurationClassChoices[item].durationClass, item + 1);
    EXPECT_EQ(DurationClassItem(item + 1), item);
    EXPECT_EQ(TextTables.Message[DurationClassChoices[item].textRow], platform::GetItemText(W, kDurationClassCombo, item));
  }
}

}  // namespace
