#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt_bridge.h"
#include "support/endless_files.h"
#include "support/memory_bound.h"
#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::FileStep;

constexpr int kFile = 1;

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = test_support::MakeTemporaryFolder("kvt-files");
    ASSERT_FALSE(folder_.empty());
  }
  void TearDown() override {
    platform::SetFileFaultHook({});
    platform::AbandonFile(kFile);
    fs::remove_all(folder_);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string Raw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void PutRaw(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  int FilesInFolder() const { return int(std::distance(fs::directory_iterator(folder_), fs::directory_iterator())); }

  fs::path folder_;
};

// The program's own files are small; a larger one is refused unread.
TEST_F(FilesTest, FilesOverTheLimitAreNotOpened) {
  PutRaw(PathOf("limit.bin"), std::string(std::size_t(platform::kLargestReadableFile), 'a'));
  ASSERT_TRUE(platform::OpenFileForReading(kFile, PathOf("limit.bin")));
  EXPECT_EQ(platform::ReadByte(kFile), 'a');
  platform::CloseFile(kFile);
  PutRaw(PathOf("over.bin"), std::string(std::size_t(platform::kLargestReadableFile) + 1, 'a'));
  EXPECT_FALSE(platform::OpenFileForReading(kFile, PathOf("over.bin")));
  EXPECT_FALSE(platform::FileIsOpen(kFile));
  EXPECT_FALSE(platform::OpenFileForReading(kFile, folder_.string()));  // a folder is no file
}

// Only a regular file has an end: a device that never ends, a pipe without
// a writer (whose opening would wait for one), a folder and a link to the
// device are refused at once, without reading.
TEST_F(FilesTest, OnlyRegularFilesAreOpened) {
  test_support::PipeWithoutWriter pipe(PathOf("pipe"));
  ASSERT_TRUE(pipe.Made());
  fs::create_symlink(test_support::kEndlessDevice, PathOf("link to zero"));
  PutRaw(PathOf("regular"), "ab");
  fs::create_symlink(PathOf("regular"), PathOf("link to regular"));
  const test_support::MemoryBound bound;
  for (const std::string& path :
       {std::string(test_support::kEndlessDevice), pipe.Path(), folder_.string(), PathOf("link to zero")}) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(platform::OpenFileForReading(kFile, path)) << path;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
    EXPECT_FALSE(platform::FileIsOpen(kFile)) << path;
    EXPECT_TRUE(platform::AtEndOfFile(kFile)) << path;
  }
  ASSERT_TRUE(platform::OpenFileForReading(kFile, PathOf("link to regular")));
  EXPECT_EQ(platform::ReadByte(kFile), 'a');
}

