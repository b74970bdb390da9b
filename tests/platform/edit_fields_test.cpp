// Edit fields as the user meets them: a padded number the program wrote and
// selected, reached by a click or by Tab and typed over; which fields show
// their selection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>
#include <ostream>
#include <string>

#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using namespace platform;
using test_support::QueuedEvents;

class EditFields : public test_support::WindowFixture {
 protected:
  // A digits field holding "0" padded to 14, its whole text selected, and a
  // field before it in the Tab order that has the focus.
  void OpenPaddedField() {
    Open(0);
    CreateEditField(0, 299, 10, 10, 100, 20, "");
    CreateEditField(0, 300, 10, 40, 100, 20, "", kDigitsOnly | kRightAligned);
    SetText(0, 300, kPaddedZero);
    SelectAllText(0, 300);
    test_support::Focus(0, 299);
    QueuedEvents();
  }

  static constexpr const char* kPaddedZero = "             0";
};

enum class Reach { Click, Tab };

struct TypingCase {
  const char* name;
  Reach reach;
  bool paste;  // the text comes from the clipboard instead of the keys
  const char* typed;
  const char* expected;
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const TypingCase kTyping[] = {
    {"ClickThenDigits", Reach::Click, false, "105", "105"},
    {"TabThenDigits", Reach::Tab, false, "105", "105"},
    {"ClickThenALetter", Reach::Click, false, "a", "             0"},
    {"ClickThenDigitsAndLetters", Reach::Click, false, "1x0y5", "105"},
    {"ClickThenPastedDigits", Reach::Click, true, "105", "105"},
    {"ClickThenPastedLetters", Reach::Click, true, "1a", "             0"},
};
// clang-format on

class TypingIntoAPaddedField : public EditFields, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingIntoAPaddedField, ReplacesTheSelectionWithTheDigitsOnly) {
  const TypingCase& c = GetParam();
  OpenPaddedField();
  if (c.reach == Reach::Click) {
    test_support::Click(0, 300);
  } else {
    test_support::PressKey(0, Key::Tab);
  }
  ASSERT_EQ(FocusedControl(0), 300);
  if (c.paste) {
    test_support::Paste(0, 300, c.typed);
  } else {
    test_support::Type(0, 300, c.typed);
  }
  EXPECT_EQ(GetText(0, 300), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypingIntoAPaddedField, ::testing::ValuesIn(kTyping),
                         [](const ::testing::TestParamInfo<TypingCase>& info) { return info.param.name; });

// Without a selection the digits go in at the caret, among the blanks.
TEST_F(EditFields, DigitsGoInAtTheCaretOfAPaddedText) {
  OpenPaddedField();
  test_support::Focus(0, 300);
  SelectEditText(0, 300, 13, 13);
  test_support::Type(0, 300, "7b");
  EXPECT_EQ(GetText(0, 300), "             70");
  SelectEditText(0, 300, 0, 0);
  test_support::Type(0, 300, "4 ");
  EXPECT_EQ(GetText(0, 300), "4             70");
}

// A click into a field without a selection puts the caret where it hit and
// selects nothing.
TEST_F(EditFields, AClickWithoutASelectionSelectsNothing) {
  OpenPaddedField();
  SelectEditText(0, 300, -1, -1);
  test_support::Click(0, 300);
  const Selection selection = GetSelection(0, 300);
  EXPECT_EQ(selection.start, selection.end);
}

// Pixels of the field drawn in the selection colour of an active window.
int HighlightedPixels(int window, int control) {
  const QImage shown = QtWidgetOf(window, control)->grab().toImage();
  const QRgb highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgb();
  int count = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) count += shown.pixel(x, y) == highlight ? 1 : 0;
  }
  return count;
}

// Every field has its whole text selected, as the program does for all
// number fields at once: only the focused one, and the one made to keep its
// selection in view, show it.
TEST_F(EditFields, OnlyTheFocusedFieldShowsItsSelection) {
  Open(0);
  const int focused = 300;
  const int other = 301;
  const int disabled = 302;
  const int keeping = 303;
  CreateEditField(0, focused, 10, 10, 100, 20, "");
  CreateEditField(0, other, 10, 40, 100, 20, "");
  CreateEditField(0, disabled, 10, 70, 100, 20, "");
  CreateEditField(0, keeping, 10, 100, 100, 20, "", kKeepSelection);
  for (const int field : {focused, other, disabled, keeping}) {
    SetText(0, field, "12345678");
    SelectAllText(0, field);
  }
  Enable(0, disabled, false);
  test_support::Focus(0, focused);
  SelectAllText(0, focused);
  EXPECT_GT(HighlightedPixels(0, focused), 50);
  EXPECT_GT(HighlightedPixels(0, keeping), 50);
  EXPECT_EQ(HighlightedPixels(0, other), 0);
  EXPECT_EQ(HighlightedPixels(0, disabled), 0);
  EXPECT_EQ(GetSelection(0, other).end, 8);  // hidden, not lost

  test_support::Click(0, other);
  EXPECT_GT(HighlightedPixels(0, other), 50);
}

}  // namespace
