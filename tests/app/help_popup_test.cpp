// The help popups as a user meets them: a question mark clicked beside an
// input or in the result bar opens the topic next to the main window, which
// waits until the popup's close mark or Esc closes it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "app/event_loop.h"
#include "app/help_popup.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "results/result_panel_state.h"
#include "support/main_window_test.h"
#include "support/shown_pictures.h"
#include "support/user_actions.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kResultBar = -1;  // the icon lies in the result bar, not on a tab
constexpr int kFill = 0xFAFA8C;  // RGB(250, 250, 140)
constexpr int kBlack = 0x000000;
constexpr int kCanvasCopy = 990;  // a test's reference picture

enum class Norm { Din, En };

class HelpPopups : public test_support::MainWindowTest {
 protected:
  void TearDown() override {
    platform::RemoveShortcuts(kHelpWindow);
    platform::CloseWindow(kHelpWindow);
    platform::FreeImage(kCanvasCopy);
    MainWindowTest::TearDown();
  }

  static void Pump() { test_support::PumpEvents(RunEventPass); }

  static void ChooseNorm(Norm norm) {
    platform::SetState(W, kNormDinOption, norm == Norm::Din ? 1 : 0);
    platform::SetState(W, kNormEnOption, norm == Norm::En ? 1 : 0);
  }

  // Brings the icon's tab to the front from the program, which raises no
  // tab event, or shows a result-bar icon as a calculation would.
  static void Uncover(int icon, int tab) {
    if (tab == kResultBar) {
      platform::Show(W, icon, true);
    } else {
      platform::SetState(W, kInputTabPanel, tab);
    }
  }

  // A reference picture kCanvasCopy: the popup's paper with `draw` on it.
  static bool PaperWith(int width, int height, const std::function<void()>& draw) {
    if (!platform::CreateImage(kCanvasCopy, width, height) || !platform::StartDrawingImage(kCanvasCopy)) return false;
    platform::SetDrawColor(250, 250, 140);
    platform::FillBox(0, 0, width, height);
    platform::SetDrawColor(0, 0, 0);
    draw();
    platform::StopDrawing();
    return true;
  }

  // Whether the canvas holds the reference picture at (x, y), pixel for pixel.
  static bool CanvasShowsCopyAt(int x, int y) {
    for (int dy = 0; dy < platform::ImageHeight(kCanvasCopy); ++dy) {
      for (int dx = 0; dx < platform::ImageWidth(kCanvasCopy); ++dx) {
        if (platform::ImagePixel(kHelpCanvas, x + dx, y + dy) != platform::ImagePixel(kCanvasCopy, dx, dy)) return false;
      }
    }
    return true;
  }

  static void ClickIcon(int icon, int tab) {
    Uncover(icon, tab);
    test_support::Click(W, icon);
    Pump();
  }
};

// The topic table as written for the popups: the message rows in the form
// "12 to 14, -, 15 to 18", a dash for an empty line.
struct TopicCase {
  int icon;
  int tab;
  const char* version;  // "DIN", "EC" or "both"
  int lineCount;
  const char* lines;
  int offsetX, offsetY, width, height;
};

