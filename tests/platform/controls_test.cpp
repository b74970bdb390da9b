#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <utility>

#include "platform/fonts.h"
#include "platform/images.h"
#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::Click;
using test_support::QueuedEvents;
using test_support::Type;
using namespace platform;

class Controls : public test_support::WindowFixture {};

TEST_F(Controls, MissingControlsReadEmptyAndIgnoreWrites) {
  Open(0);
  struct Address {
    int window;
    int control;
  };
  const Address missing[] = {{0, 999}, {8, 300}};  // no such control; no such window
  for (const Address& at : missing) {
    SetText(at.window, at.control, "x");
    SetState(at.window, at.control, 1);
    AddItem(at.window, at.control, "x");
    Enable(at.window, at.control, true);
    Show(at.window, at.control, true);
    SelectEditText(at.window, at.control, 0, 1);
    SetFocus(at.window, at.control);
    EXPECT_FALSE(Exists(at.window, at.control));
    EXPECT_EQ(KindOf(at.window, at.control), ControlKind::None);
    EXPECT_EQ(GetText(at.window, at.control), "");
    EXPECT_EQ(GetState(at.window, at.control), 0);
    EXPECT_EQ(ItemCount(at.window, at.control), -1);
    EXPECT_EQ(GetItemText(at.window, at.control, 0), "");
    EXPECT_FALSE(IsEnabled(at.window, at.control));
    EXPECT_FALSE(IsShown(at.window, at.control));
  }
  EXPECT_THAT(QueuedEvents(), IsEmpty());
}

TEST_F(Controls, RecreatingANumberGivesAFreshControl) {
  Open(11);
  CreateEditField(11, 5031, 10, 10, 100, 20, "a");
  SetText(11, 5031, "b");
  const QPointer<QWidget> old = QtWidgetOf(11, 5031);
  CreateEditField(11, 5031, 10, 10, 100, 20, "c");
  EXPECT_TRUE(old.isNull());
  EXPECT_EQ(GetText(11, 5031), "c");
  EXPECT_EQ(QtWindowWidget(11)->findChildren<QLineEdit*>().size(), 1);
  CreateCheckBox(11, 5031, 10, 10, 100, 20, "check");
  EXPECT_EQ(KindOf(11, 5031), ControlKind::CheckBox);
  EXPECT_EQ(GetState(11, 5031), 0);
  EXPECT_EQ(GetText(11, 5031), "check");
  EXPECT_TRUE(QtWindowWidget(11)->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(Controls, NumbersArePerWindow) {
  Open(0);
  Open(3);
  CreateEditField(0, 300, 10, 10, 100, 20, "main");
  CreateEditField(3, 300, 10, 10, 100, 20, "analysis");
  EXPECT_EQ(GetText(0, 300), "main");
  EXPECT_EQ(GetText(3, 300), "analysis");
  CloseWindow(3);
  EXPECT_FALSE(Exists(3, 300));
  EXPECT_EQ(GetText(0, 300), "main");
  FreeControl(0, 300);
  EXPECT_FALSE(Exists(0, 300));
}

TEST_F(Controls, CreatingQueuesNothing) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "12");
  CreateComboList(0, 301, 10, 40, 100, 200);
  AddItem(0, 301, "a");
  InsertItemAtStart(0, 301, "b");
  SetState(0, 301, 0);
  CreateCheckBox(0, 302, 10, 70, 100, 20, "c");
  SetState(0, 302, 1);
  CreateTabPanel(0, 303, 150, 10, 200, 100);
  AddTab(0, 303, "first");
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  EXPECT_EQ(GetCaretColumn(0, 300), 1);
}

TEST_F(Controls, EditFieldTextWritesAndTyping) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "", kDigitsOnly);
  Type(0, 300, "1a2");  // the letter is refused
  EXPECT_EQ(GetText(0, 300), "12");
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/0", "control 0:300/0"));
  SetText(0, 300, "x9");  // program writes are not filtered
  EXPECT_EQ(GetText(0, 300), "x9");
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/0"));
}

