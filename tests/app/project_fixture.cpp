#include "app/project_fixture.h"

#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/event_loop.h"
#include "common/main_window_controls.h"
#include "platform/files.h"
#include "platform/stock_texts.h"
#include "platform/windows.h"
#include "support/started_main_window.h"
#include "support/temporary_folder.h"
#include "support/user_actions.h"

namespace project_test {

namespace fs = std::filesystem;

ByteBuilder& ByteBuilder::Long(std::int32_t value) {
  const auto word = std::bit_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes_.push_back(std::uint8_t(word >> (8 * k)));
  return *this;
}

ByteBuilder& ByteBuilder::Float(float value) { return Long(std::bit_cast<std::int32_t>(value)); }

ByteBuilder& ByteBuilder::Line(const std::string& cp1252) {
  bytes_.insert(bytes_.end(), cp1252.begin(), cp1252.end());
  bytes_.push_back('\r');
  bytes_.push_back('\n');
  return *this;
}

ByteBuilder& ByteBuilder::Lines(int count) {
  for (int i = 0; i < count; ++i) Line();
  return *this;
}

void ProjectFixture::SetUp() {
  ElementTabFixture::SetUp();
  folder_ = test_support::MakeTemporaryFolder("kvt-project");
  ASSERT_FALSE(folder_.empty());
}

void ProjectFixture::TearDown() {
  platform::SetFileFaultHook({});
  platform::UseStockTextLanguage(1);
  ElementTabFixture::TearDown();
  fs::remove_all(folder_);
}

std::vector<std::uint8_t> ProjectFixture::FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ProjectFixture::WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool ProjectFixture::FileExists(const std::string& path) { return fs::exists(path); }

std::vector<std::string> ProjectFixture::FolderEntries() const {
  std::vector<std::string> entries;
  for (const auto& entry : fs::directory_iterator(folder_)) entries.push_back(entry.path().filename().string());
  return entries;
}

void ProjectFixture::UserToolBar(int item) {
  test_support::ClickToolBarButton(kMainWindow, kMainToolBar, item);
  Pump();
}

void ProjectFixture::UserSave(const std::string& answer) {
  dialogs_->Answer(answer);
  UserToolBar(kSaveProjectButton);
}

void ProjectFixture::UserOpen(const std::string& answer) {
  dialogs_->Answer(answer);
  UserToolBar(kOpenProjectButton);
}

void ProjectFixture::Restart() {
  platform::CloseWindow(kMainWindow);
  test_support::TakeAllEvents();
  platform::UseStockTextLanguage(1);
  bool built = false;
  dialogs_ = &test_support::StartMainWindow(built);
  ASSERT_TRUE(built);
}

}  // namespace project_test
