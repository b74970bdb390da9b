// Process-level services: the toolkit application, pauses, the single-instance
// guard, the command line and the way out.
// Defined in system.cpp, system_start.cpp, local_date.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Creates the toolkit application once; the command line is remembered for
// CommandLineArguments.
void StartPlatform(int argc, char** argv);
// Command-line arguments without the program name.
std::vector<std::string> CommandLineArguments();
void SetCommandLineArguments(std::vector<std::string> arguments);  // tests

// Waits `ms` milliseconds. Paint events are let through (a waiting banner
// shows), user input and program events are not.
void Pause(int ms);

// Single-instance guard: a lock held until the process ends. AlreadyExisted
// when another process, or this one, holds the lock of that name; Failed when
// the lock cannot be taken at all (for example the folder is not writable).
enum class GuardResult { Created, AlreadyExisted, Failed };
class InstanceGuard {
 public:
  virtual ~InstanceGuard() = default;
  virtual GuardResult Acquire(const std::string& name) = 0;
};
// A lock file in the user's runtime (or temp) folder, recovered by itself
// after a crash of its holder.
std::unique_ptr<InstanceGuard> MakeLockFileGuard();
// The guard the program uses; tests install a fake.
InstanceGuard& Guard();
void SetInstanceGuard(std::unique_ptr<InstanceGuard> guard);

// Today's local date as "dd.mm.yyyy". Tests fix the date the program sees
// with FixLocalDate; FollowClockDate returns to the clock.
std::string LocalDateText();
void FixLocalDate(int year, int month, int day);
void FollowClockDate();

// Ends the process with exit code 0 from anywhere; never returns. Tests
// install a handler that throws to leave the code under test instead; a
// handler that returns lets the exit go ahead.
[[noreturn]] void ExitProcess();
void SetExitHandler(std::function<void()> handler);

}  // namespace platform