TEST_F(Controls, ComboTextSelectsTheItemWithExactlyThatText) {
  Open(0);
  CreateComboList(0, 320, 10, 10, 100, 200);
  AddItem(0, 320, "C30");
  EXPECT_EQ(GetState(0, 320), -1);  // adding does not select
  EXPECT_EQ(GetText(0, 320), "");
  AddItem(0, 320, "GL24h");
  InsertItemAtStart(0, 320, "C24");
  struct Case {
    const char* text;
    int item;
  };
  // clang-format off
  const Case cases[] = {
      {"C30",   1},
      {"GL24h", 2},
      {"c30",  -1},  // case differs
      {"C3",   -1},  // a prefix only
      {"C24",   0},
      {"",     -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SetText(0, 320, c.text);
    EXPECT_EQ(GetState(0, 320), c.item) << c.text;
    EXPECT_EQ(GetText(0, 320), c.item < 0 ? "" : c.text) << c.text;
  }
  for (const int state : {-1, 3, 99}) {
    SetState(0, 320, 1);
    SetState(0, 320, state);
    EXPECT_EQ(GetState(0, 320), -1) << state;
  }
  SetState(0, 320, 1);
  InsertItemAtStart(0, 320, "C16");
  EXPECT_EQ(GetState(0, 320), 2);  // the chosen item keeps its choice
  EXPECT_EQ(GetText(0, 320), "C30");
  EXPECT_EQ(ItemCount(0, 320), 4);
  SetItemText(0, 320, 0, "C14");
  EXPECT_EQ(GetItemText(0, 320, 0), "C14");
  ClearItems(0, 320);
  EXPECT_EQ(ItemCount(0, 320), 0);
  EXPECT_EQ(GetState(0, 320), -1);
}

TEST_F(Controls, EditableComboReportsTypingAndChoices) {
  Open(0);
  CreateComboEditable(0, 321, 10, 10, 100, 200);
  AddItem(0, 321, "1.5");
  AddItem(0, 321, "2.0");
  SetText(0, 321, "3");
  EXPECT_EQ(GetText(0, 321), "3");
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  Type(0, 321, "7");
  test_support::Choose(0, 321, 1);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:321/0", "control 0:321/0"));
  EXPECT_EQ(GetText(0, 321), "2.0");
}

TEST_F(Controls, CaretAndSelection) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "");
  SetText(0, 300, "12345");
  EXPECT_EQ(GetCaretColumn(0, 300), 1);  // a program write leaves the caret at 0
  struct Case {
    int start;
    int end;
    Selection selection;
    int column;  // selection end + 1
  };
  // clang-format off
  const Case cases[] = {
      {3,  3, {3, 3}, 4},
      {1,  4, {1, 4}, 5},
      {2, -1, {2, 5}, 6},  // -1: to the end of the text
      {4,  1, {1, 4}, 5},  // selected backwards
      {0,  9, {0, 5}, 6},  // clipped to the text
  };
  // clang-format on
  for (const Case& c : cases) {
    SelectEditText(0, 300, c.start, c.end);
    const Selection selection = GetSelection(0, 300);
    EXPECT_EQ(selection.start, c.selection.start) << c.start << ".." << c.end;
    EXPECT_EQ(selection.end, c.selection.end) << c.start << ".." << c.end;
    EXPECT_EQ(GetCaretColumn(0, 300), c.column) << c.start << ".." << c.end;
  }
  SelectEditText(0, 300, 0, 0);
  SelectAllText(0, 300);
  EXPECT_EQ(GetSelection(0, 300).start, 0);
  EXPECT_EQ(GetSelection(0, 300).end, 5);
}

TEST_F(Controls, SymbolFontShowsGreekButKeepsTheLatinText) {
  Open(11);
  const int symbol = 71;
  LoadFont(symbol, "Symbol", 10);
  CreateLabel(11, 5400, 10, 10, 50, 20, "h");
  CreateCheckBox(11, 5401, 10, 40, 50, 20, "m");
  SetFont(11, 5400, symbol);
  SetFont(11, 5401, symbol);
  EXPECT_EQ(GetText(11, 5400), "h");
  EXPECT_EQ(qobject_cast<QLabel*>(QtWidgetOf(11, 5400))->text(), QString::fromUtf8("η"));
  EXPECT_EQ(qobject_cast<QAbstractButton*>(QtWidgetOf(11, 5401))->text(), QString::fromUtf8("μ"));
  SetText(11, 5400, "y");
  EXPECT_EQ(GetText(11, 5400), "y");
  EXPECT_EQ(qobject_cast<QLabel*>(QtWidgetOf(11, 5400))->text(), QString::fromUtf8("ψ"));
  FreeFont(symbol);
}

TEST_F(Controls, HiddenAndDisabledControlsKeepTextAndState) {
  Open(0);
  CreateEditField(0, 300, 10, 10, 100, 20, "7");
  CreateCheckBox(0, 301, 10, 40, 100, 20, "c");
  CreateButton(0, 302, 10, 70, 80, 24, "OK");
  SetState(0, 301, 1);
  for (const int control : {300, 301, 302}) {
    Show(0, control, false);
    Enable(0, control, false);
  }
  EXPECT_FALSE(IsShown(0, 300));
  EXPECT_FALSE(IsEnabled(0, 301));
  EXPECT_EQ(GetText(0, 300), "7");
  EXPECT_EQ(GetState(0, 301), 1);
  Show(0, 302, true);
  Click(0, 302);  // disabled: no click
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  Enable(0, 302, true);
  Click(0, 302);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:302/0"));
}

