// Caret and selection of one-line edit fields (and the text box of an
// editable combo), in character positions from 0.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "platform/edit_field.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

QLineEdit* EditOf(int window, int control) {
  if (auto* edit = ControlWidget<QLineEdit>(window, control)) return edit;
  const auto* combo = ControlWidget<QComboBox>(window, control);
  return combo ? combo->lineEdit() : nullptr;
}

// A field without the focus gets the program's selection back when the user
// comes.
void NoteProgramSelection(QLineEdit* edit) {
  if (auto* field = dynamic_cast<EditField*>(edit)) field->NoteProgramSelection();
}

}  // namespace

Selection GetSelection(int window, int control) {
  const QLineEdit* edit = EditOf(window, control);
  if (!edit) return {};
  if (!edit->hasSelectedText()) return {edit->cursorPosition(), edit->cursorPosition()};
  return {edit->selectionStart(), edit->selectionEnd()};
}

int GetCaretColumn(int window, int control) {
  if (!EditOf(window, control)) return 0;
  return GetSelection(window, control).end + 1;
}

// A negative start removes the selection; a negative end, or one past the
// text, means the end of the text. The caret ends at `end`.
void SelectEditText(int window, int control, int start, int end) {
  QLineEdit* edit = EditOf(window, control);
  if (!edit) return;
  if (start < 0) {
    edit->deselect();
    NoteProgramSelection(edit);
    return;
  }
  const int length = int(edit->text().size());
  if (end < 0 || end > length) end = length;
  start = std::min(start, length);
  if (start == end) {
    edit->setCursorPosition(start);
  } else {
    edit->setSelection(start, end - start);
  }
  NoteProgramSelection(edit);
}

void SelectAllText(int window, int control) {
  QLineEdit* edit = EditOf(window, control);
  if (!edit) return;
  edit->selectAll();
  NoteProgramSelection(edit);
}

}  // namespace platform
