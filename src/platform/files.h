// Numbered files. Binary values are little-endian: a signed byte, a 4-byte
// integer and a 4-byte IEEE float. Text lines are Windows-1252 ended by CR LF.
// A created file is written to a temporary file beside the target and
// replaces it only when closed after every write succeeded, so a failed save
// never destroys the previous file. Nothing is thrown: every failure is
// returned to the caller.
// A path is the file system's own bytes, as a command-line argument or the
// file dialogs give them: any name the file system holds, also one that is
// not valid UTF-8 (a Latin-1 name from an old archive). ShownFileName makes
// the text to show for one.
// Defined in files.cpp, cp1252.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Creates (replaces on close) the file at `path` under number `file`; false
// when it cannot be created (for example a missing folder, or a file there
// that is not a regular file the user may write). The replaced file keeps
// its permissions; through a link, the file the link points to is replaced.
// Opening under a number still in use closes that file first, as CloseFile
// does.
bool CreateFile(int file, const std::string& path);
// The program's own files are small: a project file holds at most 53 460
// bytes of fields (52 lines of 1024 bytes and their CR LF, 27 numbers of 4
// bytes), a cross-section file at most 832. A larger file is no file of the
// program.
constexpr std::int64_t kLargestReadableFile = 64 * 1024;
// Opens an existing regular file for reading only and reads it whole, never
// more than one byte over kLargestReadableFile. False, and nothing read, for
// a larger file and for anything but a regular file: a folder, a device that
// never ends (/dev/zero), a pipe (which is not opened, so no wait for a writer).
bool OpenFileForReading(int file, const std::string& path);
bool FileIsOpen(int file);

bool WriteByte(int file, std::int8_t value);
bool WriteInt32(int file, std::int32_t value);
bool WriteFloat(int file, float value);
// Writes the text (UTF-8 in, Windows-1252 out, "?" for what it cannot hold)
// and CR LF.
bool WriteTextLine(int file, const std::string& text);

// Reads past the end give 0 and "". Operations on a number that is not open
// (or not open for that direction) do nothing and give 0, "" or false.
std::int8_t ReadByte(int file);
std::int32_t ReadInt32(int file);
float ReadFloat(int file);
// Reads up to CR LF, LF or the end; Windows-1252 in, UTF-8 out.
std::string ReadTextLine(int file);
// True when nothing more can be read: also for a number that is not open for
// reading, so a reading loop over a missing file ends.
bool AtEndOfFile(int file);

// Closes the file. For a created file this commits it: false when any write
// or the commit failed, and the previous file is then left as it was.
bool CloseFile(int file);
// Closes a created file without replacing the target.
void AbandonFile(int file);

// Tests force failures through this hook: it is asked before each write and
// before the commit and returns true to make that step fail.
enum class FileStep { Write, Commit };
void SetFileFaultHook(std::function<bool(FileStep)> hook);

// The text shown for a path or file name: its bytes read in the system's
// file-name encoding (UTF-8), each byte that is not valid there shown as
// U+FFFD. Always valid UTF-8.
std::string ShownFileName(const std::string& path);

// Windows-1252 codec: Latin-1 plus the 0x80-0x9F table.
std::string Utf8ToCp1252(const std::string& utf8);
std::string Cp1252ToUtf8(const std::string& bytes);

}  // namespace platform
