#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>

#include "platform/qt_bridge.h"

namespace platform {
namespace {

// A path is the file system's own bytes, whatever their encoding: the
// toolkit's file classes take names as text and cannot reach a name that is
// not valid UTF-8, so files are opened by the system's calls on the bytes.
//
// A created file collects its bytes in memory (the program's files are
// small); closing writes them to a temporary file made beside the target
// when the file was created, which then takes the target's place. A file
// opened for reading is read whole when opened and served from memory.
struct PendingFile {
  std::string target;     // the file the commit replaces
  std::string temporary;  // made empty beside it when created
  int descriptor = -1;
  bool writeFailed = false;
};

struct OpenFile {
  std::optional<PendingFile> output;
  QByteArray bytes;  // written so far, or the whole file read
  qsizetype position = 0;
};

std::map<int, OpenFile>& Files() {
  static std::map<int, OpenFile> files;
  return files;
}

std::function<bool(FileStep)>& FaultHook() {
  static std::function<bool(FileStep)> hook;
  return hook;
}

bool FaultForced(FileStep step) { return FaultHook() && FaultHook()(step); }

OpenFile* Find(int file) {
  const auto found = Files().find(file);
  return found == Files().end() ? nullptr : &found->second;
}

OpenFile* FindForWriting(int file) {
  OpenFile* open = Find(file);
  return open && open->output ? open : nullptr;
}

OpenFile* FindForReading(int file) {
  OpenFile* open = Find(file);
  return open && !open->output ? open : nullptr;
}

bool WriteBytes(int file, const char* data, qsizetype size) {
  OpenFile* open = FindForWriting(file);
  if (!open || open->output->writeFailed) return false;
  if (FaultForced(FileStep::Write)) {
    open->output->writeFailed = true;
    return false;
  }
  open->bytes.append(data, size);
  return true;
}

// Reads `size` bytes; false (and the rest of the file consumed) when fewer remain.
bool ReadBytes(int file, char* data, qsizetype size) {
  OpenFile* open = FindForReading(file);
  if (!open) return false;
  const qsizetype available = open->bytes.size() - open->position;
  if (available < size) {
    open->position = open->bytes.size();
    return false;
  }
  std::copy_n(open->bytes.constData() + open->position, size, data);
  open->position += size;
  return true;
}

template <typename Word>
bool WriteLittleEndian(int file, Word word) {
  std::array<char, sizeof(Word)> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
  return WriteBytes(file, bytes.data(), qsizetype(bytes.size()));
}

std::uint32_t ReadLittleEndian32(int file) {
  std::array<char, 4> bytes{};
  if (!ReadBytes(file, bytes.data(), qsizetype(bytes.size()))) return 0;
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) word |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
  return word;
}

}  // namespace

namespace {

// Only a regular file has an end to read to: a device such as /dev/zero
// never ends, and opening a pipe waits for a writer. The path is looked at
// before it is opened, so a pipe is never opened; the opened file is looked
// at once more (without waiting) in case the path was replaced in between.
int OpenRegularFile(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

// A byte 0 would end the name early: such a path names no file.
bool IsPath(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

// A save through a link replaces the file it points to, not the link.
std::string FileBehindLinks(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string RandomSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::uniform_int_distribution<int> letter(0, int(sizeof(kLetters)) - 2);
  std::string suffix = ".";
  for (int i = 0; i < 6; ++i) suffix += kLetters[letter(generator)];
  return suffix;
}

// The target's name with the suffix, cut so that the whole stays within the
// system's longest name (NAME_MAX bytes): a name of 255 bytes is saved too.
std::string TemporaryBeside(const std::string& target, const std::string& suffix) {
  const std::size_t nameStart = target.rfind('/') + 1;  // 0 without a folder
  const std::size_t nameLength = std::min(target.size() - nameStart, std::size_t(NAME_MAX) - suffix.size());
  return target.substr(0, nameStart + nameLength) + suffix;
}

// Makes the temporary file beside `target`. A new file gets the usual
// permissions (0666 less the user's mask); a replaced one keeps its own,
// and its content is never readable by others in between. Only a regular
// file the user may write is replaced.
std::optional<PendingFile> MakePendingFile(const std::string& target) {
  struct stat existing {};
  const bool replaces = ::stat(target.c_str(), &existing) == 0;
  if (replaces && (!S_ISREG(existing.st_mode) || ::access(target.c_str(), W_OK) != 0)) return std::nullopt;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = TemporaryBeside(target, RandomSuffix());
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) return std::nullopt;
    if (replaces) ::fchmod(descriptor, existing.st_mode & 07777);
    return PendingFile{target, std::move(temporary), descriptor, false};
  }
  return std::nullopt;
}

bool WriteAll(int descriptor, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor, data, std::size_t(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    left -= written;
  }
  return true;
}

// Writes, flushes to disk and renames; the temporary file is gone afterwards
// whatever failed.
bool Commit(PendingFile& pending, const QByteArray& bytes) {
  bool done = !pending.writeFailed && !FaultForced(FileStep::Commit) && WriteAll(pending.descriptor, bytes) &&
              ::fsync(pending.descriptor) == 0;
  done = ::close(pending.descriptor) == 0 && done;
  done = done && ::rename(pending.temporary.c_str(), pending.target.c_str()) == 0;
  if (!done) ::unlink(pending.temporary.c_str());
  return done;
}

void Discard(PendingFile& pending) {
  ::close(pending.descriptor);
  ::unlink(pending.temporary.c_str());
}

}  // namespace

