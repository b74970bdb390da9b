#include <QScrollArea>
#include <QTabWidget>
#include <vector>

#include "platform/window_registry.h"

namespace platform {
namespace {

struct ContainerEntry {
  int window = -1;
  QPointer<QWidget> widget;
};

std::vector<ContainerEntry>& Stack() {
  static std::vector<ContainerEntry> stack;
  return stack;
}

}  // namespace

QWidget* ContainerWidget(int window, int control, int tab) {
  if (auto* scroll = ControlWidget<QScrollArea>(window, control)) return scroll->widget();
  if (auto* tabs = ControlWidget<QTabWidget>(window, control)) return tabs->widget(tab < 0 ? tabs->currentIndex() : tab);
  // A toolbar strip holds controls moved onto it at absolute positions.
  const ControlRecord* record = FindControl(window, control);
  if (record && record->kind == ControlKind::ToolBar) return record->widget;
  return nullptr;
}

QWidget* CurrentContainer(int window) {
  const auto& stack = Stack();
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
    if (entry->window == window && entry->widget) return entry->widget;
  }
  WindowRecord* record = FindWindowRecord(window);
  return record ? record->top.data() : nullptr;
}

void ForgetContainersOf(int window) {
  std::erase_if(Stack(), [window](const ContainerEntry& entry) { return entry.window == window; });
}

void UseContainer(int window, int control, int tab) {
  if (QWidget* container = ContainerWidget(window, control, tab)) Stack().push_back({window, container});
}

void EndContainer() {
  if (!Stack().empty()) Stack().pop_back();
}

void SetControlParent(int window, int control, int container, int tab) {
  const ControlRecord* record = FindControl(window, control);
  if (!record) return;
  QWidget* target = container == -1 ? FindWindowRecord(window)->top.data() : ContainerWidget(window, container, tab);
  if (!target || target == record->widget) return;
  QWidget* widget = record->widget;
  const QPoint position = widget->pos();
  // A widget given a new parent is hidden by the toolkit: restore its own flag.
  const bool shown = !widget->isHidden();
  widget->setParent(target);
  widget->move(position);
  widget->setVisible(shown);
}

}  // namespace platform
