// A hidden window keeps its controls' widgets: a control made again under its
// number, while the window is open or after it was closed and opened again,
// takes its widget over. Nothing of the old control may show through: the
// widget must be what a new control's widget is.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using platform::WindowStyle;

constexpr int kHidden = 41;
constexpr int kReference = 42;
constexpr int kControl = 7;
constexpr int kFont = 61;

struct Case {
  const char* name;
  std::function<void(int window, int control)> makeOld;  // made, then used
  std::function<void(int window, int control)> makeNew;
};

void Disturb(int window, int control) {
  platform::SetFont(window, control, kFont);
  platform::SetTooltip(window, control, "alt");
  platform::Enable(window, control, false);
  platform::Show(window, control, false);
  platform::MoveControl(window, control, 1, 2, 3, 4);
}

const Case kCases[] = {
    {"label",
     [](int w, int c) {
       platform::CreateLabel(w, c, 0, 0, 90, 20, "alt", platform::kCentred);
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateLabel(w, c, 5, 6, 80, 20, "neu"); }},
    {"edit field",
     [](int w, int c) {
       platform::CreateEditField(w, c, 0, 0, 90, 20, "123",
                                 platform::kDigitsOnly | platform::kReadOnly | platform::kRightAligned |
                                     platform::kKeepSelection);
       platform::SetText(w, c, "4567");
       platform::SelectEditText(w, c, 1, 3);
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateEditField(w, c, 5, 6, 80, 20, "neu"); }},
    {"digits-only edit field",
     [](int w, int c) {
       platform::CreateEditField(w, c, 0, 0, 90, 20, "neu");
       platform::SelectAllText(w, c);
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateEditField(w, c, 5, 6, 80, 20, "neu", platform::kDigitsOnly); }},
    {"drop-down list",
     [](int w, int c) {
       platform::CreateComboList(w, c, 0, 0, 90, 200);
       for (const char* item : {"a", "b", "c"}) platform::AddItem(w, c, item);
       platform::SetState(w, c, 2);
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateComboList(w, c, 5, 6, 80, 120); }},
    {"check box",
     [](int w, int c) {
       platform::CreateCheckBox(w, c, 0, 0, 90, 20, "alt");
       platform::SetState(w, c, 1);
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateCheckBox(w, c, 5, 6, 80, 20, "neu"); }},
    {"option",
     [](int w, int c) {
       platform::CreateOption(w, c, 0, 0, 90, 20, "alt");
       platform::SetState(w, c, 1);
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateOption(w, c, 5, 6, 80, 20, "neu"); }},
    {"button",
     [](int w, int c) {
       platform::CreateButton(w, c, 0, 0, 90, 20, "alt");
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateButton(w, c, 5, 6, 80, 20, "neu"); }},
    {"frame",
     [](int w, int c) {
       platform::CreateFrame(w, c, 0, 0, 90, 20, platform::kSunken);
       Disturb(w, c);
     },
     [](int w, int c) { platform::CreateFrame(w, c, 5, 6, 80, 20); }},
};