bool CreateFile(int file, const std::string& path) {
  if (Find(file)) CloseFile(file);
  if (!IsPath(path)) return false;
  std::optional<PendingFile> pending = MakePendingFile(FileBehindLinks(path));
  if (!pending) return false;
  Files()[file] = OpenFile{std::move(pending), {}, 0};
  return true;
}

bool OpenFileForReading(int file, const std::string& path) {
  if (Find(file)) CloseFile(file);
  std::optional<QByteArray> content = ReadRegularFile(path, kLargestReadableFile);
  if (!content) return false;
  Files()[file] = OpenFile{std::nullopt, std::move(*content), 0};
  return true;
}

std::optional<QByteArray> ReadRegularFile(const std::string& path, std::int64_t largest) {
  if (!IsPath(path)) return std::nullopt;
  const int descriptor = OpenRegularFile(path);
  if (descriptor < 0) return std::nullopt;
  QFile input;
  if (!input.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return std::nullopt;
  }
  // A buffer of the file's size, not of the limit: the bytes live as long as
  // their user (a registered font, the whole run). One byte more tells a file
  // that grew since its size was taken (or a file of the system's that gives
  // its size as 0); the rest is then read, never more than one byte over the
  // limit.
  const qint64 size = input.size();
  if (size > largest) return std::nullopt;
  QByteArray content = input.read(size + 1);
  if (content.size() > size && content.size() <= largest) content += input.read(largest + 1 - content.size());
  if (input.error() != QFileDevice::NoError || content.size() > largest) return std::nullopt;
  return content;
}

bool FileIsOpen(int file) { return Find(file) != nullptr; }

bool WriteByte(int file, std::int8_t value) {
  const char byte = static_cast<char>(value);
  return WriteBytes(file, &byte, 1);
}

bool WriteInt32(int file, std::int32_t value) { return WriteLittleEndian(file, static_cast<std::uint32_t>(value)); }

bool WriteFloat(int file, float value) { return WriteLittleEndian(file, std::bit_cast<std::uint32_t>(value)); }

bool WriteTextLine(int file, const std::string& text) {
  const std::string line = Utf8ToCp1252(text) + "\r\n";
  return WriteBytes(file, line.data(), qsizetype(line.size()));
}

std::int8_t ReadByte(int file) {
  char byte = 0;
  return ReadBytes(file, &byte, 1) ? static_cast<std::int8_t>(byte) : 0;
}

std::int32_t ReadInt32(int file) { return static_cast<std::int32_t>(ReadLittleEndian32(file)); }

float ReadFloat(int file) { return std::bit_cast<float>(ReadLittleEndian32(file)); }

std::string ReadTextLine(int file) {
  OpenFile* open = FindForReading(file);
  if (!open) return "";
  const QByteArray& input = open->bytes;
  const qsizetype feed = input.indexOf('\n', open->position);
  const qsizetype end = feed < 0 ? input.size() : feed;
  qsizetype length = end - open->position;
  if (length > 0 && input[end - 1] == '\r') --length;
  const std::string line(input.constData() + open->position, std::size_t(length));
  open->position = feed < 0 ? input.size() : feed + 1;
  return Cp1252ToUtf8(line);
}

bool AtEndOfFile(int file) {
  const OpenFile* open = FindForReading(file);
  return !open || open->position >= open->bytes.size();
}

bool CloseFile(int file) {
  const auto found = Files().find(file);
  if (found == Files().end()) return false;
  OpenFile closed = std::move(found->second);
  Files().erase(found);
  return !closed.output || Commit(*closed.output, closed.bytes);
}

void AbandonFile(int file) {
  const auto found = Files().find(file);
  if (found == Files().end()) return;
  if (found->second.output) Discard(*found->second.output);
  Files().erase(found);
}

std::string PathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::string ShownFileName(const std::string& path) {
  return FromQt(QFile::decodeName(QByteArray(path.data(), qsizetype(path.size()))));
}

void SetFileFaultHook(std::function<bool(FileStep)> hook) { FaultHook() = std::move(hook); }

}  // namespace platform
