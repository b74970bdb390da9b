#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/dialogs.h"
#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::Click;
using test_support::Describe;
using test_support::Focus;
using test_support::QueuedEvents;
using test_support::Type;
using namespace platform;

class EventRules : public test_support::WindowFixture {};

TEST_F(EventRules, EachTypedCharacterIsOneChangeInTypingOrder) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  CreateEditField(0, 301, 10, 40, 100, 20, "");
  Type(0, 300, "12");
  Type(0, 301, "3");
  Type(0, 300, "4");
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/0", "control 0:300/0", "control 0:301/0", "control 0:300/0"));
  EXPECT_EQ(GetText(0, 300), "124");
  EXPECT_EQ(GetText(0, 301), "3");
}

TEST_F(EventRules, PastingIsOneChange) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  test_support::Paste(0, 300, "2.75");
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/0"));
  EXPECT_EQ(GetText(0, 300), "2.75");
}

TEST_F(EventRules, MovingTheFocusReportsLossBeforeGain) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  CreateEditField(0, 301, 10, 40, 100, 20, "");
  Focus(0, 300);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/14000"));
  Focus(0, 301);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/14001", "control 0:301/14000"));
  SetFocus(0, 300);  // a program move is reported like a user move
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:301/14001", "control 0:300/14000"));
  EXPECT_EQ(FocusedControl(0), 300);
}

// Buttons, checks and options take the focus when clicked: the field's loss
// of the focus is queued before the click.
TEST_F(EventRules, ClickAfterFocusLossOfTheEditField) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  CreateButton(0, 310, 10, 40, 80, 24, "OK");
  CreateCheckBox(0, 311, 10, 70, 80, 20, "check");
  CreateOption(0, 312, 10, 100, 80, 20, "option");
  for (const int clicked : {310, 311, 312}) {
    Focus(0, 300);
    QueuedEvents();
    Click(0, clicked);
    EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/14001", "control 0:" + std::to_string(clicked) + "/0"));
    EXPECT_EQ(FocusedControl(0), clicked);
  }
}

// Only edit fields report focus changes: a combo, a button and an option
// taking and giving up the focus raise nothing of their own.
TEST_F(EventRules, OtherControlsReportNoFocusChanges) {
  Open(0);
  CreateComboList(0, 320, 10, 10, 100, 200);
  CreateComboEditable(0, 321, 10, 40, 100, 200);
  CreateButton(0, 322, 10, 70, 80, 24, "OK");
  for (const int control : {320, 321, 322, 320}) SetFocus(0, control);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
}

// A window opening over the field and closing again (as a modal box does)
// moves the focus away and back without a user move: nothing is queued.
TEST_F(EventRules, WindowActivationRaisesNoFocusEvents) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  Focus(0, 300);
  QueuedEvents();
  Open(3);
  QCoreApplication::processEvents();
  ASSERT_EQ(ActiveWindow(), 3);
  CloseWindow(3);
  ActivateWindow(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(ActiveWindow(), 0);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
}

// A message box that, like a modal box, runs the toolkit's loop while it is
// open, and notes whether program events were waiting meanwhile.
class LoopingMessageHost : public DialogHost {
 public:
  bool eventWaited = false;
  int MessageBox(const std::string&, const std::string&, Buttons, Icon) override {
    QCoreApplication::processEvents();
    eventWaited = EventPending();
    return kAnswerOk;
  }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::string OpenFileDialog(const std::string&, const std::string&, const std::string&) override { return {}; }
  std::string SaveFileDialog(const std::string&, const std::string&, const std::string&) override { return {}; }
  PrinterChoice PrintDialog(const std::string&) override { return {}; }
};

TEST_F(EventRules, ProgramWriteIsHandledInALaterPass) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  CreateButton(0, 310, 10, 40, 80, 24, "OK");
  LoopingMessageHost box;
  std::vector<std::string> handled;
  bool inHandler = false;
  bool reentered = false;
  test_support::Click(0, 310);
  test_support::PumpEvents([&](const Event& event) {
    reentered = reentered || inHandler;
    handled.push_back(Describe(event));
    if (event.control != 310) return;
    inHandler = true;
    SetText(0, 300, "5");
    box.MessageBox("Note", "written", Buttons::Ok, Icon::None);
    inHandler = false;
  });
  EXPECT_THAT(handled, ElementsAre("control 0:310/0", "control 0:300/0"));
  EXPECT_TRUE(box.eventWaited);
  EXPECT_FALSE(reentered);
  SetText(0, 300, "5");  // the text it already holds
  EXPECT_THAT(QueuedEvents(), IsEmpty());
}

TEST_F(EventRules, ProgramStateWritesQueueNothing) {
  Open(0);
  CreateComboList(0, 320, 10, 10, 100, 200);
  AddItem(0, 320, "a");
  AddItem(0, 320, "b");
  CreateComboEditable(0, 321, 10, 40, 100, 200);
  AddItem(0, 321, "c");
  CreateCheckBox(0, 330, 10, 70, 80, 20, "check");
  CreateOption(0, 340, 10, 100, 80, 20, "one");
  CreateOption(0, 341, 10, 130, 80, 20, "two");
  CreateTabPanel(0, 350, 150, 10, 200, 150);
  AddTab(0, 350, "first");
  AddTab(0, 350, "second");
  SetState(0, 320, 1);
  SetText(0, 320, "a");
  SetState(0, 321, 0);
  SetText(0, 321, "typed");
  SetState(0, 330, 1);
  SetState(0, 340, 1);
  SetState(0, 341, 1);
  SetState(0, 350, 1);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  EXPECT_EQ(GetState(0, 320), 0);
  EXPECT_EQ(GetText(0, 321), "typed");
  EXPECT_EQ(GetState(0, 330), 1);
  EXPECT_EQ(GetState(0, 350), 1);
}

TEST_F(EventRules, UserChoicesAndTabChangesAreOneEventEach) {
  Open(0);
  CreateComboList(0, 320, 10, 10, 100, 200);
  for (const char* item : {"a", "b", "c"}) AddItem(0, 320, item);
  CreateTabPanel(0, 350, 150, 10, 200, 150);
  AddTab(0, 350, "first");
  AddTab(0, 350, "second");
  test_support::Choose(0, 320, 2);
  test_support::ChangeTab(0, 350, 1);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:320/0", "control 0:350/0"));
  EXPECT_EQ(GetState(0, 320), 2);
  EXPECT_EQ(GetText(0, 320), "c");
  EXPECT_EQ(GetState(0, 350), 1);
}

TEST_F(EventRules, ClosingAWindowDiscardsItsEvents) {
  Open(0);
  Open(3);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  CreateEditField(3, 300, 10, 10, 100, 20, "");
  Type(3, 300, "1");
  Type(0, 300, "2");
  Type(3, 300, "3");
  CloseWindow(3);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/0"));
}

TEST_F(EventRules, PostedEventsKeepTheirOrder) {
  for (int item : {7, 8, 9}) {
    Event event;
    event.kind = EventKind::Menu;
    event.window = 0;
    event.item = item;
    PostEvent(event);
  }
  EXPECT_TRUE(EventPending());
  EXPECT_EQ(TakeEvent().item, 7);
  EXPECT_EQ(WaitEvent().item, 8);
  DiscardEvents();
  EXPECT_FALSE(EventPending());
  EXPECT_EQ(TakeEvent().kind, EventKind::None);
}

}  // namespace
