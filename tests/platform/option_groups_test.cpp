#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::Click;
using test_support::QueuedEvents;
using namespace platform;

// Options 24, 25, 26 created one after the other form one group.
class OptionGroup : public test_support::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    Open(0);
    CreateOption(0, 24, 10, 10, 100, 20, "a");
    CreateOption(0, 25, 10, 40, 100, 20, "b");
    CreateOption(0, 26, 10, 70, 100, 20, "c");
  }
  static std::vector<int> States(std::initializer_list<int> controls) {
    std::vector<int> states;
    for (int control : controls) states.push_back(GetState(0, control));
    return states;
  }
};

TEST_F(OptionGroup, UserClickTurnsTheOthersOffAndReportsOnlyTheClickedOne) {
  SetState(0, 24, 1);
  SetState(0, 26, 1);  // turns 24 off again: one option of the group is on
  EXPECT_THAT(States({24, 25, 26}), ElementsAre(0, 0, 1));
  SetState(0, 24, 1);
  Click(0, 25);
  EXPECT_THAT(States({24, 25, 26}), ElementsAre(0, 1, 0));
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:25/0"));
  Click(0, 25);  // clicking the option that is on keeps it on
  EXPECT_THAT(States({24, 25, 26}), ElementsAre(0, 1, 0));
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:25/0"));
}

TEST_F(OptionGroup, ProgramWritesQueueNothingAndMayTurnAllOff) {
  Click(0, 25);
  QueuedEvents();
  SetState(0, 26, 1);
  EXPECT_THAT(States({24, 25, 26}), ElementsAre(0, 0, 1));
  SetState(0, 26, 0);
  EXPECT_THAT(States({24, 25, 26}), ElementsAre(0, 0, 0));
  EXPECT_THAT(QueuedEvents(), IsEmpty());
}

// Where a group ends: at an option that starts a new group, or at any other
// control created between two options.
TEST_F(OptionGroup, GroupEndsAtNewGroupFlagOrAnotherControl) {
  CreateOption(0, 5291, 10, 100, 100, 20, "none", kNewOptionGroup);
  CreateOption(0, 5190, 10, 130, 100, 20, "none either", kNewOptionGroup);
  CreateLabel(0, 30, 10, 160, 100, 20, "between");
  CreateOption(0, 27, 10, 190, 100, 20, "d");
  CreateOption(0, 28, 10, 220, 100, 20, "e");
  SetState(0, 26, 1);
  Click(0, 5291);
  Click(0, 5190);
  Click(0, 27);
  EXPECT_THAT(States({26, 5291, 5190, 27, 28}), ElementsAre(1, 1, 1, 1, 0));
  Click(0, 28);
  Click(0, 5291);
  EXPECT_THAT(States({26, 5291, 5190, 27, 28}), ElementsAre(1, 1, 1, 0, 1));
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:5291/0", "control 0:5190/0", "control 0:27/0", "control 0:28/0",
                                          "control 0:5291/0"));
}

// Groups are per window: creating a control in another window does not end
// this window's group.
TEST_F(OptionGroup, GroupsArePerWindow) {
  Open(3);
  CreateLabel(3, 30, 10, 10, 100, 20, "elsewhere");
  CreateOption(0, 27, 10, 100, 100, 20, "d");
  SetState(0, 24, 1);
  SetState(0, 27, 1);
  EXPECT_THAT(States({24, 27}), ElementsAre(0, 1));
}

}  // namespace
