// Fixture for tests of windows, controls and events: opens windows, closes
// them and empties the event queue afterwards, and writes events as short
// texts so expectations read as the event sequence.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/windows.h"
#include "support/user_actions.h"

namespace test_support {

// "control 0:300/14001", "menu 11:2222", "close 0", "wheel 4:-120", "other 0".
inline std::string Describe(const platform::Event& event) {
  const std::string window = std::to_string(event.window);
  switch (event.kind) {
    case platform::EventKind::Control:
      return "control " + window + ":" + std::to_string(event.control) + "/" + std::to_string(event.subtype);
    case platform::EventKind::Menu:
      return "menu " + window + ":" + std::to_string(event.item);
    case platform::EventKind::CloseRequest:
      return "close " + window;
    case platform::EventKind::Wheel:
      return "wheel " + window + ":" + std::to_string(event.delta);
    case platform::EventKind::Other:
      return "other " + window;
    case platform::EventKind::None:
      break;
  }
  return "none";
}

// Every event queued so far, described.
inline std::vector<std::string> QueuedEvents() {
  std::vector<std::string> described;
  for (const platform::Event& event : TakeAllEvents()) described.push_back(Describe(event));
  return described;
}

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { TakeAllEvents(); }

  void TearDown() override {
    for (int window : opened_) {
      platform::CloseWindow(window);
      platform::RemoveShortcuts(window);
      platform::CaptureWheel(window, false);
    }
    TakeAllEvents();
  }

  void Open(int window, platform::WindowStyle style = platform::WindowStyle::Secondary) {
    ASSERT_TRUE(platform::OpenWindow(window, 10, 10, 400, 300, "test", style));
    opened_.push_back(window);
  }

 private:
  std::vector<int> opened_;
};

}  // namespace test_support
