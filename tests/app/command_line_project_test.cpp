#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/event_loop.h"
#include "app/project_file_record.h"
#include "app/run_application.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/stock_texts.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "support/fake_instance_guard.h"
#include "support/scripted_dialogs.h"
#include "support/endless_files.h"
#include "support/memory_bound.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace {

using platform::GuardResult;
constexpr int W = kMainWindow;

// A project of an English user: a Rippe K5 element, spans of 4.5 m.
ProjectFileRecord EnglishProject() {
  ProjectFileRecord r;
  r.ModelItem = 1;
  r.SurfaceItem = 1;
  r.LayerItem = 1;
  r.ProfileItem = 3;  // closed: no warning about fill through an acoustic soffit
  r.HeightItem = 1;
  r.ServiceClassItem = 0;
  r.FireClassItem = 0;
  r.VibrationItem = 0;
  r.ProjectName = "Mill Lane";
  r.SpanCountItem = 0;
  r.SpanLength = {"", "4500", "", "", "", "", ""};
  r.UseCategoryState = 1;
  r.UseCategoryItem = 2;
  r.PartitionState = {1, 0, 0};
  r.NormEnState = 1;
  r.Language = 4;
  return r;
}

class CommandLineProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTemporaryFolder("kvt-command-line");
    ASSERT_FALSE(folder_.empty());
    const std::vector<std::uint8_t> bytes = EncodeProjectFile(EnglishProject());
    std::ofstream(Path("a.kvt"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         std::streamsize(bytes.size()));
    dialogs_ = &test_support::InstallScriptedDialogs();
  }
  void TearDown() override {
    Stop();
    platform::SetCommandLineArguments({});
    platform::UseStockTextLanguage(1);
    std::filesystem::remove_all(folder_);
  }
  static void Stop() {
    platform::CloseWindow(W);
    test_support::TakeAllEvents();
  }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  void Start(GuardResult guard, std::vector<std::string> arguments) {
    platform::SetCommandLineArguments(std::move(arguments));
    test_support::InstallFakeInstanceGuard(guard);
    StartProgram();
  }
  static void Pass() { RunEventPass(platform::Event{platform::EventKind::Other, W}); }
  static void ExpectOpened(const std::string& title) {
    EXPECT_EQ(TextTables.Language, 4);
    EXPECT_EQ(platform::GetText(W, kProjectNameField), "Mill Lane");
    EXPECT_EQ(platform::GetText(W, kSpanLengthField + 1), "4500");
    EXPECT_EQ(ProjectState.FileTitle, title);
    EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  " + title);
    EXPECT_FALSE(CurrentElement.Code.empty());
  }

  std::string folder_;
  test_support::ScriptedDialogHost* dialogs_ = nullptr;
};

TEST_F(CommandLineProjectTest, FirstCopyOpensTheFirstArgumentAtStartUp) {
  Start(GuardResult::Created, {Path("a.kvt")});
  ExpectOpened("a.kvt");
  for (const test_support::ShownBox& box : dialogs_->Shown()) ADD_FAILURE() << box.title << ": " << box.text;
  // The loop takes the next argument, and there is none: the open file's
  // path stays, for Save to propose.
  Pass();
  EXPECT_EQ(ProjectState.FilePath, Path("a.kvt"));
  EXPECT_EQ(platform::GetText(W, kProjectNameField), "Mill Lane");
}

// A second copy answered Yes, and a copy that could not take the lock,
// show the project as soon as start-up ends, before any event arrives.
TEST_F(CommandLineProjectTest, EveryCopyOpensTheFirstArgumentRightAfterTheQuestion) {
  for (GuardResult guard : {GuardResult::AlreadyExisted, GuardResult::Failed}) {
    dialogs_->Answer(platform::kAnswerYes);
    Start(guard, {Path("a.kvt")});
    ExpectOpened("a.kvt");
    EXPECT_EQ(dialogs_->Shown().size(), guard == GuardResult::AlreadyExisted ? 1u : 0u) << int(guard);
    EXPECT_EQ(ProjectState.FilePath, Path("a.kvt"));
    // The first pass has no further argument to take.
    Pass();
    EXPECT_EQ(ProjectState.FilePath, Path("a.kvt"));
    EXPECT_EQ(platform::GetText(W, kProjectNameField), "Mill Lane");
    Stop();
    dialogs_->Clear();
  }
}

TEST_F(CommandLineProjectTest, SecondCopyTellsAFileCannotBeReadRightAfterTheQuestion) {
  dialogs_->Answer(platform::kAnswerYes);
  Start(GuardResult::AlreadyExisted, {Path("missing.kvt")});
  EXPECT_THAT(dialogs_->ShownTexts(),
              ::testing::ElementsAre(::testing::StartsWith("Das Programm Vendralith KVT wird"),
                                     "Datei konnte nicht geladen werden!"));
  EXPECT_EQ(ProjectState.FilePath, "");  // no file open
  EXPECT_EQ(ProjectState.FileTitle, "neu");
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  neu");
}

TEST_F(CommandLineProjectTest, MissingArgumentLeavesTheStartState) {
  Start(GuardResult::Created, {Path("missing.kvt")});
  EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!");
  EXPECT_EQ(TextTables.Language, 1);
  EXPECT_EQ(ProjectState.FileTitle, "neu");
  EXPECT_EQ(ProjectState.Saved, 1);
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  neu");
  EXPECT_FALSE(std::filesystem::exists(Path("missing.kvt")));
}

// The argument's bytes are the file's name, whatever their encoding.
TEST_F(CommandLineProjectTest, ArgumentInAnyEncodingOpensItsFile) {
  const std::string latin1 = Path("M\xFCller.kvt");
  std::filesystem::rename(Path("a.kvt"), latin1);
  Start(GuardResult::Created, {latin1});
  ExpectOpened("M\xEF\xBF\xBDller.kvt");
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_EQ(ProjectState.FilePath, latin1);
}

// What is no regular file is refused at once and leaves the start state: a
// device that never ends, a pipe that no program writes to, a folder.
TEST_F(CommandLineProjectTest, SpecialFileArgumentsLeaveTheStartState) {
  test_support::PipeWithoutWriter pipe(Path("pipe.kvt"));
  ASSERT_TRUE(pipe.Made());
  const test_support::MemoryBound bound;
  for (const std::string& path : {std::string(test_support::kEndlessDevice), pipe.Path(), folder_}) {
    dialogs_->Clear();
    const auto start = std::chrono::steady_clock::now();
    Start(GuardResult::Created, {path});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
    EXPECT_EQ(dialogs_->Last().text, "Datei konnte nicht geladen werden!") << path;
    EXPECT_EQ(ProjectState.FileTitle, "neu") << path;
    EXPECT_EQ(ProjectState.Saved, 1) << path;
    EXPECT_EQ(platform::GetText(W, kProjectNameField), "") << path;
    Stop();
  }
}

}  // namespace
