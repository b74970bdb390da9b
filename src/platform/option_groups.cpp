#include "platform/option_groups.h"

#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/event_queue.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

void SetChecked(QWidget* widget, bool on) {
  auto* option = qobject_cast<QRadioButton*>(widget);
  if (!option) return;
  const QSignalBlocker blocker(option);
  option->setChecked(on);
}

void TurnOn(int window, int control) {
  WindowRecord* windowRecord = FindWindowRecord(window);
  const ControlRecord* chosen = FindControl(window, control);
  if (!windowRecord || !chosen || chosen->kind != ControlKind::Option) return;
  for (const auto& [number, record] : windowRecord->controls) {
    if (record.kind == ControlKind::Option && record.optionGroup == chosen->optionGroup) {
      SetChecked(record.widget, number == control);
    }
  }
}

}  // namespace

int JoinOptionGroup(int window, bool startNew) {
  WindowRecord* record = FindWindowRecord(window);
  if (!record) return 0;
  if (startNew || record->openOptionGroup == 0) record->openOptionGroup = ++record->groupCounter;
  return record->openOptionGroup;
}

void OptionClicked(int window, int control) {
  TurnOn(window, control);
  QueueControlEvent(window, control);
}

void SetOptionState(int window, int control, bool on) {
  if (on) {
    TurnOn(window, control);
  } else if (const ControlRecord* record = FindControl(window, control)) {
    SetChecked(record->widget, false);
  }
}

}  // namespace platform
