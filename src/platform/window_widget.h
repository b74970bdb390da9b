// Top-level widget of a program window. Included only inside src/platform/.
#pragma once

#include <QWidget>

#include "platform/windows.h"

namespace platform {

// Closing is the program's decision: a close attempt from the window system
// is refused; for the main window it becomes a close-request event, for
// another window a click on its close control (neither while the window is
// disabled). The layer closes windows by deleting them.
class WindowWidget : public QWidget {
 public:
  WindowWidget(int window, WindowStyle style);

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A disabled window is not made the active one: a click on it activates
  // the window it owns instead, which keeps the keyboard.
  bool event(QEvent* event) override;

 private:
  int window_;
  WindowStyle style_;
};

}  // namespace platform
