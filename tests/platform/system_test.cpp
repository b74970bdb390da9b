#include "platform/system.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

TEST(Pause, WaitsAtLeastTheTimeAsked) {
  const auto start = std::chrono::steady_clock::now();
  platform::Pause(50);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(50));
  EXPECT_LT(elapsed, std::chrono::milliseconds(1000));

  const auto again = std::chrono::steady_clock::now();
  platform::Pause(0);
  EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(20));
}

struct ExitRequested {};

TEST(ExitProcess, CallsTheInstalledHandler) {
  platform::SetExitHandler([] { throw ExitRequested{}; });
  EXPECT_THROW(platform::ExitProcess(), ExitRequested);
  platform::SetExitHandler({});
}

// Without a handler the process ends with code 0, and what it printed into a
// buffered stdout still arrives.
TEST(ExitProcess, EndsTheProcessWithCodeZeroAfterFlushingOutput) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  std::fflush(nullptr);  // the child must not repeat what this process buffered
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDOUT_FILENO);
    std::printf("last words");
    platform::SetExitHandler({});
    platform::ExitProcess();
  }
  close(pipeEnds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, std::size_t(n));
  close(pipeEnds[0]);
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(output, "last words");
}

}  // namespace
