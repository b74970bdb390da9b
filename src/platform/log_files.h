// Log files: text written line by line, Windows-1252 with CR LF, each line
// on disk once it is written, so a run stopped half-way leaves every line it
// wrote. The numbered files of files.h commit a created file only when it is
// closed and would lose them all. Log files have numbers of their own.
// Nothing is thrown: every failure is returned to the caller.
// Defined in log_files.cpp.
#pragma once

#include <string>

namespace platform {

enum class LogStart {
  New,     // created anew, empty
  Append,  // opened at its end, created when missing
};

// Opens the log at `path` under number `log`; false when it cannot be
// created or opened (a missing folder, a folder of that name). Opening under
// a number in use closes that log first.
bool OpenLog(int log, const std::string& path, LogStart start);
// Writes the text (UTF-8 in, Windows-1252 out) and CR LF and flushes it;
// false when the log is not open or the line did not reach the file.
bool WriteLogLine(int log, const std::string& text);
void CloseLog(int log);

}  // namespace platform