class KeptWidgets : public test_support::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    platform::LoadFont(kFont, "Arial", 17, platform::kBold);
  }

  // The reference: the same control made in a window that never had one.
  void ExpectAsNew(const Case& c, const QWidget* kept) {
    const int window = kReference + 100 * ++references_;
    Open(window, WindowStyle::Invisible);
    c.makeNew(window, kControl);
    ExpectAlike(kept, kHidden, platform::QtWidgetOf(window, kControl), window);
  }

  static void ExpectAlike(const QWidget* kept, int keptWindow, const QWidget* fresh, int freshWindow) {
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(kept->metaObject(), fresh->metaObject());
    EXPECT_EQ(platform::GetText(keptWindow, kControl), platform::GetText(freshWindow, kControl));
    EXPECT_EQ(platform::GetState(keptWindow, kControl), platform::GetState(freshWindow, kControl));
    EXPECT_EQ(platform::ItemCount(keptWindow, kControl), platform::ItemCount(freshWindow, kControl));
    EXPECT_EQ(platform::IsEnabled(keptWindow, kControl), platform::IsEnabled(freshWindow, kControl));
    EXPECT_EQ(platform::IsShown(keptWindow, kControl), platform::IsShown(freshWindow, kControl));
    const platform::Rect keptRect = platform::ControlRect(keptWindow, kControl);
    const platform::Rect freshRect = platform::ControlRect(freshWindow, kControl);
    EXPECT_EQ(keptRect.x, freshRect.x);
    EXPECT_EQ(keptRect.y, freshRect.y);
    EXPECT_EQ(keptRect.width, freshRect.width);
    EXPECT_EQ(keptRect.height, freshRect.height);
    const platform::CaptionRoom keptRoom = platform::CaptionRoomOf(keptWindow, kControl);
    const platform::CaptionRoom freshRoom = platform::CaptionRoomOf(freshWindow, kControl);
    EXPECT_EQ(keptRoom.neededWidth, freshRoom.neededWidth);
    EXPECT_EQ(keptRoom.neededHeight, freshRoom.neededHeight);
    // Read through the platform, the font is the new control's.
    EXPECT_EQ(kept->font(), fresh->font());
    EXPECT_EQ(kept->toolTip(), fresh->toolTip());
    EXPECT_EQ(kept->palette(), fresh->palette());
    EXPECT_EQ(kept->focusPolicy(), fresh->focusPolicy());
    if (const auto* edit = qobject_cast<const QLineEdit*>(fresh)) {
      const auto* keptEdit = qobject_cast<const QLineEdit*>(kept);
      EXPECT_EQ(keptEdit->isReadOnly(), edit->isReadOnly());
      EXPECT_EQ(keptEdit->hasFrame(), edit->hasFrame());
      EXPECT_EQ(keptEdit->alignment(), edit->alignment());
      EXPECT_EQ(keptEdit->validator() != nullptr, edit->validator() != nullptr);
      EXPECT_EQ(keptEdit->selectedText(), edit->selectedText());
      EXPECT_EQ(keptEdit->cursorPosition(), edit->cursorPosition());
      EXPECT_EQ(keptEdit->isUndoAvailable(), edit->isUndoAvailable());
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(fresh)) {
      const auto* keptCombo = qobject_cast<const QComboBox*>(kept);
      EXPECT_EQ(keptCombo->currentIndex(), combo->currentIndex());
      EXPECT_EQ(keptCombo->maxVisibleItems(), combo->maxVisibleItems());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(fresh)) {
      const auto* keptButton = qobject_cast<const QAbstractButton*>(kept);
      EXPECT_EQ(keptButton->isChecked(), button->isChecked());
      EXPECT_EQ(keptButton->isDown(), button->isDown());
    }
    if (const auto* label = qobject_cast<const QLabel*>(fresh)) {
      EXPECT_EQ(qobject_cast<const QLabel*>(kept)->alignment(), label->alignment());
    }
    if (const auto* frame = qobject_cast<const QFrame*>(fresh)) {
      EXPECT_EQ(qobject_cast<const QFrame*>(kept)->frameStyle(), frame->frameStyle());
    }
  }

  int references_ = 0;
};

TEST_F(KeptWidgets, ControlMadeAgainWhileTheWindowIsOpenIsAsNew) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(kHidden, WindowStyle::Invisible);
    c.makeOld(kHidden, kControl);
    const QWidget* old = platform::QtWidgetOf(kHidden, kControl);
    test_support::TakeAllEvents();
    c.makeNew(kHidden, kControl);
    const QWidget* kept = platform::QtWidgetOf(kHidden, kControl);
    EXPECT_EQ(kept, old);
    EXPECT_TRUE(test_support::QueuedEvents().empty());
    ExpectAsNew(c, kept);
  }
}

