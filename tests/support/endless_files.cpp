#include "support/endless_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace test_support {

PipeWithoutWriter::PipeWithoutWriter(std::string path, std::chrono::milliseconds patience) : path_(std::move(path)) {
  made_ = ::mkfifo(path_.c_str(), 0600) == 0;
  if (made_) watch_ = std::thread([this, patience] { ReleaseWaitingReaders(patience); });
}

PipeWithoutWriter::~PipeWithoutWriter() {
  done_ = true;
  if (watch_.joinable()) watch_.join();
  if (made_) ::unlink(path_.c_str());
}

// Opening for writing without waiting succeeds only while a reader has the
// pipe open (or waits to); closing it again ends that reader's wait.
void PipeWithoutWriter::ReleaseWaitingReaders(std::chrono::milliseconds patience) {
  constexpr auto kStep = std::chrono::milliseconds(10);
  const auto release = std::chrono::steady_clock::now() + patience;
  while (!done_) {
    std::this_thread::sleep_for(kStep);
    if (std::chrono::steady_clock::now() < release) continue;
    const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
  }
}

}  // namespace test_support
