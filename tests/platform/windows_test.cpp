#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <algorithm>

#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test_support::QueuedEvents;
using test_support::RequestClose;
using namespace platform;

class Windows : public test_support::WindowFixture {};

TEST_F(Windows, OpenTitleAndClose) {
  EXPECT_FALSE(OpenWindow(-1, 0, 0, 100, 100, "bad number", WindowStyle::Main));
  EXPECT_FALSE(OpenWindow(3, 0, 0, 0, 100, "no width", WindowStyle::Secondary));
  EXPECT_FALSE(WindowExists(3));
  Open(3);
  EXPECT_TRUE(WindowExists(3));
  SetWindowTitle(3, "Analyse");
  EXPECT_EQ(GetWindowTitle(3), "Analyse");
  CloseWindow(3);
  EXPECT_FALSE(WindowExists(3));
  EXPECT_EQ(GetWindowTitle(3), "");
  CloseWindow(3);  // closing twice is harmless
}

TEST_F(Windows, ReopeningANumberReplacesTheWindow) {
  Open(3);
  CreateEditField(3, 300, 10, 10, 100, 20, "old");
  Open(3);
  EXPECT_FALSE(Exists(3, 300));
}

// The desktop is fixed at 1280 x 1024 for tests. Centring goes by the
// outer size, frame included.
TEST_F(Windows, PlacementByStyle) {
  Open(0, WindowStyle::Main);  // 400 x 300
  const QRect main = QtWindowWidget(0)->frameGeometry();
  EXPECT_EQ(QtWindowWidget(0)->size(), QSize(400, 300));
  EXPECT_EQ(QtWindowWidget(0)->minimumSize(), QtWindowWidget(0)->maximumSize());  // fixed size
  EXPECT_EQ(2 * main.x() + main.width(), 1280);
  EXPECT_EQ(2 * main.y() + main.height(), 1024);
  ASSERT_TRUE(OpenWindow(3, 0, 0, 200, 100, "analysis", WindowStyle::Secondary));
  const QRect secondary = QtWindowWidget(3)->frameGeometry();
  EXPECT_EQ(2 * secondary.x() + secondary.width(), 2 * main.x() + main.width());
  EXPECT_EQ(2 * secondary.y() + secondary.height(), 2 * main.y() + main.height());
  ASSERT_TRUE(OpenWindow(5, 70, 80, 150, 60, "", WindowStyle::Popup));
  EXPECT_EQ(QtWindowWidget(5)->geometry(), QRect(70, 80, 150, 60));
  const Point corner = WindowOuterTopLeft(5);  // a popup has no frame
  EXPECT_EQ(corner.x, 70);
  EXPECT_EQ(corner.y, 80);
  for (int window : {3, 5}) CloseWindow(window);
}

// A secondary window as high as a 1024 x 768 desktop less 50, centred over
// the main window, would end below the desktop once its title bar is added:
// it moves up so that its frame, or at least the allowance for a title bar
// and border (34 px), ends on the desktop: its top at 768 - 752 = 16.
TEST_F(Windows, SecondaryWindowFrameStaysOnTheDesktop) {
  struct RestoreDesktop {
    ~RestoreDesktop() { SetDesktopSizeOverride(1280, 1024); }
  } restore;
  SetDesktopSizeOverride(1024, 768);
  ASSERT_TRUE(OpenWindow(0, 0, 0, 1000, 708, "main", WindowStyle::Main));
  ASSERT_TRUE(OpenWindow(3, 0, 5, 976, 718, "editor", WindowStyle::Secondary));
  const QWidget* secondary = QtWindowWidget(3);
  const QRect frame = secondary->frameGeometry();
  const int outerHeight = std::max(frame.height(), secondary->height() + 34);
  EXPECT_GE(frame.y(), 0);
  EXPECT_LE(frame.y() + outerHeight, 768);
  EXPECT_EQ(frame.y(), 16);
  EXPECT_GE(frame.x(), 0);
  EXPECT_LE(frame.right(), 1023);
  CloseWindow(3);
  CloseWindow(0);
}

// A popup that would stand out of a 1024 x 768 desktop moves up or left
// by as much as it would, as the vibration help of a main window at
// (12, 26) does: 26 + 580 + 210 = 816, 48 px too low, so its top is at
// 606 - 48 = 558. One above or left of the desktop moves down or right.
TEST_F(Windows, PopupsStayOnTheDesktop) {
  struct RestoreDesktop {
    ~RestoreDesktop() { SetDesktopSizeOverride(1280, 1024); }
  } restore;
  SetDesktopSizeOverride(1024, 768);
  struct Case {
    QRect asked;
    QPoint placed;
  };
  const Case cases[] = {
      {QRect(416, 606, 585, 210), QPoint(416, 558)},
      {QRect(900, 100, 200, 90), QPoint(824, 100)},
      {QRect(950, 700, 200, 90), QPoint(824, 678)},
      {QRect(-5, -7, 200, 90), QPoint(0, 0)},
      {QRect(824, 678, 200, 90), QPoint(824, 678)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked.x());
    ASSERT_TRUE(OpenWindow(5, c.asked.x(), c.asked.y(), c.asked.width(), c.asked.height(), "", WindowStyle::Popup));
    EXPECT_EQ(QtWindowWidget(5)->geometry(), QRect(c.placed, c.asked.size()));
    const Point corner = WindowOuterTopLeft(5);
    EXPECT_EQ(corner.x, c.placed.x());
    EXPECT_EQ(corner.y, c.placed.y());
    CloseWindow(5);
  }
}

TEST_F(Windows, ActiveWindow) {
  Open(0, WindowStyle::Main);
  Open(3);
  QCoreApplication::processEvents();
  EXPECT_EQ(ActiveWindow(), 3);
  ActivateWindow(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(ActiveWindow(), 0);
}

// Only the main window's close box asks to close; a disabled main window
// ignores input and its close box, but is not greyed out.
TEST_F(Windows, CloseRequestsAndDisabledMainWindow) {
  Open(0, WindowStyle::Main);
  CreateButton(0, 310, 10, 10, 80, 24, "OK");
  CreateEditField(0, 300, 10, 40, 100, 20, "");
  EnableWindow(0, false);
  EXPECT_FALSE(WindowEnabled(0));
  EXPECT_TRUE(QtWindowWidget(0)->isEnabled());
  test_support::Click(0, 310);
  test_support::Focus(0, 300);
  QueuedEvents();
  test_support::PressKey(0, Key::Tab);
  test_support::Type(0, 300, "1");
  RequestClose(0);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  EXPECT_EQ(GetText(0, 300), "");
  EXPECT_EQ(FocusedControl(0), 300);
  EnableWindow(0, true);
  test_support::Click(0, 310);
  RequestClose(0);
  EXPECT_THAT(QueuedEvents(), ElementsAre("control 0:300/14001", "control 0:310/0", "close 0"));
  EXPECT_TRUE(WindowExists(0));
  Open(3);
  RequestClose(3);
  EXPECT_THAT(QueuedEvents(), IsEmpty());
  EXPECT_TRUE(QtWindowWidget(3)->isVisible());
}

}  // namespace