const TopicCase kTopicCases[] = {
    {283, 0, "DIN", 8, "12 to 14, -, 15 to 18", 350, 120, 485, 190},
    {283, 0, "EC", 10, "19 to 21, -, 22 to 24, -, 25 to 26", 250, 120, 620, 230},
    {284, 2, "both", 15, "446 to 452, -, 453 to 457, -, 458", 545, 90, 400, 330},
    {285, 2, "both", 3, "34 to 36", 150, 150, 280, 90},
    {286, 2, "both", 1, "37", 150, 200, 260, 50},
    {287, 2, "DIN", 11, "38 to 43, -, 44 to 47", 200, 230, 490, 250},
    {287, 2, "EC", 12, "48 to 54, -, 55 to 58", 200, 230, 450, 270},
    {288, 2, "DIN", 30, "59 to 60, -, 61 to 65, -, 66 to 67, -, 68, -, 69 to 77, -, 78, -, 79 to 81, -", 450, 100,
     505, 630},
    {288, 2, "EC", 17, "82 to 83, -, 84 to 88, -, 89 to 90, -, 91 to 95", 450, 100, 500, 370},
    {289, 2, "DIN", 17, "96 to 106, -, 107 to 111", 400, 100, 550, 370},
    {289, 2, "EC", 16, "112 to 124, -, 125 to 126", 400, 100, 550, 350},
    {290, 2, "DIN", 19, "127 to 130, -, 131 to 132, -, 133 to 143", 365, 270, 585, 410},
    {290, 2, "EC", 14, "144 to 147, -, 148 to 149, -, 150 to 152, -, 153 to 154", 365, 270, 620, 310},
    {291, 3, "both", 10, "155 to 156, -, 157 to 163", 150, 150, 370, 230},
    {292, 3, "both", 2, "164 to 165", 150, 185, 180, 70},
    {293, 3, "both", 9, "166, -, 167 to 173", 150, 235, 370, 210},
    {294, 3, "both", 2, "174 to 175", 150, 270, 180, 70},
    {295, 3, "DIN", 4, "176 to 179", 720, 235, 355, 110},
    {295, 3, "EC", 4, "180 to 183", 720, 235, 355, 110},
    {296, 3, "DIN", 4, "184 to 187", 630, 270, 355, 110},
    {296, 3, "EC", 4, "188 to 191", 630, 270, 355, 110},
    {297, kResultBar, "DIN", 4, "192 to 195", 195, 545, 470, 110},
    {297, kResultBar, "EC", 4, "196 to 199", 195, 545, 510, 110},
    {298, kResultBar, "DIN", 4, "200 to 203", 357, 545, 470, 110},
    {298, kResultBar, "EC", 4, "204 to 207", 357, 545, 490, 110},
    {299, kResultBar, "DIN", 4, "208 to 211", 499, 545, 490, 110},
    {299, kResultBar, "EC", 4, "1098 to 1101", 499, 545, 490, 110},
    {300, kResultBar, "DIN", 5, "212 to 216", 404, 580, 585, 130},
    {300, kResultBar, "EC", 9, "217 to 218, -, 219 to 220, -, 221 to 223", 404, 580, 585, 210},
    {302, 0, "both", 3, "235 to 237", 400, 168, 500, 90},
    {304, 0, "both", 9, "277 to 278, -, 279 to 280, -, 281 to 283", 400, 238, 605, 210},
    {307, 0, "DIN", 2, "253 to 254", 350, 190, 460, 70},
    {307, 0, "EC", 3, "255 to 256, -", 350, 190, 460, 90},
};

// The lines 1..n that a row of the table shows in the current language.
std::vector<std::string> ExpectedLines(const char* rows) {
  std::vector<std::string> lines{""};
  std::istringstream parts(rows);
  std::string part;
  while (std::getline(parts, part, ',')) {
    std::istringstream words(part);
    std::string first, to;
    int last = 0;
    words >> first;
    if (first == "-") {
      lines.push_back("");
      continue;
    }
    const int from = std::stoi(first);
    last = (words >> to >> last) ? last : from;
    for (int row = from; row <= last; ++row) lines.push_back(TextTables.Message[size_t(row)]);
  }
  return lines;
}

TEST_F(HelpPopups, EveryTopicOpensItsPopupBesideTheWaitingMainWindow) {
  const platform::Point mainCorner = platform::WindowOuterTopLeft(W);
  for (const TopicCase& topic : kTopicCases) {
    const std::string version = topic.version;
    std::vector<Norm> norms;
    if (version != "EC") norms.push_back(Norm::Din);
    if (version != "DIN") norms.push_back(Norm::En);
    for (Norm norm : norms) {
      SCOPED_TRACE(::testing::Message() << "icon " << topic.icon << " " << version << " under "
                                        << (norm == Norm::Din ? "DIN" : "EC"));
      ChooseNorm(norm);
      ClickIcon(topic.icon, topic.tab);
      ASSERT_TRUE(platform::WindowExists(kHelpWindow));
      const platform::Size size = platform::WindowClientSize(kHelpWindow);
      EXPECT_EQ(size.width, topic.width);
      EXPECT_EQ(size.height, topic.height);
      EXPECT_EQ(topic.height, topic.lineCount * 20 + 30);
      const platform::Point corner = platform::WindowOuterTopLeft(kHelpWindow);
      EXPECT_EQ(corner.x, mainCorner.x + topic.offsetX);
      EXPECT_EQ(corner.y, mainCorner.y + topic.offsetY);
      EXPECT_EQ(platform::GetWindowTitle(kHelpWindow), "   VENDRALITH KVT-9 v2.01  -  Hilfe");
      EXPECT_EQ(HelpPopup.LineCount, topic.lineCount);
      EXPECT_EQ(HelpPopup.Lines, ExpectedLines(topic.lines));
      EXPECT_FALSE(platform::WindowEnabled(W));
      EXPECT_TRUE(test_support::ShowsPicture(kHelpWindow, kHelpTextImage, platform::GetImageHandle(kHelpCanvas)));
      CloseHelpPopup();
    }
  }
}