// A file is read into a buffer of its own size, whatever the limit: the
// bytes of a font stay with the font database for the whole run, and a
// buffer of a limit of megabytes would stay with them. The limit still
// holds, one byte over it refused.
TEST_F(FilesTest, AFileIsReadIntoABufferOfItsSize) {
  constexpr std::int64_t kFontLimit = 16 << 20;
  struct Case {
    const char* name;
    std::size_t size;
    std::int64_t limit;
    bool read;
  };
  const Case cases[] = {
      {"empty", 0, kFontLimit, true},
      {"a record", 325, kFontLimit, true},
      {"a font's size", 140 * 1024, kFontLimit, true},
      {"at the limit", 4096, 4096, true},
      {"one byte over the limit", 4097, 4096, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes(c.size, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = char(k * 7 + k / 251);
    PutRaw(PathOf("file"), bytes);
    const std::optional<QByteArray> content = platform::ReadRegularFile(PathOf("file"), c.limit);
    ASSERT_EQ(content.has_value(), c.read);
    if (!c.read) continue;
    EXPECT_TRUE(content->toStdString() == bytes);
    EXPECT_LE(std::size_t(content->capacity()), 2 * c.size + 64);
  }
}

// A file of the system's gives its size as 0 and holds more: it is read on
// to its end, and refused when it holds more than the limit, as a file that
// grows while it is read.
TEST_F(FilesTest, AFileThatHoldsMoreThanItsSizeIsReadToItsEnd) {
  const std::string path = "/proc/self/cmdline";
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size != 0) {
    GTEST_SKIP() << "no file of the system that gives its size as 0";
  }
  const std::string whole = Raw(path);
  ASSERT_GT(whole.size(), 1u);
  const std::optional<QByteArray> content = platform::ReadRegularFile(path, platform::kLargestReadableFile);
  ASSERT_TRUE(content.has_value());
  EXPECT_TRUE(content->toStdString() == whole);
  EXPECT_TRUE(platform::ReadRegularFile(path, std::int64_t(whole.size())).has_value());
  EXPECT_FALSE(platform::ReadRegularFile(path, std::int64_t(whole.size()) - 1).has_value());
}

TEST_F(FilesTest, BinaryValuesAreLittleEndianOnDisk) {
  const std::string path = PathOf("values.bin");
  ASSERT_TRUE(platform::CreateFile(kFile, path));
  EXPECT_TRUE(platform::WriteByte(kFile, -1));
  EXPECT_TRUE(platform::WriteInt32(kFile, 0x01020304));
  EXPECT_TRUE(platform::WriteFloat(kFile, 1.0f));
  EXPECT_TRUE(platform::WriteInt32(kFile, -2));
  ASSERT_TRUE(platform::CloseFile(kFile));
  EXPECT_EQ(Raw(path), std::string("\xFF\x04\x03\x02\x01\x00\x00\x80\x3F\xFE\xFF\xFF\xFF", 13));

  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  EXPECT_EQ(platform::ReadByte(kFile), -1);
  EXPECT_EQ(platform::ReadInt32(kFile), 0x01020304);
  EXPECT_EQ(platform::ReadFloat(kFile), 1.0f);
  EXPECT_FALSE(platform::AtEndOfFile(kFile));
  EXPECT_EQ(platform::ReadInt32(kFile), -2);
  EXPECT_TRUE(platform::AtEndOfFile(kFile));
  EXPECT_TRUE(platform::CloseFile(kFile));
}

TEST_F(FilesTest, ExtremeValuesRoundTripBitForBit) {
  const std::int32_t integers[] = {INT_MIN, INT_MAX, -1, 0};
  const float floats[] = {-0.0f, 3.14159f, 1e-40f /* subnormal */, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max()};
  const std::string path = PathOf("extremes.bin");
  ASSERT_TRUE(platform::CreateFile(kFile, path));
  for (const std::int32_t value : integers) platform::WriteInt32(kFile, value);
  for (const float value : floats) platform::WriteFloat(kFile, value);
  for (const std::int8_t value : {std::int8_t{-128}, std::int8_t{127}}) platform::WriteByte(kFile, value);
  ASSERT_TRUE(platform::CloseFile(kFile));

  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  for (const std::int32_t value : integers) EXPECT_EQ(platform::ReadInt32(kFile), value);
  for (const float value : floats) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(platform::ReadFloat(kFile)), std::bit_cast<std::uint32_t>(value)) << value;
  }
  EXPECT_EQ(platform::ReadByte(kFile), -128);
  EXPECT_EQ(platform::ReadByte(kFile), 127);
}

TEST_F(FilesTest, ReadsPastTheEndGiveZeroAndEmptyText) {
  const std::string path = PathOf("short.bin");
  PutRaw(path, "\x07\x08");
  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  EXPECT_EQ(platform::ReadInt32(kFile), 0);  // only two bytes left: none of them is used
  EXPECT_TRUE(platform::AtEndOfFile(kFile));
  EXPECT_EQ(platform::ReadByte(kFile), 0);
  EXPECT_EQ(platform::ReadFloat(kFile), 0.0f);
  EXPECT_EQ(platform::ReadTextLine(kFile), "");
  EXPECT_TRUE(platform::AtEndOfFile(kFile));
}

TEST_F(FilesTest, TextLinesAreWindows1252WithCrLf) {
  const std::string path = PathOf("lines.txt");
  ASSERT_TRUE(platform::CreateFile(kFile, path));
  for (const char* line : {"Größe", "€", "中", ""}) EXPECT_TRUE(platform::WriteTextLine(kFile, line));
  ASSERT_TRUE(platform::CloseFile(kFile));
  EXPECT_EQ(Raw(path), "\x47\x72\xF6\xDF\x65\r\n\x80\r\n?\r\n\r\n");

  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  for (const char* line : {"Größe", "€", "?", ""}) EXPECT_EQ(platform::ReadTextLine(kFile), line);
  EXPECT_TRUE(platform::AtEndOfFile(kFile));
}

TEST_F(FilesTest, ReadingAcceptsCrLfLfAndAnUnendedLastLine) {
  const std::string path = PathOf("mixed.txt");
  PutRaw(path, "a\r\nb\n\r\nc d\xE4");
  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  for (const char* line : {"a", "b", "", "c dä"}) {
    EXPECT_FALSE(platform::AtEndOfFile(kFile));
    EXPECT_EQ(platform::ReadTextLine(kFile), line);
  }
  EXPECT_TRUE(platform::AtEndOfFile(kFile));
}

