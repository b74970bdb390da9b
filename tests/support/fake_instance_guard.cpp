#include "support/fake_instance_guard.h"

#include <memory>

namespace test_support {

platform::GuardResult FakeInstanceGuard::Acquire(const std::string& name) {
  asked_.push_back(name);
  return result_;
}

FakeInstanceGuard& InstallFakeInstanceGuard(platform::GuardResult result) {
  auto guard = std::make_unique<FakeInstanceGuard>(result);
  FakeInstanceGuard& installed = *guard;
  platform::SetInstanceGuard(std::move(guard));
  return installed;
}

}  // namespace test_support