TEST_F(KeptWidgets, ControlMadeAgainAfterTheWindowReopenedIsAsNew) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Open(kHidden, WindowStyle::Invisible);
    c.makeOld(kHidden, kControl);
    const QWidget* old = platform::QtWidgetOf(kHidden, kControl);
    platform::CloseWindow(kHidden);
    EXPECT_FALSE(platform::Exists(kHidden, kControl));
    Open(kHidden, WindowStyle::Invisible);
    // The window opens empty: the kept widget is no control until made one.
    EXPECT_FALSE(platform::Exists(kHidden, kControl));
    EXPECT_EQ(platform::FocusedControl(kHidden), -1);
    c.makeNew(kHidden, kControl);
    const QWidget* kept = platform::QtWidgetOf(kHidden, kControl);
    EXPECT_EQ(kept, old);
    ExpectAsNew(c, kept);
  }
}

// A control of another kind gets a widget of its own; a freed control leaves
// its widget for the next one of its kind.
TEST_F(KeptWidgets, OnlyAControlOfTheSameKindTakesTheWidget) {
  Open(kHidden, WindowStyle::Invisible);
  platform::CreateCheckBox(kHidden, kControl, 0, 0, 90, 20, "alt");
  const QWidget* check = platform::QtWidgetOf(kHidden, kControl);
  platform::CreateLabel(kHidden, kControl, 0, 0, 90, 20, "neu");
  EXPECT_EQ(platform::KindOf(kHidden, kControl), platform::ControlKind::Label);
  EXPECT_NE(platform::QtWidgetOf(kHidden, kControl), check);
  const QWidget* label = platform::QtWidgetOf(kHidden, kControl);
  platform::FreeControl(kHidden, kControl);
  EXPECT_FALSE(platform::Exists(kHidden, kControl));
  platform::CreateLabel(kHidden, kControl, 0, 0, 90, 20, "wieder");
  EXPECT_EQ(platform::QtWidgetOf(kHidden, kControl), label);
  EXPECT_EQ(platform::GetText(kHidden, kControl), "wieder");
}

// The kept widget reports the user's input once, as a new one does.
TEST_F(KeptWidgets, KeptWidgetReportsInputOnce) {
  Open(kHidden, WindowStyle::Invisible);
  platform::CreateButton(kHidden, kControl, 0, 0, 90, 20, "alt");
  platform::CreateEditField(kHidden, kControl + 1, 0, 30, 90, 20, "");
  platform::CloseWindow(kHidden);
  Open(kHidden, WindowStyle::Invisible);
  platform::CreateButton(kHidden, kControl, 0, 0, 90, 20, "neu");
  platform::CreateEditField(kHidden, kControl + 1, 0, 30, 90, 20, "");
  test_support::TakeAllEvents();
  qobject_cast<QAbstractButton*>(platform::QtWidgetOf(kHidden, kControl))->click();
  Q_EMIT qobject_cast<QLineEdit*>(platform::QtWidgetOf(kHidden, kControl + 1))->textEdited("1");
  const std::string window = std::to_string(kHidden);
  EXPECT_EQ(test_support::QueuedEvents(),
            (std::vector<std::string>{"control " + window + ":7/0", "control " + window + ":8/0"}));
}

// Windows that are shown make every control anew, also under the number of
// a hidden window that kept its widgets.
TEST_F(KeptWidgets, ShownWindowMakesControlsAnew) {
  Open(kHidden, WindowStyle::Invisible);
  platform::CreateButton(kHidden, kControl, 0, 0, 90, 20, "alt");
  const QPointer<QWidget> kept = platform::QtWidgetOf(kHidden, kControl);
  platform::CloseWindow(kHidden);
  EXPECT_FALSE(kept.isNull());
  Open(kHidden);
  EXPECT_TRUE(kept.isNull());

  Open(kHidden + 1);
  platform::CreateButton(kHidden + 1, kControl, 0, 0, 90, 20, "alt");
  const QPointer<QWidget> old = platform::QtWidgetOf(kHidden + 1, kControl);
  platform::CreateButton(kHidden + 1, kControl, 0, 0, 90, 20, "neu");
  EXPECT_TRUE(old.isNull());
}

}  // namespace
