// The program's one event loop: one event per pass, dispatched by window and
// control number.
#pragma once

#include <cstdint>

#include "platform/events.h"

struct EventStateRecord {
  std::int32_t Event = 0;  // platform::EventKind of the event
  std::int32_t Window = 0;
  std::int32_t Control = 0;  // control, toolbar button or shortcut number
  std::int32_t Type = 0;     // subtype of a control event
  std::int32_t ScrollPosition = 0;
  std::int16_t WheelDelta = 0;
  std::int32_t NextArgument = 0;  // index of the next command-line argument to open
};
inline EventStateRecord EventState;

// One pass of the loop for an event already taken from the queue.
void RunEventPass(const platform::Event& event);
// Waits for events and runs a pass for each; never returns.
[[noreturn]] void RunEventLoop();
