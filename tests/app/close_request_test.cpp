#include "app/close_question.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/project_fixture.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/system.h"
#include "support/user_actions.h"

namespace project_test {
namespace {

constexpr int W = kMainWindow;

struct ProgramExited {};

class CloseRequestTest : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    platform::SetExitHandler([] { throw ProgramExited{}; });
  }
  void TearDown() override {
    platform::SetExitHandler(nullptr);
    ProjectFixture::TearDown();
  }
  // One pass for the event; true when the program ended in it.
  static bool Ended(const platform::Event& event) {
    try {
      RunEventPass(event);
    } catch (const ProgramExited&) {
      return true;
    }
    return false;
  }
  static platform::Event CloseRequest(int window) { return platform::Event{platform::EventKind::CloseRequest, window}; }
};

enum class Save { None, Succeeds, DialogCancelled, Fails };

struct CloseCase {
  const char* name;
  int saved;
  int internalUse;
  int answer;  // 0: no question expected
  Save save;
  bool ends;
};

// The close box never loses unsaved work: the program ends without asking
// only when nothing is unsaved or the internal-use mode is on, and after Yes
// only when the save succeeded.
TEST_F(CloseRequestTest, CloseBoxAsksAndEndsOnlyWhenNothingIsLost) {
  const CloseCase cases[] = {
      {"saved", 1, 0, 0, Save::None, true},
      {"internal use", 0, 1, 0, Save::None, true},
      {"saved, internal use", 1, 1, 0, Save::None, true},
      {"no", 0, 0, platform::kAnswerNo, Save::None, true},
      {"cancel", 0, 0, platform::kAnswerCancel, Save::None, false},
      {"yes, saved", 0, 0, platform::kAnswerYes, Save::Succeeds, true},
      {"yes, save dialog cancelled", 0, 0, platform::kAnswerYes, Save::DialogCancelled, false},
      {"yes, save failed", 0, 0, platform::kAnswerYes, Save::Fails, false},
  };
  const std::vector<std::uint8_t> old = {1, 2, 3, 4};
  for (const CloseCase& c : cases) {
    WriteFileBytes(PathOf("plan.kvt"), old);
    ProjectState.Saved = c.saved;
    ProjectState.FileTitle = "neu";
    AppState.InternalUse = c.internalUse;
    dialogs_->Clear();
    if (c.answer != 0) dialogs_->Answer(c.answer);
    if (c.save == Save::Succeeds || c.save == Save::Fails) dialogs_->Answer(PathOf("plan"));
    platform::SetFileFaultHook([&c](platform::FileStep) { return c.save == Save::Fails; });

    EXPECT_EQ(Ended(CloseRequest(W)), c.ends) << c.name;
    platform::SetFileFaultHook({});

    if (c.answer == 0) {
      EXPECT_TRUE(dialogs_->Shown().empty()) << c.name;
    } else {
      ASSERT_FALSE(dialogs_->Shown().empty()) << c.name;
      const test_support::ShownBox& question = dialogs_->Shown().front();
      EXPECT_EQ(question.title, "VENDRALITH KVT-9 v2.01");
      EXPECT_EQ(question.text, "Möchten Sie die Änderungen in 'neu' speichern ?");
      EXPECT_EQ(question.buttons, platform::Buttons::YesNoCancel);
      EXPECT_EQ(AppState.MessageAnswer, c.answer);
    }
    if (c.save == Save::Succeeds) {
      EXPECT_EQ(FileBytes(PathOf("plan.kvt")).size(), 188u) << c.name;
    } else {
      EXPECT_EQ(FileBytes(PathOf("plan.kvt")), old) << c.name;
    }
    if (c.save == Save::Fails) {
      EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht erstellt werden!");
    }
    if (!c.ends) {
      EXPECT_EQ(ProjectState.Saved, 0) << c.name;
    }
  }
}

// An opened project is the file's until the user changes something: closing
// right after opening it, from the toolbar or the command line, asks
// nothing; typing into a field first brings the question back.
TEST_F(CloseRequestTest, OpenedProjectCountsAsSavedUntilAFieldIsTyped) {
  OneSpanOnTheLineLoadTab("4500");
  UserEnter(kDeadLoadField + 1, "1.5");
  UserSave(PathOf("plan"));
  for (const bool fromToolBar : {true, false}) {
    for (const bool typed : {false, true}) {
      const std::string name = std::string(fromToolBar ? "toolbar" : "command line") + (typed ? ", typed" : "");
      Restart();
      if (fromToolBar) {
        UserOpen(PathOf("plan.kvt"));
      } else {
        platform::SetCommandLineArguments({PathOf("plan.kvt")});
        EventState.NextArgument = 0;
        RunEventPass(platform::Event{platform::EventKind::Other, W});
        Pump();
        platform::SetCommandLineArguments({});
      }
      ASSERT_EQ(platform::GetText(W, kDeadLoadField + 1), "1.5") << name;
      ASSERT_EQ(ProjectState.FileTitle, "plan.kvt") << name;
      if (typed) UserEnter(kProjectNameField, "Halle Nord");
      dialogs_->Clear();
      dialogs_->Answer(platform::kAnswerCancel);
      EXPECT_EQ(Ended(CloseRequest(W)), !typed) << name;
      if (typed) {
        ASSERT_EQ(dialogs_->Shown().size(), 1u) << name;
        EXPECT_EQ(dialogs_->Last().text, "Möchten Sie die Änderungen in 'plan.kvt' speichern ?") << name;
      } else {
        EXPECT_TRUE(dialogs_->Shown().empty()) << name;
      }
    }
  }
}

// Closing an untouched project asks nothing, also after the open dialog
// was cancelled: the project is as it was.
TEST_F(CloseRequestTest, UntouchedProjectClosesWithoutAQuestionAfterACancelledOpen) {
  UserToolBar(kOpenProjectButton);  // the scripted dialog is cancelled
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().kind, test_support::BoxKind::Open);
  dialogs_->Clear();
  EXPECT_TRUE(Ended(CloseRequest(W)));
  EXPECT_TRUE(dialogs_->Shown().empty());
}

// F1 and F12 held end the program after the next event without a question,
// also with unsaved changes.
TEST_F(CloseRequestTest, F1AndF12EndTheProgramWithoutAQuestion) {
  ProjectState.Saved = 0;
  platform::KeyDownOrPressed(platform::Key::F1);
  platform::KeyDownOrPressed(platform::Key::F12);
  test_support::PressKey(W, platform::Key::F1);
  test_support::PressKey(W, platform::Key::F12);
  const std::vector<platform::Event> events = test_support::TakeAllEvents();
  ASSERT_FALSE(events.empty());
  EXPECT_TRUE(Ended(events.front()));
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_FALSE(FileExists(PathOf("plan.kvt")));
}

}  // namespace
}  // namespace project_test
