#include "platform/edit_field.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QValidator>
#include <algorithm>

namespace platform {
namespace {

// Judges only what a change puts in: the characters between the part the
// texts before and after have in common at the start and at the end.
class DigitFilter final : public QValidator {
 public:
  explicit DigitFilter(EditField* field) : QValidator(field), field_(field) {}

  State validate(QString& input, int&) const override {
    const QString& before = field_->TakenText();
    const qsizetype common = std::min(input.size(), before.size());
    qsizetype start = 0;
    while (start < common && input[start] == before[start]) ++start;
    qsizetype end = 0;
    while (end < common - start && input[input.size() - 1 - end] == before[before.size() - 1 - end]) ++end;
    for (qsizetype i = start; i < input.size() - end; ++i) {
      if (input[i] < QLatin1Char('0') || input[i] > QLatin1Char('9')) return Invalid;
    }
    return Acceptable;
  }

 private:
  const EditField* field_;
};

}  // namespace

EditField::EditField(const QString& text, bool digitsOnly, bool keepSelection, QWidget* parent)
    : QLineEdit(text, parent), keepSelection_(keepSelection), taken_(text), shownColours_(palette()) {
  if (keepSelection_) {
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
      shownColours_.setColor(QPalette::Inactive, role, shownColours_.color(QPalette::Active, role));
    }
    setPalette(shownColours_);
  } else {
    ShowSelection(false);
  }
  if (digitsOnly) setValidator(new DigitFilter(this));
  // Program writes run with signals blocked and note their text themselves.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& now) { taken_ = now; });
}

void EditField::WriteText(const QString& text) {
  taken_ = text;
  keptStart_ = -1;
  setText(text);
}

// In a field with the focus the program's selection stands as made.
void EditField::NoteProgramSelection() {
  keptStart_ = hasSelectedText() && !hasFocus() ? selectionStart() : -1;
  keptLength_ = selectionLength();
}

void EditField::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  ShowSelection(true);
  // The toolkit gives the focus before it hands the press to the field, and
  // the press puts the caret where it hit: the selection comes back after.
  restoreAfterPress_ = event->reason() == Qt::MouseFocusReason;
  if (!restoreAfterPress_) RestoreKeptSelection();
}

void EditField::focusOutEvent(QFocusEvent* event) {
  restoreAfterPress_ = false;
  QLineEdit::focusOutEvent(event);
  // A context menu of the field leaves its selection in view.
  if (event->reason() != Qt::PopupFocusReason) ShowSelection(false);
}

void EditField::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (restoreAfterPress_) RestoreKeptSelection();
  restoreAfterPress_ = false;
}

// The focus came without a press (moved by a program as if by the mouse):
// the selection is due now, and a later press is the user's own.
void EditField::keyPressEvent(QKeyEvent* event) {
  if (restoreAfterPress_) RestoreKeptSelection();
  restoreAfterPress_ = false;
  QLineEdit::keyPressEvent(event);
}

void EditField::RestoreKeptSelection() {
  if (keptStart_ >= 0) setSelection(keptStart_, keptLength_);
  keptStart_ = -1;
}

// A hidden selection is drawn in the field's own text colours.
void EditField::ShowSelection(bool shown) {
  if (keepSelection_) return;
  QPalette colours = palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    if (shown) {
      colours.setColor(group, QPalette::Highlight, shownColours_.color(group, QPalette::Highlight));
      colours.setColor(group, QPalette::HighlightedText, shownColours_.color(group, QPalette::HighlightedText));
    } else {
      colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
      colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
    }
  }
  // Setting colours is dear even when they stay as they are.
  if (colours == palette() && colours.resolveMask() == palette().resolveMask()) return;
  setPalette(colours);
}

}  // namespace platform
