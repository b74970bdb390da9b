#include "support/main_window_test.h"

#include <cstdint>

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/windows.h"
#include "support/started_main_window.h"
#include "support/user_actions.h"

namespace test_support {
namespace {

constexpr int kGerman = 1;

}  // namespace

bool MainWindowTest::languageChanged_ = false;

void MainWindowTest::SetUp() {
  bool built = false;
  dialogs_ = &StartMainWindow(built);
  ASSERT_TRUE(built);
}

void MainWindowTest::TearDown() {
  platform::CloseWindow(kMainWindow);
  TakeAllEvents();
  if (languageChanged_) {
    UseLanguage(kGerman);
    languageChanged_ = false;
  }
}

void MainWindowTest::UseLanguage(int language) {
  CopyLanguageColumn(language);
  TextTables.Language = std::uint8_t(language);
  languageChanged_ = true;
}

}  // namespace test_support
