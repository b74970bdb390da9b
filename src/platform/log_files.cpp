#include "platform/log_files.h"

#include <QFile>
#include <map>
#include <memory>

#include "platform/files.h"

namespace platform {
namespace {

std::map<int, std::unique_ptr<QFile>>& Logs() {
  static std::map<int, std::unique_ptr<QFile>> logs;
  return logs;
}

}  // namespace

bool OpenLog(int log, const std::string& path, LogStart start) {
  CloseLog(log);
  auto file = std::make_unique<QFile>(QString::fromUtf8(path.data(), qsizetype(path.size())));
  const QIODevice::OpenMode mode =
      QIODevice::WriteOnly | (start == LogStart::New ? QIODevice::Truncate : QIODevice::Append);
  if (!file->open(mode)) return false;
  Logs()[log] = std::move(file);
  return true;
}

bool WriteLogLine(int log, const std::string& text) {
  const auto found = Logs().find(log);
  if (found == Logs().end()) return false;
  QFile& file = *found->second;
  const std::string line = Utf8ToCp1252(text) + "\r\n";
  return file.write(line.data(), qsizetype(line.size())) == qsizetype(line.size()) && file.flush();
}

void CloseLog(int log) { Logs().erase(log); }

}  // namespace platform
