#include "support/memory_bound.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace test_support {
namespace {

// The resident memory of this process, in bytes; 0 when unknown.
std::size_t ResidentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return 0;
  unsigned long size = 0, resident = 0;
  const bool read = std::fscanf(statm, "%lu %lu", &size, &resident) == 2;
  std::fclose(statm);
  return read ? std::size_t(resident) * std::size_t(::sysconf(_SC_PAGESIZE)) : 0;
}

}  // namespace

MemoryBound::MemoryBound(std::size_t limit) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  test_ = test ? std::string(test->test_suite_name()) + "." + test->name() : "a test";
  const std::size_t ceiling = ResidentBytes() + limit;
  watch_ = std::thread([this, ceiling] { Watch(ceiling); });
}

MemoryBound::~MemoryBound() {
  done_ = true;
  watch_.join();
}

// A reader filling memory from a device takes hundreds of megabytes a
// second: looking every millisecond stops it soon after the ceiling.
void MemoryBound::Watch(std::size_t ceiling) {
  while (!done_) {
    const std::size_t resident = ResidentBytes();
    if (resident > ceiling) {
      std::fprintf(stderr, "%s holds %zu MB, more than its bound allows: a reader reads on without end\n",
                   test_.c_str(), resident >> 20);
      std::abort();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace test_support
