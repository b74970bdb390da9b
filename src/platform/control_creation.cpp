// Creating controls. A creation queues nothing: signals that report user
// input are connected after the initial text, items or state are set.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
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

// The dropped list's height h covers the closed box and the visible items.
QComboBox* MakeCombo(QWidget* parent, int h, bool editable) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(editable);
  combo->setFocusPolicy(Qt::StrongFocus);
  if (editable) {
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
  }
  const int itemHeight = std::max(1, combo->fontMetrics().height() + 2);
  combo->setMaxVisibleItems(std::max(1, (h - combo->sizeHint().height()) / itemHeight));
  return combo;
}

void CreateCombo(int window, int control, int x, int y, int w, int h, bool editable) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  QComboBox* combo = MakeCombo(parent, h, editable);
  RegisterControl(window, control, combo, editable ? ControlKind::ComboEditable : ControlKind::ComboList, x, y, w,
                  combo->sizeHint().height());
  ReportAsChange(combo, &QComboBox::activated, window, control);
  if (editable) ReportAsChange(combo->lineEdit(), &QLineEdit::textEdited, window, control);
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
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignTop | ((flags & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft));
  SetCaption(RegisterControl(window, control, label, ControlKind::Label, x, y, w, h), text);
}

void CreateFrame(int window, int control, int x, int y, int w, int h, unsigned flags) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  QWidget* frame = nullptr;
  if (flags & kGroupFrame) {
    frame = new QGroupBox(parent);
  } else {
    auto* plain = new QFrame(parent);
    plain->setFrameStyle((flags & kSunken) ? (QFrame::Panel | QFrame::Sunken) : (QFrame::Box | QFrame::Plain));
    frame = plain;
  }
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  RegisterControl(window, control, frame, ControlKind::Frame, x, y, w, h);
  frame->lower();
}

void CreateEditField(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* edit = new EditField(ToQt(text), flags & kDigitsOnly, flags & kKeepSelection, parent);
  edit->setCursorPosition(0);
  if (flags & kReadOnly) {
    edit->setReadOnly(true);
    edit->setFrame(false);
  }
  if (flags & kRightAligned) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  RegisterControl(window, control, edit, ControlKind::EditField, x, y, w, h);
  ReportAsChange(edit, &QLineEdit::textEdited, window, control);
}

void CreateComboList(int window, int control, int x, int y, int w, int h) {
  CreateCombo(window, control, x, y, w, h, false);
}

void CreateComboEditable(int window, int control, int x, int y, int w, int h) {
  CreateCombo(window, control, x, y, w, h, true);
}

void CreateCheckBox(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* check = MakeButton<QCheckBox>(parent);
  ControlRecord& record = RegisterControl(window, control, check, ControlKind::CheckBox, x, y, w, h);
  SetCaption(record, (flags & kCheckWithoutText) ? std::string() : text);
  ReportAsChange(check, &QCheckBox::clicked, window, control);
}

void CreateOption(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* option = MakeButton<QRadioButton>(parent);
  option->setAutoExclusive(false);
  ControlRecord& record = RegisterControl(window, control, option, ControlKind::Option, x, y, w, h);
  record.optionGroup = JoinOptionGroup(window, flags & kNewOptionGroup);
  SetCaption(record, text);
  QObject::connect(option, &QRadioButton::clicked, option, [window, control] { OptionClicked(window, control); });
}

void CreateButton(int window, int control, int x, int y, int w, int h, const std::string& text) {
  QWidget* parent = ContainerForNewControl(window, control);
  if (!parent) return;
  auto* button = MakeButton<QPushButton>(parent);
  button->setAutoDefault(false);
  SetCaption(RegisterControl(window, control, button, ControlKind::Button, x, y, w, h), text);
  ReportAsChange(button, &QPushButton::clicked, window, control);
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
