// Fixture for tests of project files, the language switch and closing: the
// main window as start-up leaves it, a private folder for files, and the
// toolbar used as a user uses it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "input/element_tab_fixture.h"

namespace project_test {

// The bytes of a project file as the format describes them, put together
// field by field without the program's encoder.
class ByteBuilder {
 public:
  ByteBuilder& Long(std::int32_t value);
  ByteBuilder& Float(float value);
  // The text's bytes as given (Windows-1252) and CR LF.
  ByteBuilder& Line(const std::string& cp1252 = "");
  ByteBuilder& Lines(int count);
  std::vector<std::uint8_t> Take() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

class ProjectFixture : public element_test::ElementTabFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }
  static std::vector<std::uint8_t> FileBytes(const std::string& path);
  static void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
  static bool FileExists(const std::string& path);
  std::vector<std::string> FolderEntries() const;

  // A toolbar button clicked and its events run.
  static void UserToolBar(int item);
  // The save button with `answer` typed into the save dialog.
  void UserSave(const std::string& answer);
  // The open button with `answer` chosen in the open dialog (a close
  // question before it needs its answer queued first).
  void UserOpen(const std::string& answer);
  // Drops the main window and starts the program afresh, as a new run does.
  void Restart();

  std::string folder_;
};

}  // namespace project_test
