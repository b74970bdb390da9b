#include "platform/control_captions.h"

#include <QAbstractButton>
#include <QLabel>

#include "platform/fonts.h"
#include "platform/qt_bridge.h"

namespace platform {

void SetCaption(ControlRecord& record, const std::string& text) {
  record.caption = text;
  ShowCaption(record);
}

void ShowCaption(const ControlRecord& record) {
  const QString shown = ToQt(record.symbolFont ? SymbolToGreek(record.caption) : record.caption);
  if (auto* label = qobject_cast<QLabel*>(record.widget.data())) {
    label->setText(shown);
  } else if (auto* button = qobject_cast<QAbstractButton*>(record.widget.data())) {
    button->setText(shown);
  }
}

std::string GetTooltip(int window, int control) {
  const QWidget* widget = QtWidgetOf(window, control);
  return widget ? FromQt(widget->toolTip()) : std::string();
}

}  // namespace platform
