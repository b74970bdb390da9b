#include "support/user_actions.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindow>

#include "platform/controls.h"
#include "platform/qt_bridge.h"

// The toolkit's entry for mouse input from the window system, exported for
// test tools. A press sent through it takes the path of a real one: the
// widget under the point receives it, and the focus moves on a click.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers modifiers, int timestamp);

namespace test_support {
namespace {

// Presses of separate clicks lie far apart in time, so two clicks in a row
// never make a double click by accident.
int NextTimestamp() {
  static int timestamp = 0;
  timestamp += 10000;
  return timestamp;
}

// A user clicks on what the window system has shown: let it finish first.
void SendMouse(QWidget* target, const QPoint& local, Qt::MouseButton button, QEvent::Type type, int timestamp) {
  QWidget* top = target->window();
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QCoreApplication::processEvents();
  qt_handleMouseEvent(top->windowHandle(), target->mapTo(top, local), target->mapToGlobal(local), held, button, type,
                      Qt::NoModifier, timestamp);
}

// The toolkit tells a double click by the short time between the presses.
void MouseClick(QWidget* target, const QPoint& local, Qt::MouseButton button, int clicks) {
  int timestamp = NextTimestamp();
  for (int click = 0; click < clicks; ++click) {
    SendMouse(target, local, button, QEvent::MouseButtonPress, ++timestamp);
    SendMouse(target, local, button, QEvent::MouseButtonRelease, ++timestamp);
  }
}

// Where a user clicks a control: a check box or option on its box, which
// takes the click whatever the width of its caption; the rest at the centre.
QPoint ClickPoint(const QWidget* widget) {
  const QStyle* style = widget->style();
  if (qobject_cast<const QCheckBox*>(widget)) {
    return {style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget) / 2, widget->height() / 2};
  }
  if (qobject_cast<const QRadioButton*>(widget)) {
    return {style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, widget) / 2, widget->height() / 2};
  }
  return widget->rect().center();
}

void ClickControl(int window, int control, Qt::MouseButton button, int clicks) {
  QWidget* widget = platform::QtWidgetOf(window, control);
  if (!widget) {
    ADD_FAILURE() << "no control " << control << " in window " << window;
    return;
  }
  MouseClick(widget, ClickPoint(widget), button, clicks);
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
}

// Where typed keys go: the edit field, or the text box of an editable combo.
QWidget* TypingTarget(int window, int control) {
  QWidget* widget = platform::QtWidgetOf(window, control);
  if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) return combo->lineEdit();
  if (!qobject_cast<QLineEdit*>(widget)) ADD_FAILURE() << "no edit field " << control << " in window " << window;
  return qobject_cast<QLineEdit*>(widget);
}

void ActivateForInput(QWidget* top) {
  if (top->isActiveWindow()) return;
  top->activateWindow();
  QCoreApplication::processEvents();
}

int QtKeyOf(platform::Key key) {
  switch (key) {
    case platform::Key::Escape: return Qt::Key_Escape;
    case platform::Key::Return: return Qt::Key_Return;
    case platform::Key::Tab: return Qt::Key_Tab;
    case platform::Key::Left: return Qt::Key_Left;
    case platform::Key::Right: return Qt::Key_Right;
    case platform::Key::Up: return Qt::Key_Up;
    case platform::Key::Down: return Qt::Key_Down;
    case platform::Key::F1: return Qt::Key_F1;
    case platform::Key::F12: return Qt::Key_F12;
  }
  return 0;
}

}  // namespace

void Type(int window, int control, const std::string& text) {
  QWidget* target = TypingTarget(window, control);
  if (!target) return;
  for (const QChar character : platform::ToQt(text)) {
    SendKey(target, character.toUpper().unicode(), Qt::NoModifier, QString(character));
  }
}

void Paste(int window, int control, const std::string& text) {
  QWidget* target = TypingTarget(window, control);
  if (!target) return;
  QGuiApplication::clipboard()->setText(platform::ToQt(text));
  SendKey(target, Qt::Key_V, Qt::ControlModifier, QString());
}

