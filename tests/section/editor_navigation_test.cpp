#include "section/editor/editor_navigation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "section/editor/cross_section_editor_state.h"
#include "section/editor_session.h"

namespace section_test {
namespace {

using List = std::vector<std::int32_t>;

class EditorNavigationTest : public EditorSession {
 protected:
  static int Focused() { return platform::FocusedControl(kCrossSectionWindow); }
};

// The orders worked out by hand from the table: rows from the top layer
// down, columns from the right, each column from the bottom layer up, the
// cross layer's share among them.
TEST_F(EditorNavigationTest, OrdersWithoutBoardDetail) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(4);
  Click(kBoardDetailCheck);
  Click(kCrossLayerCheck + 2);
  EXPECT_EQ(CrossSectionEditorFocus.RowOrder,
            (List{6002, 6009, 6007, 5024, 5034, 5184, 5204, 5023, 5033, 5183, 5203, 5022, 5032, 5042, 5202, 5021,
                  5031, 5181}));
  EXPECT_EQ(CrossSectionEditorFocus.ColumnOrder,
            (List{5202, 5203, 5204, 5181, 5183, 5184, 5042, 5031, 5032, 5033, 5034, 5021, 5022, 5023, 5024, 6009,
                  6007, 6002}));
}

TEST_F(EditorNavigationTest, OrdersWithBoardDetail) {
  OpenEditorFromMainWindow();
  Click(kCrossLayerCheck + 2);
  EXPECT_EQ(CrossSectionEditorFocus.RowOrder,
            (List{6002, 6009, 6007, 5023, 5033, 5053, 5063, 5073, 5083, 5093, 5103, 5113, 5123, 5133, 5143, 5153,
                  5163, 5022, 5032, 5042, 5052, 5112, 5021, 5031, 5051, 5061, 5071, 5081, 5091, 5101, 5111, 5121,
                  5131, 5141, 5151, 5161}));
  EXPECT_EQ(CrossSectionEditorFocus.ColumnOrder,
            (List{5161, 5101, 5163, 5103, 5151, 5091, 5153, 5093, 5141, 5081, 5143, 5083, 5131, 5071, 5133, 5073,
                  5121, 5061, 5123, 5063, 5111, 5051, 5112, 5052, 5113, 5053, 5042, 5031, 5032, 5033, 5021, 5022,
                  5023, 6009, 6007, 6002}));
}

struct Move {
  const char* name;
  int from;  // the control the user puts the focus in, 0 to keep the opening's
  platform::Key key;
  int to;
};

// Three layers in board-detail mode: the row order runs 6002, 6009, 6007,
// 5023 ... 5161; the column order 5161 ... 6009, 6007, 6002.
const Move kMoves[] = {
    {"TabFromTheElementWidthToTheTopMaterial", 6007, platform::Key::Tab, 5023},
    {"RightLikeTab", 5033, platform::Key::Right, 5053},
    {"TabFromTheLastFieldToTheLayerCount", 5161, platform::Key::Tab, 6002},
    {"LeftFromTheLayerCountToTheLastField", 0, platform::Key::Left, 5161},
    {"UpFromTheFirstThicknessToTheSecond", 5031, platform::Key::Up, 5032},
    {"UpFromTheLayerCountWraps", 6002, platform::Key::Up, 5161},
    {"DownGoesBackInTheColumn", 5101, platform::Key::Down, 5161},
    {"DownFromTheTopOfTheColumns", 5161, platform::Key::Down, 6002},
};

void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

class EditorMove : public EditorNavigationTest, public ::testing::WithParamInterface<Move> {};

TEST_P(EditorMove, GoesToItsNeighbourInTheOrder) {
  const Move& m = GetParam();
  OpenEditorFromMainWindow();
  if (m.from == 6002) {
    Choose(kLayerCountCombo, 2);
  } else if (m.from != 0) {
    test_support::Focus(kCrossSectionWindow, m.from);
    Pump();
  }
  Press(m.key);
  EXPECT_EQ(Focused(), m.to);
}

INSTANTIATE_TEST_SUITE_P(Moves, EditorMove, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<Move>& info) { return info.param.name; });

// A combo reports no focus of its own: the move itself records where it
// went, so the next Tab goes on from there.
TEST_F(EditorNavigationTest, TabGoesOnFromAComboItReached) {
  OpenEditorFromMainWindow();
  test_support::Focus(kCrossSectionWindow, kElementWidthField);
  Pump();
  Press(platform::Key::Tab);
  ASSERT_EQ(Focused(), 5023);
  Press(platform::Key::Tab);
  EXPECT_EQ(Focused(), 5033);
}

// After a change of the board-detail check the start is that check, which
// neither order holds: Down starts from the last element, 6002.
TEST_F(EditorNavigationTest, DownFromAControlOutsideTheColumnOrder) {
  OpenEditorFromMainWindow();
  Click(kBoardDetailCheck);
  ASSERT_EQ(CrossSectionEditorFocus.Start, kBoardDetailCheck);
  Press(platform::Key::Down);
  EXPECT_EQ(Focused(), kElementWidthField);
}

TEST_F(EditorNavigationTest, TogglingACrossLayerRebuildsTheOrdersAndTabGoesToTheStart) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(4);
  Click(kCrossLayerCheck + 3);
  EXPECT_EQ(CrossSectionEditorFocus.Start, kCrossLayerCheck + 3);
  Press(platform::Key::Tab);
  EXPECT_EQ(Focused(), kLayerCountCombo);
}

// Return is taken from the fields and does nothing; the arrow keys move the
// focus, not the caret.
TEST_F(EditorNavigationTest, ReturnDoesNothingAndArrowsMoveNoCaret) {
  OpenEditorFromMainWindow();
  test_support::Focus(kCrossSectionWindow, kThicknessField + 3);
  Pump();
  platform::SelectEditText(kCrossSectionWindow, kThicknessField + 3, 12, 12);
  const std::string text = Text(5033);

  Press(platform::Key::Return);
  EXPECT_EQ(Focused(), 5033);
  EXPECT_EQ(Text(5033), text);
  EXPECT_EQ(platform::GetCaretColumn(kCrossSectionWindow, kThicknessField + 3), 13);

  test_support::PressKey(kCrossSectionWindow, platform::Key::Left);
  EXPECT_EQ(platform::GetCaretColumn(kCrossSectionWindow, kThicknessField + 3), 13);
  Pump();
  EXPECT_EQ(Focused(), 5023);
  EXPECT_EQ(Text(5033), text);
}

}  // namespace
}  // namespace section_test
