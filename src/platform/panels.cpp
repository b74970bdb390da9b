// Tab panels and scroll areas: the containers of other controls.
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>

#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {

// Adding the first tab makes it current; that is no user change.
void AddTab(int window, int control, const std::string& caption) {
  auto* tabs = ControlWidget<QTabWidget>(window, control);
  if (!tabs) return;
  const QSignalBlocker blocker(tabs);
  tabs->addTab(new QWidget, ToQt(caption));
}

void SetTabCaption(int window, int control, int tab, const std::string& caption) {
  if (auto* tabs = ControlWidget<QTabWidget>(window, control)) tabs->setTabText(tab, ToQt(caption));
}

int TabCount(int window, int control) {
  const auto* tabs = ControlWidget<QTabWidget>(window, control);
  return tabs ? tabs->count() : 0;
}

void SetScrollInnerSize(int window, int control, int width, int height) {
  const auto* scroll = ControlWidget<QScrollArea>(window, control);
  if (scroll && scroll->widget()) scroll->widget()->resize(width, height);
}

Rect ScrollInnerArea(int window, int control) {
  const auto* scroll = ControlWidget<QScrollArea>(window, control);
  if (!scroll || !scroll->widget()) return {};
  return {0, 0, scroll->widget()->width(), scroll->widget()->height()};
}

}  // namespace platform