// On a 1024 x 768 desktop the main window's outer corner stands at
// (12, 26). A popup keeps its offset from there where it fits, and moves
// up or left by as much as it would stand out: the EC vibration help
// (26 + 580 + 210 = 816) by 48 px, the duration-class help of tab 3
// (12 + 720 + 355 = 1087) by 63 px.
TEST_F(HelpPopups, EveryPopupLiesOnASmallDesktop) {
  struct RestoreDesktop {
    ~RestoreDesktop() { platform::SetDesktopSizeOverride(1280, 1024); }
  } restore;
  constexpr int kDesktopWidth = 1024;
  constexpr int kDesktopHeight = 768;
  platform::SetDesktopSizeOverride(kDesktopWidth, kDesktopHeight);
  platform::MoveWindowOuterTo(W, 12, 26);
  int movedUp = 0;
  int movedLeft = 0;
  for (const TopicCase& topic : kTopicCases) {
    const std::string version = topic.version;
    const Norm norm = version == "DIN" ? Norm::Din : Norm::En;
    SCOPED_TRACE(::testing::Message() << "icon " << topic.icon << " " << version);
    ChooseNorm(norm);
    ClickIcon(topic.icon, topic.tab);
    ASSERT_TRUE(platform::WindowExists(kHelpWindow));
    ASSERT_EQ(HelpPopup.MainX, 12.0f);
    ASSERT_EQ(HelpPopup.MainY, 26.0f);
    const platform::Point corner = platform::WindowOuterTopLeft(kHelpWindow);
    EXPECT_EQ(corner.x, std::min(12 + topic.offsetX, kDesktopWidth - topic.width));
    EXPECT_EQ(corner.y, std::min(26 + topic.offsetY, kDesktopHeight - topic.height));
    EXPECT_GE(corner.x, 0);
    EXPECT_GE(corner.y, 0);
    if (corner.y < 26 + topic.offsetY) movedUp = 26 + topic.offsetY - corner.y;
    if (corner.x < 12 + topic.offsetX) movedLeft = 12 + topic.offsetX - corner.x;
    CloseHelpPopup();
  }
  EXPECT_EQ(movedUp, 48);
  EXPECT_EQ(movedLeft, 63);
}

TEST_F(HelpPopups, TheLongestAndTheShortestTopicsEndAsWritten) {
  ChooseNorm(Norm::Din);
  ClickIcon(288, 2);
  EXPECT_EQ(platform::WindowClientSize(kHelpWindow).height, 630);
  ASSERT_EQ(HelpPopup.Lines.size(), 31u);
  EXPECT_EQ(HelpPopup.Lines[29], TextTables.Message[81]);
  EXPECT_EQ(HelpPopup.Lines[30], "");
  CloseHelpPopup();

  ChooseNorm(Norm::En);
  ClickIcon(307, 0);
  EXPECT_EQ(platform::WindowClientSize(kHelpWindow).height, 90);
  ASSERT_EQ(HelpPopup.Lines.size(), 4u);
  EXPECT_EQ(HelpPopup.Lines[1], "Der Schwingungsnachweis wird nach EN 1995-1-1:2010 Abschnitt 7.3.3");
  EXPECT_EQ(HelpPopup.Lines[3], "");
}

TEST_F(HelpPopups, OnlyALeftClickOpensAPopup) {
  ChooseNorm(Norm::En);
  platform::SetState(W, kInputTabPanel, 0);
  test_support::RightClick(W, kServiceClassHelpIcon);
  Pump();
  // The dispatch looks at the subtype: a focus event of an icon opens nothing.
  for (int subtype : {platform::kSubtypeFocusGained, platform::kSubtypeFocusLost}) {
    platform::PostEvent({platform::EventKind::Control, W, kServiceClassHelpIcon, subtype});
  }
  Pump();
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));
}

