#include "platform/event_queue.h"

#include <QCoreApplication>
#include <deque>

namespace platform {
namespace {

std::deque<Event>& Queue() {
  static std::deque<Event> queue;
  return queue;
}

Event PopOldest() {
  if (Queue().empty()) return {};
  const Event event = Queue().front();
  Queue().pop_front();
  return event;
}

}  // namespace

void PostEvent(const Event& event) { Queue().push_back(event); }

void QueueControlEvent(int window, int control, int subtype) {
  Event event;
  event.kind = EventKind::Control;
  event.window = window;
  event.control = control;
  event.subtype = subtype;
  PostEvent(event);
}

void DiscardWindowEvents(int window) {
  std::erase_if(Queue(), [window](const Event& event) { return event.window == window; });
}

Event TakeEvent() {
  QCoreApplication::processEvents();
  return PopOldest();
}

Event WaitEvent() {
  while (Queue().empty()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return PopOldest();
}

bool EventPending() { return !Queue().empty(); }

void DiscardEvents() { Queue().clear(); }

}  // namespace platform
