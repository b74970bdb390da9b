// One process runs every test: the toolkit application is created once,
// offscreen, with private runtime and settings folders and a fixed desktop,
// every test starts from the program's start values, and every page a test
// prints on the recording printer is held to the page's frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/program_state.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "support/page_audit.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"

namespace {

// Runs before each test's fixture is built, so no test sees what an earlier
// one left in the program-wide records.
class FreshProgramState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetProgramState(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string runtimeDir = test_support::MakeTemporaryFolder("kvt-test-runtime");
  if (!runtimeDir.empty()) setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
  // The file dialog keeps its state in the user's settings: the tests keep
  // theirs in a scratch folder, never in the real home.
  const std::string configDir = test_support::MakeTemporaryFolder("kvt-test-config");
  if (!configDir.empty()) setenv("XDG_CONFIG_HOME", configDir.c_str(), 1);
  ::testing::InitGoogleTest(&argc, argv);
  platform::StartPlatform(argc, argv);
  platform::SetDesktopSizeOverride(1280, 1024);
  test_support::InstallScriptedDialogs();
  test_support::AuditEveryRecordedJob();
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramState);
  const int result = RUN_ALL_TESTS();
  std::error_code ignored;
  if (!runtimeDir.empty()) std::filesystem::remove_all(runtimeDir, ignored);
  if (!configDir.empty()) std::filesystem::remove_all(configDir, ignored);
  return result;
}
