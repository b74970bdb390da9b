// A bound on the memory a test may take, for tests of readers that must not
// read on without end (a device that never ends): should one do so, the test
// program stops within a second, naming the test, instead of taking the
// machine's memory first.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

namespace test_support {

// While it lives, a thread of its own ends the test program as soon as its
// resident memory exceeds what it held at the start by more than `limit`.
class MemoryBound {
 public:
  explicit MemoryBound(std::size_t limit = std::size_t(256) << 20);
  ~MemoryBound();
  MemoryBound(const MemoryBound&) = delete;
  MemoryBound& operator=(const MemoryBound&) = delete;

 private:
  void Watch(std::size_t ceiling);

  std::string test_;
  std::atomic<bool> done_{false};
  std::thread watch_;
};

}  // namespace test_support
