// Secondary windows and popups belong to the window they were opened from:
// the window manager keeps them above it, the owner's state does not pass
// to them, and a close box the window manager adds does what the window's
// own close control does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <string>

#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::QueuedEvents;
using test_support::RequestClose;
using namespace platform;

class WindowOwners : public test_support::WindowFixture {
 protected:
  static QWindow* Native(int window) { return QtWindowWidget(window)->windowHandle(); }
  static QWindow* OwnerOf(int window) { return Native(window)->transientParent(); }
};

// The program's windows as they open: the analysis window, the preview, a
// help popup and the editor from the main window; the main window belongs
// to nobody.
TEST_F(WindowOwners, EveryShownSecondaryWindowAndPopupBelongsToTheMainWindow) {
  Open(0, WindowStyle::Main);
  struct Case {
    int window;
    WindowStyle style;
  };
  for (const Case& c : {Case{3, WindowStyle::Secondary}, Case{4, WindowStyle::Secondary},
                        Case{5, WindowStyle::Popup}, Case{11, WindowStyle::Secondary}}) {
    SCOPED_TRACE(c.window);
    ActivateWindow(0);
    QCoreApplication::processEvents();
    Open(c.window, c.style);
    EXPECT_EQ(OwnerOf(c.window), Native(0));
    // Owned through the window system only: no child of the owner's widget.
    EXPECT_EQ(QtWindowWidget(c.window)->parentWidget(), nullptr);
    CloseWindow(c.window);
  }
  EXPECT_EQ(OwnerOf(0), nullptr);
}

// A popup opened from the editor belongs to the editor; with no program
// window active the main window is the owner.
TEST_F(WindowOwners, TheOwnerIsTheWindowActiveAtTheOpeningElseTheMainWindow) {
  Open(0, WindowStyle::Main);
  Open(11);
  QCoreApplication::processEvents();
  ASSERT_EQ(ActiveWindow(), 11);
  Open(5, WindowStyle::Popup);
  EXPECT_EQ(OwnerOf(5), Native(11));
  CloseWindow(5);
  CloseWindow(11);
  QWidget stranger;
  stranger.show();
  stranger.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_EQ(ActiveWindow(), -1);
  Open(3);
  EXPECT_EQ(OwnerOf(3), Native(0));
}

TEST_F(WindowOwners, AWindowKeepsItsInputWhileItsOwnerIsDisabled) {
  Open(0, WindowStyle::Main);
  Open(3);
  CreateButton(3, 305, 10, 10, 80, 24, "Schließen");
  EnableWindow(0, false);
  EXPECT_TRUE(WindowEnabled(3));
  EXPECT_TRUE(QtWindowWidget(3)->isEnabled());
  test_support::Click(3, 305);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 3:305/0"));
}

// A click on the disabled owner leaves the keyboard with the window it
// owns (a help popup's Esc still works); an enabled owner takes it.
TEST_F(WindowOwners, ADisabledOwnerPassesItsActivationToTheWindowItOwns) {
  Open(0, WindowStyle::Main);
  Open(5, WindowStyle::Popup);
  EnableWindow(0, false);
  ActivateWindow(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(ActiveWindow(), 5);
  EnableWindow(0, true);
  ActivateWindow(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(ActiveWindow(), 0);
}

// Only the main window has a minimise box; no window a maximise box, since
// every window keeps the size it opens with.
TEST_F(WindowOwners, FrameButtonsByStyle) {
  struct Case {
    int window;
    WindowStyle style;
    bool closeBox;
    bool minimiseBox;
    bool frameless;
  };
  const Case cases[] = {
      {0, WindowStyle::Main, true, true, false},
      {3, WindowStyle::Secondary, false, false, false},
      {5, WindowStyle::Popup, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Open(c.window, c.style);
    const QWidget* top = QtWindowWidget(c.window);
    const Qt::WindowFlags flags = top->windowFlags();
    EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeBox);
    EXPECT_EQ(bool(flags & Qt::WindowSystemMenuHint), c.closeBox);
    EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimiseBox);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(bool(flags & Qt::FramelessWindowHint), c.frameless);
    if (!c.frameless) {
      EXPECT_TRUE(flags & Qt::WindowTitleHint);
      EXPECT_EQ(top->minimumSize(), top->maximumSize());
      EXPECT_EQ(top->size(), QSize(400, 300));
    }
  }
}

// A close request of a secondary window or popup clicks its close control
// as a user would: an edit field that had the focus reports losing it first.
TEST_F(WindowOwners, ACloseRequestClicksTheCloseControl) {
  struct Case {
    std::string name;
    bool setCloseControl;
    bool controlEnabled;
    bool controlShown;
    bool windowEnabled;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"close control", true, true, true, true, {"control 3:300/14001", "control 3:305/0"}},
      {"no close control", false, true, true, true, {}},
      {"control disabled", true, false, true, true, {}},
      {"control hidden", true, true, false, true, {}},
      {"window disabled", true, true, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(0, WindowStyle::Main);
    Open(3);
    CreateEditField(3, 300, 10, 40, 100, 20, "");
    CreateButton(3, 305, 10, 10, 80, 24, "Fenster schließen");
    test_support::Focus(3, 300);
    if (c.setCloseControl) SetCloseControl(3, 305);
    Enable(3, 305, c.controlEnabled);
    Show(3, 305, c.controlShown);
    EnableWindow(3, c.windowEnabled);
    QueuedEvents();
    RequestClose(3);
    EXPECT_EQ(QueuedEvents(), c.events);
    EXPECT_TRUE(WindowExists(3));
    CloseWindow(3);
  }
}

// The popup's close mark is a picture, which takes no focus.
TEST_F(WindowOwners, ACloseRequestOfAPopupClicksItsCloseMark) {
  Open(0, WindowStyle::Main);
  Open(5, WindowStyle::Popup);
  CreateImageControl(5, 949, 380, 280, 16, 16, kNoImage);
  SetCloseControl(5, 949);
  RequestClose(5);
  RequestClose(0);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 5:949/0", "close 0"));
}

// Opening a window again under its number forgets the close control.
TEST_F(WindowOwners, AReopenedWindowHasNoCloseControlYet) {
  Open(3);
  CreateButton(3, 305, 10, 10, 80, 24, "Fenster schließen");
  SetCloseControl(3, 305);
  Open(3);
  CreateButton(3, 305, 10, 10, 80, 24, "Fenster schließen");
  RequestClose(3);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
}

}  // namespace
