// Creating controls. A creation queues nothing: signals that report user
// input are connected after the initial text, items or state are set. In an
// invisible window a control made again under its number may get the widget
// it had before (see ContainerForReusedControl), with every state a new
// control has; its signals are connected already.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>

#include "platform/control_captions.h"
#include "platform/edit_field.h"
#include "platform/event_queue.h"
#include "platform/image_controls.h"
#include "platform/option_groups.h"
#include "platform/qt_bridge.h"
#include "platform/window_registry.h"

namespace platform {
namespace {

// Clicks and changes of a control become one change event each.
template <class Widget, class Signal>
void ReportAsChange(Widget* widget, Signal signal, int window, int control) {
  QObject::connect(widget, signal, widget, [window, control] { QueueControlEvent(window, control); });
}

// A kept widget of the class the new control needs, enabled and without
// tooltip as a new one is (its font follows, see SettleFont); null (and the
// widget deleted) when there is none of that class.
template <class Widget>
Widget* Renewed(QWidget* reused) {
  auto* widget = dynamic_cast<Widget*>(reused);
  if (!widget) {
    delete reused;
    return nullptr;
  }
  widget->setEnabled(true);
  if (!widget->toolTip().isEmpty()) widget->setToolTip(QString());
  return widget;
}

// The dropped list's height h covers the closed box and the visible items.
void SetListHeight(QComboBox* combo, int h) {
  const int itemHeight = std::max(1, combo->fontMetrics().height() + 2);
  combo->setMaxVisibleItems(std::max(1, (h - combo->sizeHint().height()) / itemHeight));
}

// The box height and item height a new drop-down list has in `parent`, in
// the default font: measured once on a probe, as long as the parent's font
// and style stay.
struct NewComboMetrics {
  int boxHeight = 0;
  int itemHeight = 1;
};

NewComboMetrics MetricsOfNewCombo(QWidget* parent) {
  static QFont font;
  static const QStyle* style = nullptr;
  static NewComboMetrics metrics;
  if (style != parent->style() || font != parent->font()) {
    const QComboBox probe(parent);
    metrics = {probe.sizeHint().height(), std::max(1, probe.fontMetrics().height() + 2)};
    style = parent->style();
    font = parent->font();
  }
  return metrics;
}

QComboBox* MakeCombo(QWidget* parent, int h, bool editable) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(editable);
  combo->setFocusPolicy(Qt::StrongFocus);
  if (editable) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
  }
  SetListHeight(combo, h);
  return combo;
}

// Only drop-down lists are kept: an editable combo's typed text and line
// edit are more than a list of items.
void CreateCombo(int window, int control, int x, int y, int w, int h, bool editable) {
  const ControlKind kind = editable ? ControlKind::ComboEditable : ControlKind::ComboList;
  QWidget* reused = nullptr;
  QWidget* parent = ContainerForReusedControl(window, control, kind, reused);
  if (!parent) return;
  QComboBox* combo = editable ? nullptr : Renewed<QComboBox>(reused);
  if (combo) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    // Sized as a new list is, whatever font the kept one still has.
    const NewComboMetrics metrics = MetricsOfNewCombo(parent);
    combo->setMaxVisibleItems(std::max(1, (h - metrics.boxHeight) / metrics.itemHeight));
    RegisterControl(window, control, combo, kind, x, y, w, metrics.boxHeight, Numbering::Kept);
    return;
  }
  if (editable) delete reused;
  combo = MakeCombo(parent, h, editable);
  RegisterControl(window, control, combo, kind, x, y, w, combo->sizeHint().height());
  ReportAsChange(combo, &QComboBox::activated, window, control);
  if (editable) ReportAsChange(combo->lineEdit(), &QLineEdit::textEdited, window, control);
}

Numbering NumberingOf(bool made) { return made ? Numbering::New : Numbering::Kept; }

// A kept check box or option is unchecked and released.
template <class Button>
Button* RenewedButton(QWidget* reused) {
  Button* button = Renewed<Button>(reused);
  if (button) {
    // Unchecked without setChecked(false), which asks every sibling widget
    // whether the button may lose its check.
    if (button->isChecked()) {
      button->setCheckable(false);
      button->setCheckable(true);
    }
    if (button->isDown()) button->setDown(false);
  }
  return button;
}

// Buttons, checks and options take the focus when clicked, so an edit
// field's focus-lost event comes before their click.
template <class Button>
Button* MakeButton(QWidget* parent) {
  auto* button = new Button(parent);
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

}  // namespace

