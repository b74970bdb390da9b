// The widget behind an edit-field control. Included only inside
// src/platform/.
#pragma once

#include <QLineEdit>
#include <QPalette>
#include <QString>

namespace platform {

// A one-line field that behaves as the program expects of its edit
// controls:
// - a selection the program made survives the click or Tab that brings the
//   focus, so typing replaces it;
// - only the focused field shows its selection (unless created to keep it
//   visible), as the program selects the text of fields the user is not in;
// - a digits-only field refuses typed, pasted or dropped characters other
//   than 0-9 one by one and never judges the text as a whole, so the padded
//   numbers the program writes stay editable.
class EditField final : public QLineEdit {
 public:
  EditField(const QString& text, bool digitsOnly, bool keepSelection, QWidget* parent);

  // A program write: the text is taken as it is, whatever it holds.
  void WriteText(const QString& text);
  // Notes the selection the program just made in the field without focus:
  // the toolkit may drop it before the user comes, who gets it back then.
  void NoteProgramSelection();
  // The text before the change being checked (the last one the field took).
  const QString& TakenText() const { return taken_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowSelection(bool shown);
  void RestoreKeptSelection();

  bool keepSelection_;
  QString taken_;
  QPalette shownColours_;
  // The program's selection to give back when the focus comes, -1 none.
  int keptStart_ = -1;
  int keptLength_ = 0;
  // The focus came by the mouse: the selection comes back after its press.
  bool restoreAfterPress_ = false;
};

}  // namespace platform
