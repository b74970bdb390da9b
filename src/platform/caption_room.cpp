// The room of a control's caption, or of an edit field's text, against the
// room it needs, both in the control's own font, as the style lays the
// control out.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/fonts.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

// The style's caption area of a button: a check box and an option lose their
// indicator and its spacing, a push button its bevel.
QRect ButtonCaptionArea(QAbstractButton* button, ControlKind kind, const QString& shown) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = shown;
  const QStyle::SubElement element = kind == ControlKind::CheckBox ? QStyle::SE_CheckBoxContents
                                     : kind == ControlKind::Option ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_PushButtonContents;
  return button->style()->subElementRect(element, &option, button);
}

// The style's text area of a combo: the field left of the arrow, less the
// margins an editable combo's line edit keeps round its text, or the pixel
// the style's label drawing keeps on either side of a list's chosen item.
QRect ComboTextArea(QComboBox* combo) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  QRect area = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
  constexpr int kLineEditMargin = 2;  // QLineEdit's own, beside its text
  constexpr int kLabelMargin = 1;     // the style's, beside a list's chosen item
  const int margin = combo->isEditable() ? kLineEditMargin : kLabelMargin;
  area.adjust(margin, 0, -margin, 0);
  return area;
}

// The text area of a one-line field as the field paints its text: the
// style's contents area (all of a field without a frame), less the text
// margins and the two pixels the field keeps on either side.
QRect LineEditTextArea(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  QRect area = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  area = area.marginsRemoved(edit->textMargins());
  constexpr int kHorizontalMargin = 2;  // QLineEdit's own, beside its text
  area.adjust(kHorizontalMargin, 0, -kHorizontalMargin, 0);
  return area;
}

}  // namespace

CaptionRoom CaptionRoomOf(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  if (!record || !record->widget) return {};
  QWidget* widget = record->widget.data();
  const QString shown = ToQt(record->symbolFont ? SymbolToGreek(record->caption) : record->caption);
  const QFontMetrics metrics(widget->font());
  CaptionRoom room;
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const QRect area = label->contentsRect();
    room.width = area.width();
    room.height = area.height();
    // Labels wrap at blanks; a word longer than the width stands out of it.
    const QRect needed =
        label->wordWrap()
            ? metrics.boundingRect(QRect(0, 0, area.width(), 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, shown)
            : metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, shown);
    room.neededWidth = needed.width();
    room.neededHeight = needed.height();
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    const QRect area = ButtonCaptionArea(button, record->kind, shown);
    room.width = area.width();
    room.height = area.height();
    room.neededWidth = metrics.horizontalAdvance(shown);
    room.neededHeight = shown.isEmpty() ? 0 : metrics.height();
  }
  return room;
}

CaptionRoom WidestItemRoomOf(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  auto* combo = record ? qobject_cast<QComboBox*>(record->widget.data()) : nullptr;
  if (!combo) return {};
  const QFontMetrics metrics(combo->font());
  const QRect area = ComboTextArea(combo);
  CaptionRoom room;
  room.width = area.width();
  room.height = area.height();
  for (int item = 0; item < combo->count(); ++item) {
    room.neededWidth = std::max(room.neededWidth, metrics.horizontalAdvance(combo->itemText(item)));
    room.neededHeight = metrics.height();
  }
  return room;
}

CaptionRoom TextRoomOf(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  auto* edit = record ? qobject_cast<QLineEdit*>(record->widget.data()) : nullptr;
  if (!edit) return {};
  const QFontMetrics metrics(edit->font());
  const QRect area = LineEditTextArea(edit);
  CaptionRoom room;
  room.width = area.width();
  room.height = area.height();
  room.neededWidth = metrics.horizontalAdvance(edit->text());
  room.neededHeight = edit->text().isEmpty() ? 0 : metrics.height();
  return room;
}

}  // namespace platform