class ImageControl : public Controls {
 protected:
  void TearDown() override {
    FreeImage(kPicture);
    Controls::TearDown();
  }
  static constexpr int kPicture = 90;
};

TEST_F(ImageControl, TakesThePictureSizeAndACopyOfIt) {
  Open(0);
  ASSERT_TRUE(CreateImage(kPicture, 8, 6));
  CreateImageControl(0, 400, 10, 10, 0, 0, GetImageHandle(kPicture));
  CreateImageControl(0, 401, 30, 10, 0, 0, GetImageHandle(kPicture), kSunken);
  EXPECT_EQ(ControlRect(0, 400).width, 8);
  EXPECT_EQ(ControlRect(0, 400).height, 6);
  EXPECT_EQ(ControlRect(0, 401).width, 12);  // a 2-pixel border all round
  EXPECT_EQ(ControlRect(0, 401).height, 10);
  QtImageByNumber(kPicture)->fill(Qt::white);
  const auto shownPixel = [] {
    return qobject_cast<QLabel*>(QtWidgetOf(0, 400))->pixmap().toImage().pixel(0, 0) & 0xFFFFFF;
  };
  EXPECT_EQ(shownPixel(), 0x000000u);  // the copy taken at creation
  SetControlImage(0, 400, GetImageHandle(kPicture));
  EXPECT_EQ(shownPixel(), 0xFFFFFFu);
}

class PaintCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

// Showing the picture again neither copies nor repaints it while the
// picture is as it was; a change of its pixels, or a new picture under the
// number, shows.
TEST_F(ImageControl, ShowsAgainOnlyAChangedPicture) {
  Open(0);
  ASSERT_TRUE(CreateImage(kPicture, 8, 6));
  CreateImageControl(0, 400, 10, 10, 0, 0, GetImageHandle(kPicture));
  CreateImageButton(0, 402, 30, 10, 40, 30, GetImageHandle(kPicture));
  auto* label = qobject_cast<QLabel*>(QtWidgetOf(0, 400));
  auto* button = qobject_cast<QAbstractButton*>(QtWidgetOf(0, 402));
  const auto shown = [&] {
    return std::pair{label->pixmap().toImage().pixel(0, 0) & 0xFFFFFF,
                     button->icon().pixmap(8, 6).toImage().pixel(0, 0) & 0xFFFFFF};
  };
  // The picture control repaints at once, once its window is on the
  // screen: its paint events tell whether it was shown again.
  QCoreApplication::processEvents();
  PaintCounter paints;
  label->installEventFilter(&paints);
  SetControlImage(0, 400, GetImageHandle(kPicture));
  SetControlImage(0, 402, GetImageHandle(kPicture));
  EXPECT_EQ(paints.count, 0);

  QtImageByNumber(kPicture)->fill(Qt::white);
  SetControlImage(0, 400, GetImageHandle(kPicture));
  SetControlImage(0, 402, GetImageHandle(kPicture));
  EXPECT_EQ(shown(), std::pair(0xFFFFFFu, 0xFFFFFFu));
  EXPECT_GE(paints.count, 1);

  ASSERT_TRUE(CreateImage(kPicture, 8, 6));  // black again, a picture of its own
  SetControlImage(0, 400, GetImageHandle(kPicture));
  SetControlImage(0, 402, GetImageHandle(kPicture));
  EXPECT_EQ(shown(), std::pair(0x000000u, 0x000000u));
}

TEST_F(ImageControl, OnlyALeftClickIsAnEvent) {
  Open(0);
  ASSERT_TRUE(CreateImage(kPicture, 20, 20));
  CreateImageControl(0, 400, 10, 10, 0, 0, GetImageHandle(kPicture));
  test_support::RightClick(0, 400);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  test_support::DoubleClick(0, 400);  // its first click counts, the second not
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:400/0"));
  Click(0, 400);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:400/0"));
}