TEST_F(HelpPopups, WithoutANormOnlyTopicsForBothNormsOpen) {
  platform::SetState(W, kNormDinOption, 0);
  platform::SetState(W, kNormEnOption, 0);
  ClickIcon(kServiceClassHelpIcon, 0);
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));

  ClickIcon(kElementHeightHelpIcon, 0);
  EXPECT_TRUE(platform::WindowExists(kHelpWindow));
  EXPECT_EQ(HelpPopup.Lines[1], TextTables.Message[235]);
}

TEST_F(HelpPopups, TheWaitingMainWindowOpensNoSecondPopup) {
  ChooseNorm(Norm::En);
  ClickIcon(kElementHeightHelpIcon, 0);
  ASSERT_TRUE(platform::WindowExists(kHelpWindow));
  ClickIcon(kProfileHelpIcon, 0);
  EXPECT_EQ(HelpPopup.Lines[1], TextTables.Message[235]);
  EXPECT_EQ(platform::WindowClientSize(kHelpWindow).width, 500);
}

TEST_F(HelpPopups, TheCloseMarkAndEscEndThePopup) {
  ChooseNorm(Norm::En);
  ClickIcon(kElementHeightHelpIcon, 0);
  // The text picture under the mark is no button.
  test_support::Click(kHelpWindow, kHelpTextImage);
  Pump();
  EXPECT_TRUE(platform::WindowExists(kHelpWindow));
  test_support::Click(kHelpWindow, kHelpCloseIcon);
  Pump();
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));

  // Esc reaches the popup, which holds the keyboard, as its shortcut item.
  ClickIcon(kElementHeightHelpIcon, 0);
  ASSERT_TRUE(platform::WindowExists(kHelpWindow));
  test_support::PressKey(kHelpWindow, platform::Key::Escape);
  const std::vector<platform::Event> events = test_support::TakeAllEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, platform::EventKind::Menu);
  EXPECT_EQ(events[0].window, kHelpWindow);
  EXPECT_EQ(events[0].item, kHelpEscapeItem);
  RunEventPass(events[0]);
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));
}

// The waiting main window ignores its close box; a window manager's close
// key on the popup acts as its close mark.
TEST_F(HelpPopups, TheWaitingMainWindowIgnoresCloseRequestsAndThePopupClosesAsByItsMark) {
  ChooseNorm(Norm::En);
  ClickIcon(kElementHeightHelpIcon, 0);
  ASSERT_TRUE(platform::WindowExists(kHelpWindow));
  test_support::RequestClose(W);
  EXPECT_TRUE(test_support::TakeAllEvents().empty());
  EXPECT_TRUE(platform::WindowExists(kHelpWindow));
  test_support::RequestClose(kHelpWindow);
  Pump();
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));
  EXPECT_TRUE(platform::WindowExists(W));
}

TEST_F(HelpPopups, OpeningAndClosingLeavesTheProjectAndTheResultsAsTheyWere) {
  // Results on show, as a calculation leaves them, in a saved project.
  CalculationState.AnalysisDone = 1;
  ResultPanelState.Valid = 1;
  platform::EnableToolBarButton(W, kMainToolBar, kPrintReportButton, true);
  ProjectState.Saved = 1;
  ChooseNorm(Norm::Din);
  ClickIcon(kDeflectionInfoImage[0], kResultBar);
  ASSERT_TRUE(platform::WindowExists(kHelpWindow));
  test_support::Click(kHelpWindow, kHelpCloseIcon);
  Pump();
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_EQ(ProjectState.Saved, 1);
  EXPECT_EQ(CalculationState.AnalysisDone, 1);
  EXPECT_EQ(ResultPanelState.Valid, 1);
  EXPECT_TRUE(platform::ToolBarButtonEnabled(W, kMainToolBar, kPrintReportButton));
}