void CreateLabel(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags) {
  QWidget* reused = nullptr;
  QWidget* parent = ContainerForReusedControl(window, control, ControlKind::Label, reused);
  if (!parent) return;
  auto* label = Renewed<QLabel>(reused);
  const bool made = label == nullptr;
  if (made) {
    label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
  }
  label->setAlignment(Qt::AlignTop | ((flags & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft));
  SetCaption(RegisterControl(window, control, label, ControlKind::Label, x, y, w, h, NumberingOf(made)), text);
}

void CreateFrame(int window, int control, int x, int y, int w, int h, unsigned flags) {
  QWidget* reused = nullptr;
  QWidget* parent = ContainerForReusedControl(window, control, ControlKind::Frame, reused);
  if (!parent) return;
  QWidget* frame = nullptr;
  bool made = false;
  if (flags & kGroupFrame) {
    frame = Renewed<QGroupBox>(reused);
    made = frame == nullptr;
    if (made) frame = new QGroupBox(parent);
  } else {
    // A group box is no QFrame, a label is: only a plain frame is kept.
    auto* plain = reused && reused->metaObject() == &QFrame::staticMetaObject ? Renewed<QFrame>(reused) : nullptr;
    made = plain == nullptr;
    if (made) {
      delete reused;
      plain = new QFrame(parent);
    }
    plain->setFrameStyle((flags & kSunken) ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    frame = plain;
  }
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  RegisterControl(window, control, frame, ControlKind::Frame, x, y, w, h, NumberingOf(made));
  frame->lower();
}

void CreateEditField(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags) {
  QWidget* reused = nullptr;
  QWidget* parent = ContainerForReusedControl(window, control, ControlKind::EditField, reused);
  if (!parent) return;
  auto* edit = Renewed<EditField>(reused);
  const bool made = edit == nullptr;
  if (made) {
    edit = new EditField(ToQt(text), flags & kDigitsOnly, flags & kKeepSelection, parent);
  } else {
    edit->Renew(ToQt(text), flags & kDigitsOnly, flags & kKeepSelection);
  }
  edit->setCursorPosition(0);
  if (flags & kReadOnly) {
    edit->setReadOnly(true);
    edit->setFrame(false);
  }
  if (flags & kRightAligned) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  RegisterControl(window, control, edit, ControlKind::EditField, x, y, w, h, NumberingOf(made));
  if (made) ReportAsChange(edit, &QLineEdit::textEdited, window, control);
}

void CreateComboList(int window, int control, int x, int y, int w, int h) {
  CreateCombo(window, control, x, y, w, h, false);
}

void CreateComboEditable(int window, int control, int x, int y, int w, int h) {
  CreateCombo(window, control, x, y, w, h, true);
}

void CreateCheckBox(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags) {
  QWidget* reused = nullptr;
  QWidget* parent = ContainerForReusedControl(window, control, ControlKind::CheckBox, reused);
  if (!parent) return;
  auto* check = RenewedButton<QCheckBox>(reused);
  const bool made = check == nullptr;
  if (made) check = MakeButton<QCheckBox>(parent);
  ControlRecord& record =
      RegisterControl(window, control, check, ControlKind::CheckBox, x, y, w, h, NumberingOf(made));
  SetCaption(record, (flags & kCheckWithoutText) ? std::string() : text);
  if (made) ReportAsChange(check, &QCheckBox::clicked, window, control);
}

void CreateOption(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags) {
  QWidget* reused = nullptr;
  QWidget* parent = ContainerForReusedControl(window, control, ControlKind::Option, reused);
  if (!parent) return;
  auto* option = RenewedButton<QRadioButton>(reused);
  const bool made = option == nullptr;
  if (made) {
    option = MakeButton<QRadioButton>(parent);
    option->setAutoExclusive(false);
  }
  ControlRecord& record =
      RegisterControl(window, control, option, ControlKind::Option, x, y, w, h, NumberingOf(made));
  record.optionGroup = JoinOptionGroup(window, flags & kNewOptionGroup);
  SetCaption(record, text);
  if (made) {
    QObject::connect(option, &QRadioButton::clicked, option, [window, control] { OptionClicked(window, control); });
  }
}

void CreateButton(int window, int control, int x, int y, int w, int h, const std::string& text) {
  QWidget* reused = nullptr;
  QWidget* parent = ContainerForReusedControl(window, control, ControlKind::Button, reused);
  if (!parent) return;
  auto* button = Renewed<QPushButton>(reused);
  const bool made = button == nullptr;
  if (made) {
    button = MakeButton<QPushButton>(parent);
    button->setAutoDefault(false);
  } else {
    button->setDown(false);
  }
  SetCaption(RegisterControl(window, control, button, ControlKind::Button, x, y, w, h, NumberingOf(made)), text);
  if (made) ReportAsChange(button, &QPushButton::clicked, window, control);
}

void CreateImageButton(int window, int control, int x, int y, int w, int h, ImageHandle image) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* button = MakeButton<QPushButton>(parent);
  button->setAutoDefault(false);
  RegisterControl(window, control, button, ControlKind::ImageButton, x, y, w, h);
  SetControlImage(window, control, image);
  ReportAsChange(button, &QPushButton::clicked, window, control);
}

void CreateImageControl(int window, int control, int x, int y, int w, int h, ImageHandle image, unsigned flags) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  QLabel* label = MakeImageLabel(parent, window, control);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int border = (flags & kSunken) ? 2 : 0;
  if (border) {
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(border);
  }
  const QPixmap pixmap = PixmapOf(image);
  if (w == 0) w = pixmap.width() + 2 * border;
  if (h == 0) h = pixmap.height() + 2 * border;
  RegisterControl(window, control, label, ControlKind::Image, x, y, w, h);
  SetControlImage(window, control, image);
}

void CreateTabPanel(int window, int control, int x, int y, int w, int h) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* tabs = new QTabWidget(parent);
  RegisterControl(window, control, tabs, ControlKind::TabPanel, x, y, w, h);
  ReportAsChange(tabs, &QTabWidget::currentChanged, window, control);
}

void CreateScrollArea(int window, int control, int x, int y, int w, int h, int innerWidth, int innerHeight, int step,
                      unsigned flags) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* scroll = new QScrollArea(parent);
  if (flags & kSunken) {
    scroll->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  } else {
    scroll->setFrameShape(QFrame::NoFrame);
  }
  scroll->setFocusPolicy(Qt::StrongFocus);
  auto* inner = new QWidget;
  inner->resize(innerWidth, innerHeight);
  scroll->setWidget(inner);
  scroll->verticalScrollBar()->setSingleStep(step);
  scroll->horizontalScrollBar()->setSingleStep(step);
  RegisterControl(window, control, scroll, ControlKind::ScrollArea, x, y, w, h);
}

}  // namespace platform
