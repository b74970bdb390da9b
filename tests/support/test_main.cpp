// One process runs every test: the toolkit application is created once,
// offscreen, with a private runtime folder and a fixed desktop.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "platform/system.h"
#include "platform/windows.h"
#include "support/scripted_dialogs.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  char runtimeDir[] = "/tmp/kvt-test-runtime-XXXXXX";
  if (mkdtemp(runtimeDir)) {
    chmod(runtimeDir, 0700);
    setenv("XDG_RUNTIME_DIR", runtimeDir, 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  platform::StartPlatform(argc, argv);
  platform::SetDesktopSizeOverride(1280, 1024);
  test_support::InstallScriptedDialogs();
  return RUN_ALL_TESTS();
}