TEST_F(HelpPopups, APopupAfterALanguageChangeSpeaksTheNewLanguage) {
  ChooseNorm(Norm::En);
  test_support::ClickToolBarButton(W, kMainToolBar, kLanguageButton[3]);
  Pump();
  ASSERT_EQ(TextTables.Language, 4);
  ClickIcon(kElementHeightHelpIcon, 0);  // 500 x 90
  ASSERT_TRUE(platform::WindowExists(kHelpWindow));
  EXPECT_EQ(platform::GetWindowTitle(kHelpWindow), "   VENDRALITH KVT-9 v2.01  -  Help");
  ASSERT_EQ(HelpPopup.Lines.size(), 4u);
  EXPECT_EQ(HelpPopup.Lines[1], "Standard heights are made in one gluing pass; heights marked BV ");
  EXPECT_EQ(HelpPopup.Lines[3], "The element height is the overall height in mm including the soffit.");
  // The close hint left of the mark, in the small font.
  ASSERT_TRUE(PaperWith(90, 16, [] {
    platform::SetDrawFont(UiFonts.Arial8);
    platform::DrawText(0, 0, "'ESC' [Close]");
  }));
  EXPECT_TRUE(CanvasShowsCopyAt(500 - 110, 90 - 18));
}

// Without the popup's window the main window must not stay locked, and
// nothing is drawn.
TEST_F(HelpPopups, APopupThatCannotOpenLeavesTheMainWindowWorking) {
  HelpPopup.LineCount = 1;
  HelpPopup.Lines = {"", "text"};
  HelpPopup.Width = 0;  // no window can have it
  HelpPopup.Height = 50;
  ShowHelpPopup();
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));
  EXPECT_FALSE(platform::ImageExists(kHelpCanvas));
}

TEST_F(HelpPopups, AHelpClickWhosePopupCannotOpenLeavesTheMainWindowWorking) {
  platform::SetWindowFaultHook([](int window) { return window == kHelpWindow; });
  ChooseNorm(Norm::En);
  ClickIcon(kElementHeightHelpIcon, 0);
  platform::SetWindowFaultHook({});
  EXPECT_FALSE(platform::WindowExists(kHelpWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));
}

// The canvas of a popup W x H: paper, a frame 2 px inside the edge whose
// lower right corner stays open, the close mark in that corner.
TEST_F(HelpPopups, TheCanvasIsYellowPaperInAnOpenCorneredFrame) {
  ChooseNorm(Norm::Din);
  ClickIcon(kPointDeadPosHelpIcon, 3);  // 180 x 70
  const int w = 180;
  const int h = 70;
  ASSERT_EQ(platform::ImageWidth(kHelpCanvas), w);
  ASSERT_EQ(platform::ImageHeight(kHelpCanvas), h);
  const auto pixel = [](int x, int y) { return platform::ImagePixel(kHelpCanvas, x, y); };
  // Away from the text: outside the frame, above the first line, left of
  // the hint.
  EXPECT_EQ(pixel(1, 1), kFill);
  EXPECT_EQ(pixel(w - 1, h - 1), kFill);
  EXPECT_EQ(pixel(w - 5, 5), kFill);
  EXPECT_EQ(pixel(5, h - 5), kFill);
  EXPECT_EQ(pixel(2, 2), kBlack);
  EXPECT_EQ(pixel(w - 2, 2), kBlack);
  EXPECT_EQ(pixel(2, h - 2), kBlack);
  EXPECT_EQ(pixel(w - 2, h - 2), kFill);
  EXPECT_EQ(pixel(w / 2, 2), kBlack);
  EXPECT_EQ(pixel(2, h / 2), kBlack);
  EXPECT_EQ(pixel(w - 2, h / 2), kBlack);
  EXPECT_EQ(pixel(w / 2, h - 2), kBlack);
  EXPECT_EQ(pixel(w / 2, 1), kFill);
  EXPECT_EQ(pixel(w / 2, 3), kFill);

  // The close mark as it lies on the paper.
  ASSERT_TRUE(PaperWith(16, 16, [] { platform::DrawImage(platform::GetImageHandle(kFailMarkIcon), 0, 0); }));
  EXPECT_TRUE(CanvasShowsCopyAt(w - 20, h - 20));
  EXPECT_TRUE(test_support::ShowsPicture(kHelpWindow, kHelpCloseIcon, platform::GetImageHandle(kFailMarkIcon)));
}

}  // namespace