TEST_F(Controls, ContainersNestAndControlsMove) {
  Open(0);
  CreateTabPanel(0, 350, 10, 10, 300, 250);
  AddTab(0, 350, "first");
  AddTab(0, 350, "second");
  auto* tabs = qobject_cast<QTabWidget*>(QtWidgetOf(0, 350));
  UseContainer(0, 350, 0);
  CreateScrollArea(0, 700, 0, 0, 200, 150, 150, 600, 10);
  UseContainer(0, 700);
  CreateLabel(0, 701, 5, 400, 50, 20, "deep");
  EndContainer();
  CreateLabel(0, 702, 5, 170, 50, 20, "page");
  EndContainer();
  UseContainer(0, 350, 1);
  CreateLabel(0, 703, 5, 5, 50, 20, "second");
  EndContainer();
  CreateLabel(0, 704, 20, 270, 50, 20, "client");
  QWidget* inner = qobject_cast<QScrollArea*>(QtWidgetOf(0, 700))->widget();
  EXPECT_EQ(QtWidgetOf(0, 701)->parentWidget(), inner);
  EXPECT_EQ(QtWidgetOf(0, 702)->parentWidget(), tabs->widget(0));
  EXPECT_EQ(QtWidgetOf(0, 703)->parentWidget(), tabs->widget(1));
  EXPECT_EQ(QtWidgetOf(0, 704)->parentWidget(), QtWindowWidget(0));
  SetControlParent(0, 704, 700);
  EXPECT_EQ(QtWidgetOf(0, 704)->parentWidget(), inner);
  EXPECT_EQ(ControlRect(0, 704).x, 20);
  EXPECT_EQ(ControlRect(0, 704).y, 270);
  EXPECT_TRUE(IsShown(0, 704));
  SetControlParent(0, 704, -1);
  EXPECT_EQ(QtWidgetOf(0, 704)->parentWidget(), QtWindowWidget(0));
  QCoreApplication::processEvents();  // the area settles its scroll bars as it is shown
  SetState(0, 700, 100);
  EXPECT_EQ(GetState(0, 700), 100);
  SetState(0, 700, 5000);  // kept within the range: 600 inner - 150 shown
  EXPECT_EQ(GetState(0, 700), 450);
}

TEST_F(Controls, ToolBarButtonsRaiseMenuEventsWithoutTakingTheFocus) {
  Open(0);
  ASSERT_TRUE(CreateImage(91, 16, 16));
  CreateToolBar(0, 200, 28);
  AddToolBarButton(0, 200, 271, GetImageHandle(91), "Open");
  AddToolBarSeparator(0, 200);
  AddToolBarButton(0, 200, 272, GetImageHandle(91), "Save");
  FreeImage(91);
  // Buttons are 24 across, from x = 2; a separator takes 5.
  const Rect second = ToolBarButtonRect(0, 200, 272);
  EXPECT_EQ(second.x, 2 + 24 + 5);
  EXPECT_EQ(second.width, 24);
  EXPECT_EQ(QtWidgetOf(0, 200)->findChildren<QToolButton*>().front()->toolTip(), "Open");
  CreateEditField(0, 300, 10, 40, 100, 20, "");
  test_support::Focus(0, 300);
  QueuedEvents();
  test_support::ClickToolBarButton(0, 200, 272);
  EXPECT_THAT(QueuedEvents(), ElementsAre("menu 0:272"));
  EnableToolBarButton(0, 200, 272, false);
  EXPECT_FALSE(ToolBarButtonEnabled(0, 200, 272));
  test_support::ClickToolBarButton(0, 200, 272);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  EXPECT_EQ(FocusedControl(0), 300);
}

TEST_F(Controls, ToolBarButtonTooltipsChange) {
  Open(0);
  ASSERT_TRUE(CreateImage(91, 16, 16));
  CreateToolBar(0, 200, 28);
  AddToolBarButton(0, 200, 272, GetImageHandle(91), "Speichern");
  FreeImage(91);
  SetToolBarButtonTooltip(0, 200, 272, "Enregistrer");
  EXPECT_EQ(ToolBarButtonTooltip(0, 200, 272), "Enregistrer");
  EXPECT_EQ(QtWidgetOf(0, 200)->findChildren<QToolButton*>().front()->toolTip(), "Enregistrer");
  SetToolBarButtonTooltip(0, 200, 273, "nothing");  // no such button: ignored
  EXPECT_EQ(ToolBarButtonTooltip(0, 200, 273), "");
}

TEST_F(Controls, ToolBarLiesOnTheClientAreaAndTakesMovedControls) {
  Open(0);
  CreateScrollArea(0, 999, 0, 30, 400, 300, 1000, 708, 30);
  UseContainer(0, 999);
  CreateToolBar(0, 271, 30);
  CreateCheckBox(0, 23, 725, 3, 90, 20, "Grafik");
  SetControlParent(0, 23, 271);
  EndContainer();
  EXPECT_EQ(QtWidgetOf(0, 271)->parentWidget(), QtWindowWidget(0));
  EXPECT_EQ(QtWidgetOf(0, 23)->parentWidget(), QtWidgetOf(0, 271));
  const Rect moved = ControlRect(0, 23);
  EXPECT_EQ(moved.x, 725);
  EXPECT_EQ(moved.y, 3);
}

}  // namespace
