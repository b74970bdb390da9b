// Paths that are no regular file, for tests of readers that must refuse them
// at once: a device that never ends, and a named pipe without a writer.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace test_support {

// A device whose reads never reach an end.
inline constexpr const char* kEndlessDevice = "/dev/zero";

// A named pipe that no program writes to. Opening it for reading waits for a
// writer: so that a reader that wrongly opens it fails its test instead of
// hanging the test run, a writer comes and goes after `patience` while a
// reader is waiting, and the reader reads an empty pipe.
class PipeWithoutWriter {
 public:
  explicit PipeWithoutWriter(std::string path, std::chrono::milliseconds patience = std::chrono::seconds(3));
  ~PipeWithoutWriter();
  PipeWithoutWriter(const PipeWithoutWriter&) = delete;
  PipeWithoutWriter& operator=(const PipeWithoutWriter&) = delete;

  bool Made() const { return made_; }
  const std::string& Path() const { return path_; }

 private:
  void ReleaseWaitingReaders(std::chrono::milliseconds patience);

  std::string path_;
  bool made_ = false;
  std::atomic<bool> done_{false};
  std::thread watch_;
};

}  // namespace test_support
