// What the layer itself needs of the event queue. Included only inside
// src/platform/.
#pragma once

#include "platform/events.h"

namespace platform {

// Queues a control event (change or click, focus gained or lost).
void QueueControlEvent(int window, int control, int subtype = kSubtypeChange);
// Drops the queued events of a window that is being closed.
void DiscardWindowEvents(int window);

}  // namespace platform
