// The layer's own bookkeeping of windows and controls by number. Included
// only inside src/platform/.
// Defined in window_registry.cpp, container_stack.cpp.
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <string>

#include "platform/controls.h"
#include "platform/windows.h"

namespace platform {

struct ControlRecord {
  QPointer<QWidget> widget;
  ControlKind kind = ControlKind::None;
  std::string caption;      // labels, buttons, checks, options: the text as the program wrote it
  bool symbolFont = false;  // the caption is shown in Greek letters
  int optionGroup = 0;      // options: the group they belong to
  // Image controls and image buttons: the cacheKey of the picture they show
  // a copy of, 0 when none.
  qint64 shownPicture = 0;
};

struct WindowRecord {
  QPointer<QWidget> top;  // owned by the record: CloseWindow deletes it
  WindowStyle style = WindowStyle::Main;
  bool enabled = true;
  // The control a close request from the window system clicks (see
  // SetCloseControl), -1 when none.
  int closeControl = -1;
  std::map<int, ControlRecord> controls;
  int openOptionGroup = 0;  // group the next option joins; 0 when the last control was no option
  int groupCounter = 0;
};

WindowRecord* FindWindowRecord(int window);
// The top-level widget of the open main window, null when there is none.
QWidget* MainTopLevel();
// A shown top-level widget that `owner` owns (see OpenWindow), null when
// there is none.
QWidget* OwnedTopLevel(const QWidget* owner);
// Records a new top-level widget under its number; the record owns it.
WindowRecord& AddWindowRecord(int window, QWidget* top, WindowStyle style);
// Removes the record and deletes its widgets; the registry no longer knows
// them while the toolkit tears them down.
void RemoveWindowRecord(int window);

ControlRecord* FindControl(int window, int control);
// The control's widget as a toolkit type, null when absent or of another type.
template <class T>
T* ControlWidget(int window, int control) {
  const ControlRecord* record = FindControl(window, control);
  return record ? qobject_cast<T*>(record->widget.data()) : nullptr;
}

// Prepares the creation of a control: removes a control of the same number
// and returns the container that receives the new one (null when the window
// does not exist: the creation is then skipped).
QWidget* ContainerForNewControl(int window, int control);
// Records a newly created widget under its number, places and shows it.
ControlRecord& RegisterControl(int window, int control, QWidget* widget, ControlKind kind, int x, int y, int w,
                               int h);
void RemoveControl(int window, int control);

// Window number of a program top-level widget, or of the window a widget lies
// in; -1 for widgets that are not the program's.
int WindowNumberOfTopLevel(const QWidget* top);
int WindowNumberOf(const QWidget* widget);
// The (window, control) a widget was registered under, control -1 when the
// widget is no registered control.
struct ControlAddress {
  int window = -1;
  int control = -1;
};
ControlAddress AddressOf(const QWidget* widget);

// Containers for new controls: the window's client area unless UseContainer
// chose a tab page or a scroll area's inner area.
QWidget* CurrentContainer(int window);
// The inner area of scroll area `control`, or page `tab` of tab panel
// `control` (the current page when tab is -1); null when absent.
QWidget* ContainerWidget(int window, int control, int tab);
void ForgetContainersOf(int window);

}  // namespace platform
