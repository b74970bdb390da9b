#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::Focus;
using test_support::PressKey;
using test_support::QueuedEvents;
using namespace platform;

class Shortcuts : public test_support::WindowFixture {
 protected:
  // Two fields and a combo in window 11; the caret of 5031 stands in the
  // middle of its text, so an arrow key would move it.
  void OpenEditor() {
    Open(11);
    CreateEditField(11, 5031, 10, 10, 100, 20, "1234");
    CreateEditField(11, 5032, 10, 40, 100, 20, "");
    CreateComboList(11, 5033, 10, 70, 100, 200);
    for (const char* item : {"a", "b", "c"}) AddItem(11, 5033, item);
    SetState(11, 5033, 1);
  }
  void AddEditorShortcuts() {
    AddShortcut(11, Key::Return, 11111);
    AddShortcut(11, Key::Tab, 2222);
    AddShortcut(11, Key::Right, 3333);
    AddShortcut(11, Key::Left, 4444);
    AddShortcut(11, Key::Up, 5555);
    AddShortcut(11, Key::Down, 6666);
  }
};

TEST_F(Shortcuts, TakePrecedenceOverCaretFocusAndComboKeys) {
  OpenEditor();
  AddEditorShortcuts();
  struct Case {
    int control;
    Key key;
    const char* event;
  };
  // clang-format off
  const Case cases[] = {
      {5031, Key::Tab,    "menu 11:2222"},
      {5031, Key::Right,  "menu 11:3333"},
      {5031, Key::Left,   "menu 11:4444"},
      {5031, Key::Up,     "menu 11:5555"},
      {5031, Key::Down,   "menu 11:6666"},
      {5031, Key::Return, "menu 11:11111"},
      {5033, Key::Down,   "menu 11:6666"},
      {5033, Key::Up,     "menu 11:5555"},
      {5033, Key::Tab,    "menu 11:2222"},
  };
  // clang-format on
  for (const Case& c : cases) {
    Focus(11, c.control);
    SelectEditText(11, 5031, 2, 2);
    QueuedEvents();
    PressKey(11, c.key);
    EXPECT_THAT(QueuedEvents(), ElementsAre(c.event)) << c.event;
    EXPECT_EQ(FocusedControl(11), c.control) << c.event;
    EXPECT_EQ(GetCaretColumn(11, 5031), 3) << c.event;
    EXPECT_EQ(GetState(11, 5033), 1) << c.event;
  }
}

// Without shortcuts the same keys do what the controls make of them: this
// shows the keys really reach the controls in the test above.
TEST_F(Shortcuts, WithoutThemTheControlsUseTheKeys) {
  OpenEditor();
  Focus(11, 5031);
  SelectEditText(11, 5031, 2, 2);
  PressKey(11, Key::Right);
  EXPECT_EQ(GetCaretColumn(11, 5031), 4);
  PressKey(11, Key::Tab);
  EXPECT_EQ(FocusedControl(11), 5032);
  Focus(11, 5033);
  PressKey(11, Key::Down);
  EXPECT_EQ(GetState(11, 5033), 2);
}

TEST_F(Shortcuts, BelongToTheirWindowOnly) {
  Open(5, WindowStyle::Popup);
  AddShortcut(5, Key::Escape, 2);
  PressKey(5, Key::Escape);
  EXPECT_THAT(QueuedEvents(), ElementsAre("menu 5:2"));
  Open(3);
  PressKey(3, Key::Escape);
  RemoveShortcuts(5);
  PressKey(5, Key::Escape);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
}

TEST_F(Shortcuts, WheelOverACapturingWindowGivesItsDelta) {
  Open(4);
  CreateScrollArea(4, 700, 0, 0, 400, 300, 400, 2000, 10);
  CaptureWheel(4, true);
  test_support::TurnWheel(4, -120);
  test_support::TurnWheel(4, 240);
  EXPECT_THAT(QueuedEvents(), ElementsAre("wheel 4:-120", "wheel 4:240"));
  EXPECT_EQ(GetState(4, 700), 0);  // the area itself did not scroll
  CaptureWheel(4, false);
  test_support::TurnWheel(4, -120);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  EXPECT_GT(GetState(4, 700), 0);
}

// F1 and F12 report "down now or pressed since the last query", per key.
TEST_F(Shortcuts, KeyStateOfF1AndF12) {
  Open(0);
  KeyDownOrPressed(Key::F1);
  KeyDownOrPressed(Key::F12);
  PressKey(0, Key::F1);
  EXPECT_THAT(QueuedEvents(), ElementsAre("other 0"));  // lets the program look at the keys
  EXPECT_TRUE(KeyDownOrPressed(Key::F1));
  EXPECT_FALSE(KeyDownOrPressed(Key::F1));
  EXPECT_FALSE(KeyDownOrPressed(Key::F12));
  PressKey(0, Key::F12);
  EXPECT_TRUE(KeyDownOrPressed(Key::F12));
  EXPECT_FALSE(KeyDownOrPressed(Key::F1));
}

}  // namespace