void Click(int window, int control) { ClickControl(window, control, Qt::LeftButton, 1); }

void RightClick(int window, int control) { ClickControl(window, control, Qt::RightButton, 1); }

void DoubleClick(int window, int control) { ClickControl(window, control, Qt::LeftButton, 2); }

void Choose(int window, int combo, int index) {
  auto* box = qobject_cast<QComboBox*>(platform::QtWidgetOf(window, combo));
  if (!box || index < 0 || index >= box->count()) {
    ADD_FAILURE() << "no item " << index << " in combo " << combo << " of window " << window;
    return;
  }
  ActivateForInput(box->window());
  box->setFocus(Qt::MouseFocusReason);
  box->showPopup();
  QAbstractItemView* list = box->view();
  list->setCurrentIndex(box->model()->index(index, box->modelColumn(), box->rootModelIndex()));
  SendKey(list, Qt::Key_Return, Qt::NoModifier, QString());
}

void ChangeTab(int window, int panel, int tab) {
  auto* tabs = qobject_cast<QTabWidget*>(platform::QtWidgetOf(window, panel));
  if (!tabs || tab < 0 || tab >= tabs->count()) {
    ADD_FAILURE() << "no tab " << tab << " in panel " << panel << " of window " << window;
    return;
  }
  QTabBar* bar = tabs->tabBar();
  MouseClick(bar, bar->tabRect(tab).center(), Qt::LeftButton, 1);
}

void Focus(int window, int control) {
  QWidget* widget = platform::QtWidgetOf(window, control);
  if (!widget) {
    ADD_FAILURE() << "no control " << control << " in window " << window;
    return;
  }
  ActivateForInput(widget->window());
  widget->setFocus(Qt::MouseFocusReason);
}

void PressKey(int window, platform::Key key) {
  QWidget* top = platform::QtWindowWidget(window);
  if (!top) {
    ADD_FAILURE() << "no window " << window;
    return;
  }
  QWidget* target = top->focusWidget() ? top->focusWidget() : top;
  SendKey(target, QtKeyOf(key), Qt::NoModifier, QString());
}

void TurnWheel(int window, int delta) {
  QWidget* top = platform::QtWindowWidget(window);
  if (!top) {
    ADD_FAILURE() << "no window " << window;
    return;
  }
  // Up the parent chain from the widget under the centre until one takes
  // the turn, as the toolkit passes on a real one.
  const QPoint centre = top->rect().center();
  for (QWidget* target = top->childAt(centre) ? top->childAt(centre) : top; target;
       target = target->isWindow() ? nullptr : target->parentWidget()) {
    const QPoint local = target->mapFrom(top, centre);
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    if (QApplication::sendEvent(target, &event) && event.isAccepted()) return;
  }
}

void ClickToolBarButton(int window, int toolbar, int item) {
  QWidget* strip = platform::QtWidgetOf(window, toolbar);
  const platform::Rect button = platform::ToolBarButtonRect(window, toolbar, item);
  if (!strip || button.width == 0) {
    ADD_FAILURE() << "no toolbar button " << item << " in window " << window;
    return;
  }
  MouseClick(strip, QPoint(button.x + button.width / 2, button.y + button.height / 2), Qt::LeftButton, 1);
}

void RequestClose(int window) {
  if (QWidget* top = platform::QtWindowWidget(window)) top->close();
}

void PumpEvents(const std::function<void(const platform::Event&)>& dispatch) {
  // A loop that never empties the queue is a fault of the code under test.
  constexpr int kMaxPasses = 10000;
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const platform::Event event = platform::TakeEvent();
    if (event.kind == platform::EventKind::None) return;
    dispatch(event);
  }
  ADD_FAILURE() << "the event queue did not run empty";
}

std::vector<platform::Event> TakeAllEvents() {
  std::vector<platform::Event> events;
  for (platform::Event event = platform::TakeEvent(); event.kind != platform::EventKind::None;
       event = platform::TakeEvent()) {
    events.push_back(event);
  }
  return events;
}

}  // namespace test_support
