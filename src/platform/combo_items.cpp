// Items of combos. Adding items never changes the selection: the toolkit
// would select the first item added to an empty combo.
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

void InsertItem(int window, int control, int position, const std::string& text) {
  auto* combo = ControlWidget<QComboBox>(window, control);
  if (!combo) return;
  const QSignalBlocker blocker(combo);
  const int current = combo->currentIndex();
  const QString shown = combo->currentText();
  combo->insertItem(position < 0 ? combo->count() : position, ToQt(text));
  if (current < 0) {
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(shown);
  }
}

}  // namespace

void ClearItems(int window, int control) {
  auto* combo = ControlWidget<QComboBox>(window, control);
  if (!combo) return;
  const QSignalBlocker blocker(combo);
  combo->clear();
}

void AddItem(int window, int control, const std::string& text) { InsertItem(window, control, -1, text); }

void InsertItemAtStart(int window, int control, const std::string& text) { InsertItem(window, control, 0, text); }

void SetItemText(int window, int control, int item, const std::string& text) {
  auto* combo = ControlWidget<QComboBox>(window, control);
  if (!combo || item < 0 || item >= combo->count()) return;
  const QSignalBlocker blocker(combo);
  combo->setItemText(item, ToQt(text));
}

std::string GetItemText(int window, int control, int item) {
  const auto* combo = ControlWidget<QComboBox>(window, control);
  if (!combo || item < 0 || item >= combo->count()) return {};
  return FromQt(combo->itemText(item));
}

int ItemCount(int window, int control) {
  const auto* combo = ControlWidget<QComboBox>(window, control);
  return combo ? combo->count() : -1;
}

}  // namespace platform
