#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <memory>

namespace platform {
namespace {

// A created file writes through a QSaveFile; a file opened for reading is
// read whole when opened (the program's files are small) and served from memory.
struct OpenFile {
  std::unique_ptr<QSaveFile> output;
  bool writeFailed = false;
  QByteArray input;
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
  if (!open || open->writeFailed) return false;
  if (FaultForced(FileStep::Write) || open->output->write(data, size) != size) {
    open->writeFailed = true;
    return false;
  }
  return true;
}

// Reads `size` bytes; false (and the rest of the file consumed) when fewer remain.
bool ReadBytes(int file, char* data, qsizetype size) {
  OpenFile* open = FindForReading(file);
  if (!open) return false;
  const qsizetype available = open->input.size() - open->position;
  if (available < size) {
    open->position = open->input.size();
    return false;
  }
  std::copy_n(open->input.constData() + open->position, size, data);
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

// Only a regular file has an end to read to: a device such as /dev/zero
// never ends, and opening a pipe waits for a writer. The path is looked at
// before it is opened, so a pipe is never opened; the opened file is looked
// at once more (without waiting) in case the path was replaced in between.
int OpenRegularFile(const std::string& path) {
  const QByteArray name = QFile::encodeName(QString::fromUtf8(path.data(), qsizetype(path.size())));
  struct stat status {};
  if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return -1;
  const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

}  // namespace

bool CreateFile(int file, const std::string& path) {
  if (Find(file)) CloseFile(file);
  auto output = std::make_unique<QSaveFile>(QString::fromUtf8(path.data(), qsizetype(path.size())));
  if (!output->open(QIODevice::WriteOnly)) return false;
  Files()[file] = OpenFile{std::move(output), false, {}, 0};
  return true;
}

bool OpenFileForReading(int file, const std::string& path) {
  if (Find(file)) CloseFile(file);
  const int descriptor = OpenRegularFile(path);
  if (descriptor < 0) return false;
  QFile input;
  if (!input.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(descriptor);
    return false;
  }
  // One byte more than the limit tells a file over it, however it grows.
  QByteArray content = input.read(kLargestReadableFile + 1);
  if (input.error() != QFileDevice::NoError || content.size() > kLargestReadableFile) return false;
  Files()[file] = OpenFile{nullptr, false, std::move(content), 0};
  return true;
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
  const QByteArray& input = open->input;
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
  return !open || open->position >= open->input.size();
}

bool CloseFile(int file) {
  const auto found = Files().find(file);
  if (found == Files().end()) return false;
  std::unique_ptr<QSaveFile> output = std::move(found->second.output);
  const bool writeFailed = found->second.writeFailed;
  Files().erase(found);
  if (!output) return true;
  if (writeFailed || FaultForced(FileStep::Commit)) {
    output->cancelWriting();
    output->commit();  // removes the temporary file, leaves the target alone
    return false;
  }
  return output->commit();
}

void AbandonFile(int file) {
  const auto found = Files().find(file);
  if (found == Files().end()) return;
  if (found->second.output) found->second.output->cancelWriting();
  Files().erase(found);  // an uncommitted QSaveFile discards its temporary file
}

void SetFileFaultHook(std::function<bool(FileStep)> hook) { FaultHook() = std::move(hook); }

}  // namespace platform