TEST_F(FilesTest, ASaveReplacesTheOldFileOnlyWhenClosed) {
  const std::string path = PathOf("project.dat");
  PutRaw(path, "old content");
  ASSERT_TRUE(platform::CreateFile(kFile, path));
  ASSERT_TRUE(platform::WriteTextLine(kFile, "new"));
  EXPECT_EQ(Raw(path), "old content");
  ASSERT_TRUE(platform::CloseFile(kFile));
  EXPECT_EQ(Raw(path), "new\r\n");
  EXPECT_EQ(FilesInFolder(), 1);
}

// Whatever step fails, the save reports it and the previous file stays as it
// was, with no temporary file left beside it.
TEST_F(FilesTest, AFailedSaveLeavesThePreviousFileByteIdentical) {
  struct Case {
    const char* name;
    FileStep failingStep;
    int failingWrite;  // 1-based; for a failing write
  };
  const Case cases[] = {
      {"first write", FileStep::Write, 1},
      {"third write", FileStep::Write, 3},
      {"commit", FileStep::Commit, 0},
  };
  const std::string path = PathOf("project.dat");
  const std::string previous("previous\0bytes\xFF", 15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PutRaw(path, previous);
    int writes = 0;
    platform::SetFileFaultHook([&](FileStep step) {
      if (step == FileStep::Write) ++writes;
      return step == c.failingStep && (step == FileStep::Commit || writes == c.failingWrite);
    });
    ASSERT_TRUE(platform::CreateFile(kFile, path));
    // From the failing write on, every write reports the broken save.
    for (int i = 1; i <= 4; ++i) {
      const bool accepted = c.failingStep == FileStep::Commit || i < c.failingWrite;
      EXPECT_EQ(platform::WriteInt32(kFile, i), accepted) << "write " << i;
    }
    EXPECT_FALSE(platform::CloseFile(kFile));
    EXPECT_FALSE(platform::FileIsOpen(kFile));
    EXPECT_EQ(Raw(path), previous);
    EXPECT_EQ(FilesInFolder(), 1);
  }
}

TEST_F(FilesTest, AbandonedFileLeavesTheTargetAlone) {
  const std::string path = PathOf("project.dat");
  PutRaw(path, "kept");
  ASSERT_TRUE(platform::CreateFile(kFile, path));
  platform::WriteTextLine(kFile, "discarded");
  platform::AbandonFile(kFile);
  EXPECT_FALSE(platform::FileIsOpen(kFile));
  EXPECT_EQ(Raw(path), "kept");
  EXPECT_EQ(FilesInFolder(), 1);
}

// The longest names the system takes are saved, new and over an old file:
// the temporary file beside them stays within the same limit.
TEST_F(FilesTest, NamesOfTheLongestLengthAreSaved) {
  for (const std::size_t length : {std::size_t(248), std::size_t(249), std::size_t(NAME_MAX)}) {
    const std::string path = PathOf(std::string(length - 4, 'a') + ".kvt");
    for (const std::string content : {"first", "second"}) {
      ASSERT_TRUE(platform::CreateFile(kFile, path)) << length;
      ASSERT_TRUE(platform::WriteTextLine(kFile, content));
      ASSERT_TRUE(platform::CloseFile(kFile)) << length;
      EXPECT_EQ(Raw(path), content + "\r\n") << length;
    }
    EXPECT_EQ(FilesInFolder(), 1);
    fs::remove(path);
  }
}

// Paths are the file system's bytes: a Latin-1 name in a Latin-1 folder is
// created, replaced and read under exactly those bytes, with no file left
// under a name the bytes would become as UTF-8 text.
TEST_F(FilesTest, NamesInAnyEncodingAreCreatedReplacedAndRead) {
  const fs::path latin1Folder = folder_ / "Gr\xFCn";
  ASSERT_TRUE(fs::create_directory(latin1Folder));
  const std::string path = (latin1Folder / "M\xFCller.kvt").string();
  for (const std::string content : {"first", "second"}) {
    ASSERT_TRUE(platform::CreateFile(kFile, path));
    ASSERT_TRUE(platform::WriteTextLine(kFile, content));
    ASSERT_TRUE(platform::CloseFile(kFile));
    EXPECT_EQ(Raw(path), content + "\r\n");
  }
  ASSERT_EQ(FilesInFolder(), 1);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(latin1Folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"M\xFCller.kvt"});
  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  EXPECT_EQ(platform::ReadTextLine(kFile), "second");
}

