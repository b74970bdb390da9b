#include "platform/system.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <thread>

#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Locks taken by this process, by name, held until it ends. A name this
// process holds is answered from here, without asking QLockFile how it treats
// a lock of its own process. The taker's process id is kept because a forked
// child inherits this table but must never release its parent's locks.
struct HeldLock {
  pid_t owner = 0;
  std::unique_ptr<QLockFile> lock;
};

std::map<std::string, HeldLock>& HeldLocks() {
  static std::map<std::string, HeldLock> locks;
  return locks;
}

void ReleaseOwnLocks() {
  for (auto& [name, held] : HeldLocks()) {
    if (held.owner == getpid()) held.lock->unlock();
  }
}

QString LockFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

// QLockFile writes its holder's process id into the file, so a lock left by a
// crashed copy is recognised as stale and taken over. The age of the file
// plays no part: a copy that runs for days keeps its lock.
class LockFileGuard : public InstanceGuard {
 public:
  GuardResult Acquire(const std::string& name) override {
    if (HeldLocks().contains(name)) return GuardResult::AlreadyExisted;
    auto lock = std::make_unique<QLockFile>(LockFolder() + "/" + ToQt(name) + ".lock");
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
      HeldLocks()[name] = HeldLock{getpid(), std::move(lock)};
      return GuardResult::Created;
    }
    return lock->error() == QLockFile::LockFailedError ? GuardResult::AlreadyExisted : GuardResult::Failed;
  }
};

std::unique_ptr<InstanceGuard>& InstalledGuard() {
  static std::unique_ptr<InstanceGuard> guard;
  return guard;
}

std::function<void()>& ExitHandler() {
  static std::function<void()> handler;
  return handler;
}

}  // namespace

// A nested loop that leaves user input queued until the pause is over; a
// precise timer, because a coarse one may fire a few percent early.
void Pause(int ms) {
  if (ms <= 0) return;
  if (!QCoreApplication::instance()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  QElapsedTimer clock;
  clock.start();
  for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(std::chrono::milliseconds(left));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
}

std::unique_ptr<InstanceGuard> MakeLockFileGuard() { return std::make_unique<LockFileGuard>(); }

InstanceGuard& Guard() {
  if (!InstalledGuard()) InstalledGuard() = MakeLockFileGuard();
  return *InstalledGuard();
}

void SetInstanceGuard(std::unique_ptr<InstanceGuard> guard) { InstalledGuard() = std::move(guard); }

// _exit skips the static destructors (the toolkit's teardown is of no use on
// the way out); the lock files are released and the output flushed by hand.
void ExitProcess() {
  if (ExitHandler()) ExitHandler()();
  ReleaseOwnLocks();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  _exit(0);
}

void SetExitHandler(std::function<void()> handler) { ExitHandler() = std::move(handler); }

}  // namespace platform
