// Typing into the editor's number fields as a user does: reach a field by a
// click or by Tab and type, without selecting anything first. The program
// has selected every field's whole text, so the typed digits replace the
// padded number it wrote.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "section/editor_session.h"
#include "section/model/cross_section_model.h"

namespace section_test {
namespace {

enum class Reach { Click, Tab };

struct TypingCase {
  const char* name;
  Reach reach;
  const char* typed;
  std::string expected;  // the field's text once it is left
  int boardWidth;        // what the field's handler put into the model
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

// b1 of the top layer of the new three-layer section, showing 0 padded to
// 14; Tab reaches it from the layer's thickness (row order of the
// navigation).
constexpr int kField = BoardWidthField(3, 0);
constexpr int kBeforeByTab = kThicknessField + 3;

// clang-format off
const TypingCase kCases[] = {
    {"DigitsAfterAClickReplaceTheNumber", Reach::Click, "105", Pad14("105"), 105},
    {"DigitsAfterTabReplaceTheNumber", Reach::Tab, "105", Pad14("105"), 105},
    {"ALetterAfterAClickIsRefused", Reach::Click, "a", Pad14("0"), 0},
    {"ALetterBetweenDigitsIsLeftOut", Reach::Click, "1x2", Pad14("12"), 12},
};
// clang-format on

class EditorTyping : public EditorSession, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EditorTyping, ReachesTheFieldsHandler) {
  const TypingCase& c = GetParam();
  OpenEditorFromMainWindow();
  ASSERT_EQ(Text(kField), Pad14("0"));
  if (c.reach == Reach::Click) {
    Click(kField);
  } else {
    test_support::Focus(kCrossSectionWindow, kBeforeByTab);
    Pump();
    Press(platform::Key::Tab);
  }
  ASSERT_EQ(platform::FocusedControl(kCrossSectionWindow), kField);
  test_support::Type(kCrossSectionWindow, kField, c.typed);
  Pump();
  test_support::Focus(kCrossSectionWindow, kElementWidthField);
  Pump();
  EXPECT_EQ(Text(kField), c.expected);
  EXPECT_EQ(CrossSectionModel.BoardWidth[0][3], c.boardWidth);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorTyping, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace section_test
