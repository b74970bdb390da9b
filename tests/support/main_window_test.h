// Fixture for tests that drive the main window: started as start-up leaves
// it (see started_main_window.h), closed again after the test with its
// events taken, and the program's texts back in German when a test switched
// them.
#pragma once

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace test_support {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Switches the program's texts to language 1..4.
  static void UseLanguage(int language);

  ScriptedDialogHost* dialogs_ = nullptr;

 private:
  static bool languageChanged_;
};

}  // namespace test_support
