// An instance guard for tests: answers every Acquire with a set result and
// remembers the names asked for.
#pragma once

#include <string>
#include <vector>

#include "platform/system.h"

namespace test_support {

class FakeInstanceGuard : public platform::InstanceGuard {
 public:
  explicit FakeInstanceGuard(platform::GuardResult result) : result_(result) {}
  platform::GuardResult Acquire(const std::string& name) override;
  const std::vector<std::string>& AskedNames() const { return asked_; }

 private:
  platform::GuardResult result_;
  std::vector<std::string> asked_;
};

// Installs a fake answering `result` as the program's guard and returns it.
FakeInstanceGuard& InstallFakeInstanceGuard(platform::GuardResult result);

}  // namespace test_support
