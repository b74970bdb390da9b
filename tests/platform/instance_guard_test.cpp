#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/system.h"
#include "support/fake_instance_guard.h"

namespace {

using platform::GuardResult;

// Locks stay held until the process ends, so every test, and every repeat
// of it, takes its own name.
std::string UniqueName(const std::string& what) {
  static int serial = 0;
  return "kvt-test-" + what + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

TEST(InstanceGuard, ASecondAcquireInTheSameProcessFindsTheLock) {
  const std::string name = UniqueName("same");
  auto guard = platform::MakeLockFileGuard();
  EXPECT_EQ(guard->Acquire(name), GuardResult::Created);
  EXPECT_EQ(guard->Acquire(name), GuardResult::AlreadyExisted);
  EXPECT_EQ(platform::MakeLockFileGuard()->Acquire(name), GuardResult::AlreadyExisted);
  EXPECT_EQ(guard->Acquire(name + "-other"), GuardResult::Created);
}

// A child process takes the lock and reports through a pipe; while it lives
// the lock is taken, after it was killed the lock is recovered.
TEST(InstanceGuard, ALockOfAnotherProcessHoldsUntilThatProcessDies) {
  const std::string name = UniqueName("other");
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    const char result = static_cast<char>(platform::MakeLockFileGuard()->Acquire(name));
    if (write(pipeEnds[1], &result, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(pipeEnds[1]);
  char childResult = -1;
  ASSERT_EQ(read(pipeEnds[0], &childResult, 1), 1);
  close(pipeEnds[0]);
  EXPECT_EQ(static_cast<GuardResult>(childResult), GuardResult::Created);

  EXPECT_EQ(platform::MakeLockFileGuard()->Acquire(name), GuardResult::AlreadyExisted);

  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(platform::MakeLockFileGuard()->Acquire(name), GuardResult::Created);
}

// The test main points the runtime folder to a private one.
bool LockFileExists(const std::string& name) {
  const char* folder = std::getenv("XDG_RUNTIME_DIR");
  return folder && std::filesystem::exists(std::string(folder) + "/" + name + ".lock");
}

// A forked child inherits the parent's table of held locks; when it exits it
// removes its own lock file and leaves the parent's in place.
TEST(InstanceGuard, ExitReleasesOnlyTheLocksOfTheExitingProcess) {
  const std::string parentName = UniqueName("parent");
  const std::string childName = UniqueName("child");
  ASSERT_EQ(platform::MakeLockFileGuard()->Acquire(parentName), GuardResult::Created);
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (platform::MakeLockFileGuard()->Acquire(childName) != GuardResult::Created) _exit(1);
    platform::SetExitHandler({});
    platform::ExitProcess();
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_FALSE(LockFileExists(childName));
  EXPECT_TRUE(LockFileExists(parentName));
  EXPECT_EQ(platform::MakeLockFileGuard()->Acquire(parentName), GuardResult::AlreadyExisted);
}

TEST(InstanceGuard, ALockThatCannotBeWrittenFails) {
  EXPECT_EQ(platform::MakeLockFileGuard()->Acquire("no-such-folder/" + UniqueName("fail")), GuardResult::Failed);
}

TEST(InstanceGuard, TheInstalledFakeAnswersForTheProgram) {
  auto& fake = test_support::InstallFakeInstanceGuard(GuardResult::AlreadyExisted);
  EXPECT_EQ(platform::Guard().Acquire("vendralith"), GuardResult::AlreadyExisted);
  EXPECT_EQ(fake.AskedNames(), std::vector<std::string>{"vendralith"});
  platform::SetInstanceGuard(platform::MakeLockFileGuard());
}

}  // namespace
