// Reading and writing controls by number. Program writes run with the
// toolkit's signals blocked; only a changed edit-field text queues an event.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "platform/control_captions.h"
#include "platform/edit_field.h"
#include "platform/event_queue.h"
#include "platform/option_groups.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

bool HasCaption(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Button || kind == ControlKind::CheckBox ||
         kind == ControlKind::Option;
}

bool IsCombo(ControlKind kind) { return kind == ControlKind::ComboList || kind == ControlKind::ComboEditable; }

void SetEditText(int window, int control, EditField* edit, const QString& text) {
  if (edit->text() == text) return;
  {
    const QSignalBlocker blocker(edit);
    edit->WriteText(text);
  }
  edit->setCursorPosition(0);
  QueueControlEvent(window, control);
}

// A drop-down list shows the item with exactly this text, or none.
void SetComboText(QComboBox* combo, const QString& text) {
  const QSignalBlocker blocker(combo);
  if (combo->isEditable()) {
    combo->setEditText(text);
  } else {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
  }
}

}  // namespace

bool Exists(int window, int control) { return FindControl(window, control) != nullptr; }

ControlKind KindOf(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  return record ? record->kind : ControlKind::None;
}

void FreeControl(int window, int control) { RemoveControl(window, control); }

void SetText(int window, int control, const std::string& text) {
  ControlRecord* record = FindControl(window, control);
  if (!record) return;
  if (HasCaption(record->kind)) {
    SetCaption(*record, text);
  } else if (auto* edit = dynamic_cast<EditField*>(record->widget.data())) {
    SetEditText(window, control, edit, ToQt(text));
  } else if (auto* combo = qobject_cast<QComboBox*>(record->widget.data())) {
    SetComboText(combo, ToQt(text));
  } else if (auto* group = qobject_cast<QGroupBox*>(record->widget.data())) {
    group->setTitle(ToQt(text));
  }
}

std::string GetText(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  if (!record) return {};
  if (HasCaption(record->kind)) return record->caption;
  if (const auto* edit = qobject_cast<const QLineEdit*>(record->widget.data())) return FromQt(edit->text());
  if (const auto* combo = qobject_cast<const QComboBox*>(record->widget.data())) return FromQt(combo->currentText());
  if (const auto* group = qobject_cast<const QGroupBox*>(record->widget.data())) return FromQt(group->title());
  return {};
}

void SetState(int window, int control, int state) {
  const ControlRecord* record = FindControl(window, control);
  if (!record) return;
  QWidget* widget = record->widget;
  if (record->kind == ControlKind::Option) {
    SetOptionState(window, control, state != 0);
  } else if (record->kind == ControlKind::CheckBox) {
    const QSignalBlocker blocker(widget);
    qobject_cast<QAbstractButton*>(widget)->setChecked(state != 0);
  } else if (IsCombo(record->kind)) {
    auto* combo = qobject_cast<QComboBox*>(widget);
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(state >= 0 && state < combo->count() ? state : -1);
  } else if (record->kind == ControlKind::TabPanel) {
    auto* tabs = qobject_cast<QTabWidget*>(widget);
    const QSignalBlocker blocker(tabs);
    if (state >= 0 && state < tabs->count()) tabs->setCurrentIndex(state);
  } else if (record->kind == ControlKind::ScrollArea) {
    // The scroll bar keeps the position within its range.
    qobject_cast<QScrollArea*>(widget)->verticalScrollBar()->setValue(state);
  }
}

int GetState(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  if (!record) return 0;
  const QWidget* widget = record->widget;
  switch (record->kind) {
    case ControlKind::Option:
    case ControlKind::CheckBox:
      return qobject_cast<const QAbstractButton*>(widget)->isChecked() ? 1 : 0;
    case ControlKind::ComboList:
    case ControlKind::ComboEditable:
      return qobject_cast<const QComboBox*>(widget)->currentIndex();
    case ControlKind::TabPanel:
      return qobject_cast<const QTabWidget*>(widget)->currentIndex();
    case ControlKind::ScrollArea:
      return qobject_cast<const QScrollArea*>(widget)->verticalScrollBar()->value();
    default:
      return 0;
  }
}

void Enable(int window, int control, bool enabled) {
  if (QWidget* widget = QtWidgetOf(window, control)) widget->setEnabled(enabled);
}

bool IsEnabled(int window, int control) {
  const QWidget* widget = QtWidgetOf(window, control);
  return widget && widget->isEnabled();
}

void Show(int window, int control, bool shown) {
  if (QWidget* widget = QtWidgetOf(window, control)) widget->setVisible(shown);
}

bool IsShown(int window, int control) {
  const QWidget* widget = QtWidgetOf(window, control);
  return widget && !widget->isHidden();
}

void SetFont(int window, int control, int font) {
  ControlRecord* record = FindControl(window, control);
  if (!record) return;
  record->widget->setFont(QtFontOf(font));
  record->symbolFont = IsSymbolFont(font);
  if (HasCaption(record->kind)) ShowCaption(*record);
}

void SetTooltip(int window, int control, const std::string& text) {
  if (QWidget* widget = QtWidgetOf(window, control)) widget->setToolTip(ToQt(text));
}

// Moves the focus as a user would; a shown window that is not active is
// activated first, as the focus can only move inside the active window.
void SetFocus(int window, int control) {
  QWidget* widget = QtWidgetOf(window, control);
  if (!widget) return;
  QWidget* top = widget->window();
  if (top->isVisible() && !top->isActiveWindow()) top->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

int FocusedControl(int window) {
  const QWidget* top = QtWindowWidget(window);
  if (!top) return -1;
  // The focus may rest on a part of a control (the text box of a combo).
  for (const QWidget* widget = top->focusWidget(); widget && widget != top; widget = widget->parentWidget()) {
    const ControlAddress address = AddressOf(widget);
    if (address.window == window) return address.control;
  }
  return -1;
}

Rect ControlRect(int window, int control) {
  const QWidget* widget = QtWidgetOf(window, control);
  if (!widget) return {};
  const QRect box = widget->geometry();
  return {box.x(), box.y(), box.width(), box.height()};
}

// A combo's h is the height of its dropped list; the closed box keeps its own.
void MoveControl(int window, int control, int x, int y, int w, int h) {
  QWidget* widget = QtWidgetOf(window, control);
  if (!widget) return;
  if (qobject_cast<QComboBox*>(widget)) h = widget->height();
  widget->setGeometry(x, y, w, h);
}

}  // namespace platform