// A save replaces the file the path names as that file was: its permissions
// stay, a link keeps pointing at it; a new file gets the user's usual ones.
TEST_F(FilesTest, ASaveKeepsPermissionsAndLinks) {
  const auto save = [](const std::string& path, const std::string& text) {
    return platform::CreateFile(kFile, path) && platform::WriteTextLine(kFile, text) && platform::CloseFile(kFile);
  };
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_TRUE(save(PathOf("new.dat"), "new"));
  EXPECT_EQ(fs::status(PathOf("new.dat")).permissions(), fs::perms(0666 & ~mask));

  PutRaw(PathOf("shared.dat"), "old");
  fs::permissions(PathOf("shared.dat"), fs::perms(0640));
  ASSERT_TRUE(save(PathOf("shared.dat"), "replaced"));
  EXPECT_EQ(Raw(PathOf("shared.dat")), "replaced\r\n");
  EXPECT_EQ(fs::status(PathOf("shared.dat")).permissions(), fs::perms(0640));

  fs::create_symlink(PathOf("shared.dat"), PathOf("link.dat"));
  ASSERT_TRUE(save(PathOf("link.dat"), "through the link"));
  EXPECT_TRUE(fs::is_symlink(PathOf("link.dat")));
  EXPECT_EQ(Raw(PathOf("shared.dat")), "through the link\r\n");
  EXPECT_EQ(FilesInFolder(), 3);
}

// A byte 0 would cut the name short: such a path names no file.
TEST_F(FilesTest, PathsWithAByteZeroNameNoFile) {
  PutRaw(PathOf("cut"), "x");
  const std::string path = PathOf("cut") + std::string(1, '\0') + "rest";
  EXPECT_FALSE(platform::CreateFile(kFile, path));
  EXPECT_FALSE(platform::OpenFileForReading(kFile, path));
  EXPECT_EQ(Raw(PathOf("cut")), "x");
}

TEST(ShownFileNameTest, BytesThatAreNoUtf8ShowAsReplacementCharacters) {
  struct Case {
    std::string path;
    std::string shown;
  };
  const Case cases[] = {
      {"/home/plan.kvt", "/home/plan.kvt"},
      {"M\xC3\xBCller.kvt", "M\xC3\xBCller.kvt"},       // UTF-8 stays as it is
      {"M\xFCller.kvt", "M\xEF\xBF\xBDller.kvt"},        // Latin-1 \xFC
      {"\xC4rger \xDF.kvt", "\xEF\xBF\xBDrger \xEF\xBF\xBD.kvt"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ShownFileName(c.path), c.shown) << c.path;
}

TEST_F(FilesTest, MissingFolderOrFileCannotBeOpened) {
  EXPECT_FALSE(platform::CreateFile(kFile, PathOf("no-such-folder/x.dat")));
  EXPECT_FALSE(platform::FileIsOpen(kFile));
  EXPECT_FALSE(platform::OpenFileForReading(kFile, PathOf("missing.dat")));
  EXPECT_FALSE(platform::FileIsOpen(kFile));
}

TEST_F(FilesTest, UnknownNumbersAndWrongDirectionsDoNothing) {
  constexpr int kUnknown = 77;
  EXPECT_FALSE(platform::WriteByte(kUnknown, 1));
  EXPECT_FALSE(platform::WriteInt32(kUnknown, 1));
  EXPECT_FALSE(platform::WriteFloat(kUnknown, 1));
  EXPECT_FALSE(platform::WriteTextLine(kUnknown, "x"));
  EXPECT_EQ(platform::ReadByte(kUnknown), 0);
  EXPECT_EQ(platform::ReadInt32(kUnknown), 0);
  EXPECT_EQ(platform::ReadFloat(kUnknown), 0.0f);
  EXPECT_EQ(platform::ReadTextLine(kUnknown), "");
  EXPECT_TRUE(platform::AtEndOfFile(kUnknown));  // so a reading loop ends
  EXPECT_FALSE(platform::CloseFile(kUnknown));

  const std::string path = PathOf("data.bin");
  PutRaw(path, "\x05\x06");
  ASSERT_TRUE(platform::OpenFileForReading(kFile, path));
  EXPECT_FALSE(platform::WriteByte(kFile, 9));
  EXPECT_EQ(platform::ReadByte(kFile), 5);
  ASSERT_TRUE(platform::CloseFile(kFile));
  EXPECT_EQ(Raw(path), "\x05\x06");

  ASSERT_TRUE(platform::CreateFile(kFile, path));
  EXPECT_EQ(platform::ReadByte(kFile), 0);
  EXPECT_TRUE(platform::WriteByte(kFile, 9));
  ASSERT_TRUE(platform::CloseFile(kFile));
  EXPECT_EQ(Raw(path), "\x09");
}

}  // namespace
