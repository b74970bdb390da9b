#include "platform/log_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::LogStart;

constexpr int kLog = 1;

class LogFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTemporaryFolder("kvt-logs");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    platform::CloseLog(kLog);
    fs::remove_all(folder_);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string Raw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path folder_;
};

// Each line is on disk, in Windows-1252 with CR LF, as soon as it is written.
TEST_F(LogFilesTest, EveryLineIsOnDiskOnceWritten) {
  const std::string path = PathOf("log.txt");
  ASSERT_TRUE(platform::OpenLog(kLog, path, LogStart::New));
  EXPECT_EQ(Raw(path), "");
  EXPECT_TRUE(platform::WriteLogLine(kLog, "Höhe : 1 : 0"));
  EXPECT_EQ(Raw(path), "H\xF6he : 1 : 0\r\n");
  EXPECT_TRUE(platform::WriteLogLine(kLog, "zwei"));
  EXPECT_EQ(Raw(path), "H\xF6he : 1 : 0\r\nzwei\r\n");
  platform::CloseLog(kLog);
  EXPECT_FALSE(platform::WriteLogLine(kLog, "closed"));
  EXPECT_EQ(Raw(path), "H\xF6he : 1 : 0\r\nzwei\r\n");
}

TEST_F(LogFilesTest, NewEmptiesAnOldLogAndAppendFollowsIt) {
  const struct {
    LogStart start;
    const char* expected;
  } cases[] = {{LogStart::New, "neu\r\n"}, {LogStart::Append, "alt\r\nneu\r\n"}};
  for (const auto& c : cases) {
    const std::string path = PathOf("log.txt");
    std::ofstream(path, std::ios::binary) << "alt\r\n";
    ASSERT_TRUE(platform::OpenLog(kLog, path, c.start));
    EXPECT_TRUE(platform::WriteLogLine(kLog, "neu"));
    platform::CloseLog(kLog);
    EXPECT_EQ(Raw(path), c.expected);
  }
}

TEST_F(LogFilesTest, AppendingCreatesAMissingLog) {
  const std::string path = PathOf("missing.txt");
  ASSERT_TRUE(platform::OpenLog(kLog, path, LogStart::Append));
  EXPECT_TRUE(platform::WriteLogLine(kLog, "eins"));
  EXPECT_EQ(Raw(path), "eins\r\n");
}

TEST_F(LogFilesTest, FailuresAreReturned) {
  fs::create_directory(PathOf("folder.txt"));
  for (LogStart start : {LogStart::New, LogStart::Append}) {
    EXPECT_FALSE(platform::OpenLog(kLog, PathOf("folder.txt"), start));
    EXPECT_FALSE(platform::OpenLog(kLog, PathOf("no/such/folder.txt"), start));
  }
  EXPECT_FALSE(platform::WriteLogLine(kLog, "not open"));
  // A line that does not reach the disk.
  ASSERT_TRUE(platform::OpenLog(kLog, "/dev/full", LogStart::Append));
  EXPECT_FALSE(platform::WriteLogLine(kLog, "full"));
}

}  // namespace
