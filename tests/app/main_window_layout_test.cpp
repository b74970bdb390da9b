// The main window right after BuildMainWindow: the layout tables checked for
// what must hold of any layout (unique numbers, controls inside their areas,
// captions in every language), a few places the design fixes, and the
// controls' start states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/program_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "results/result_panel_rows.h"

namespace {

using platform::ControlKind;
using K = LayoutKind;

// What a list item must read: row `row` of the label table in the current
// language, or a fixed text.
struct Text {
  int row = 0;
  const char* fixed = nullptr;
};
constexpr Text Lbl(int row) { return Text{row, nullptr}; }
constexpr Text Fix(const char* text) { return Text{0, text}; }
std::string ExpectedText(const Text& text) {
  if (text.row > 0) return TextTables.Label[text.row];
  return text.fixed != nullptr ? std::string(text.fixed) : std::string();
}

// Where a group of layout rows lies: its container's inner size.
struct Area {
  const char* name;
  std::vector<ControlLayout> controls;
  int width, height;
};

std::vector<Area> LayoutAreas() {
  std::vector<Area> areas;
  // The result bar lies in the scroll area's 1000 x 708 inner area, above
  // its lowest 30 px, which a 768 px desktop does not show.
  areas.push_back({"result bar", ResultBarLayout(), 1000, 678});
  // A tab page is the panel (980 x 230) less its frame and its row of tabs.
  const char* tabNames[] = {"tab 0", "tab 1", "tab 2", "tab 3"};
  std::vector<TabLayout> tabs = InputTabLayouts();
  for (std::size_t t = 0; t < tabs.size(); ++t) areas.push_back({tabNames[t], tabs[t].controls, 980, 200});
  // The strip controls sit on the toolbar, right of its buttons.
  std::vector<ControlLayout> strip = ReportOptionLayouts();
  for (const ControlLayout& c : ToolStripLayouts()) strip.push_back(c);
  areas.push_back({"toolbar strip", strip, 1000, 34});
  return areas;
}

std::vector<ControlLayout> AllLayoutControls() {
  std::vector<ControlLayout> all;
  for (const Area& a : LayoutAreas()) all.insert(all.end(), a.controls.begin(), a.controls.end());
  return all;
}

bool IsList(LayoutKind kind) { return kind == K::ComboList || kind == K::ComboEditable; }

class MainWindowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDesktopSizeOverride(1280, 1024);
    ASSERT_TRUE(BuildMainWindow());
  }
  void TearDown() override { platform::CloseWindow(kMainWindow); }
};

// Control numbers are the controls' identities in window 0: a number used
// twice would make the later control replace the earlier one.
TEST(MainWindowLayoutTables, ControlNumbersAreUniqueInTheWindow) {
  std::vector<int> numbers = {kResultScrollArea, kInputTabPanel, kSystemImage, kMainToolBar};
  for (const ControlLayout& c : AllLayoutControls()) numbers.push_back(c.number);
  for (const ToolButtonLayout& b : ToolBarLayout())
    if (b.number != 0) numbers.push_back(b.number);
  std::set<int> seen;
  for (int number : numbers) EXPECT_TRUE(seen.insert(number).second) << "control " << number << " used twice";
}

// A drop-down list's tabled height is that of its opened list, which may
// reach past its area, and a caption's box may run past the right edge where
// its short text does not (the unit "kg/m³" of the fill density); every other
// control lies wholly inside.
TEST(MainWindowLayoutTables, EveryControlLiesInsideItsArea) {
  for (const Area& a : LayoutAreas()) {
    for (const ControlLayout& c : a.controls) {
      SCOPED_TRACE(::testing::Message() << a.name << ", control " << c.number);
      EXPECT_GE(c.x, 0);
      EXPECT_GE(c.y, 0);
      EXPECT_GT(c.w, 0);
      EXPECT_GT(c.h, 0);
      if (c.kind == K::Label) {
        EXPECT_LT(c.x, a.width);
      } else {
        EXPECT_LE(c.x + c.w, a.width);
      }
      if (!IsList(c.kind)) {
        EXPECT_LE(c.y + c.h, a.height);
      }
    }
  }
}

TEST(MainWindowLayoutTables, EveryCaptionRowHasTextInAllFourLanguages) {
  std::vector<std::pair<int, const char*>> rows;
  auto add = [&rows](const LayoutText& text, const char* what) {
    if (text.labelRow > 0) rows.emplace_back(text.labelRow, what);
  };
  for (const ControlLayout& c : AllLayoutControls()) {
    add(c.text, "caption");
    add(c.tooltip, "tooltip");
    for (const LayoutText& item : c.items) add(item, "item");
  }
  for (const TabLayout& tab : InputTabLayouts()) add(tab.caption, "tab caption");
  for (const ToolButtonLayout& b : ToolBarLayout()) add(b.tooltip, "toolbar tooltip");
  ASSERT_FALSE(rows.empty());
  for (const auto& [row, what] : rows) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      std::string text = TextTables.LabelTable[language][row];
      text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
      EXPECT_FALSE(text.empty()) << what << " row " << row << ", language " << language;
    }
  }
}

// The result panel writes its value fields in the font the layout gives
// each, or in the narrow face of that font's size and weight: the two must
// name the same font.
TEST(MainWindowLayoutTables, ResultFieldsAreLaidOutInThePanelsFonts) {
  const std::map<int, int> panelFonts = {
      {kPositiveMomentField, kValueFont.plain},
      {kNegativeMomentField, kValueFont.plain},
      {kShearForceField, kValueFont.plain},
      {kPositiveMomentUtilisationField, kUtilisationFont.plain},
      {kNegativeMomentUtilisationField, kUtilisationFont.plain},
      {kShearUtilisationField, kUtilisationFont.plain},
      {kInstantDeflectionField, kValueFont.plain},
      {kCreepDeflectionField, kValueFont.plain},
      {kFinalDeflectionField, kValueFont.plain},
      {kInstantDeflectionRatioField, kDeflectionRowFields[1].RatioFont.plain},
      {kCreepDeflectionRatioField, kDeflectionRowFields[2].RatioFont.plain},
      {kFinalDeflectionRatioField, kDeflectionRowFields[3].RatioFont.plain},
  };
  int fields = 0;
  for (const ControlLayout& c : ResultBarLayout()) {
    if (c.kind != K::ResultField) continue;
    ++fields;
    ASSERT_TRUE(panelFonts.contains(c.number)) << "control " << c.number;
    EXPECT_EQ(c.font, panelFonts.at(c.number)) << "control " << c.number;
  }
  EXPECT_EQ(fields, int(panelFonts.size()));
}

// Places the window's design fixes, as (x, y, width, height) in the
// control's container; a list's height is that of its opened list.
TEST_F(MainWindowLayout, ControlsStandWhereTheDesignPutsThem) {
  struct Case {
    int control;
    int x, y, w, h;
    bool list;
  };
  // clang-format off
  const Case cases[] = {
      {kElementModelCombo,    170,  18, 230, 340, true},   // tab 0
      {kOpenEditorButton,     940, 161,  20,  20, false},  // tab 0, "Q"
      {kSpanLengthField + 6,  863, 143,  70,  25, false},  // tab 1, x = 23 + 140 * 6
      {kPointImposedPosField, 157, 162,  70,  25, false},  // tab 3
      {kFinalDeflectionPanel, 824, 588, 162,  61, false},  // result bar
      {kVibrationStatusLabel, 506, 651, 440,  13, false},  // result bar
      {kCalculateButton,      625,   0,  60,  26, false},  // toolbar strip
      {kResultScrollArea,       0,  30, 1000, 708, false},
      {kInputTabPanel,         10,   0, 980, 230, false},
      {kSystemImage,           10, 240, 980, 336, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "control " << c.control);
    const platform::Rect r = platform::ControlRect(kMainWindow, c.control);
    EXPECT_EQ(std::make_tuple(r.x, r.y, r.width), std::make_tuple(c.x, c.y, c.w));
    if (!c.list) {
      EXPECT_EQ(r.height, c.h);
    }
  }
  EXPECT_EQ(platform::KindOf(kMainWindow, kMainToolBar), ControlKind::ToolBar);
}

// Drop-down lists (and the editable combo): items in order and the item
// shown at creation.
struct ListRow {
  int number;
  int selected;  // -1: none
  std::vector<Text> items;
};

std::vector<Text> LabelRows(int first, int last) {
  std::vector<Text> items;
  for (int row = first; row <= last; ++row) items.push_back(Lbl(row));
  return items;
}

std::vector<Text> Join(std::initializer_list<Text> head, const std::vector<Text>& tail) {
  std::vector<Text> items(head);
  items.insert(items.end(), tail.begin(), tail.end());
  return items;
}

std::vector<ListRow> ListRows() {
  // clang-format off
  return {
      {kElementModelCombo,  0, Join({Lbl(15)}, LabelRows(174, 180))},
      {kSurfaceCombo,  0, {Lbl(15)}},
      {kLayerVariantCombo,  0, {Lbl(15)}},
      {kProfileCombo,  0, {Lbl(15)}},
      {kElementHeightCombo,  0, {Lbl(15)}},
      {kServiceClassCombo,  0, {Fix("1"), Fix("2")}},
      {kFireClassCombo,  0, {Lbl(189)}},
      {kVibrationCombo,  0, {Lbl(30), Lbl(31)}},
      {kSpanCountCombo,  2, {Fix("1"), Fix("2"), Fix("3"), Fix("4"), Fix("5")}},
      {kSnowZoneCombo, -1, {Fix("1"), Fix("1a"), Fix("2"), Fix("2a"), Fix("3")}},
      {kSnowDurationClassCombo,  0, {Lbl(52), Lbl(53)}},
      {kSnowPsiCombo,  0, {Fix("0,5 / 0,0"), Fix("0,7 / 0,2")}},
      {kFillDensityCombo, -1, {}},
      {kUseCategoryCombo,  0, Join({Lbl(77)}, LabelRows(78, 96))},
      {kDurationClassCombo,  1, LabelRows(107, 110)},
      {kPsiCombo,  4, {Fix("0,0 / 0,0"), Fix("0,5 / 0,0"), Fix("0,6 / 0,0"), Fix("0,7 / 0,2"),
                 Fix("0,7 / 0,3"), Fix("0,7 / 0,6"), Fix("1,0 / 0,8")}},
  };
  // clang-format on
}

TEST_F(MainWindowLayout, ListsHoldTheirItemsAndShowTheStartItem) {
  for (const ListRow& l : ListRows()) {
    SCOPED_TRACE(::testing::Message() << "list " << l.number);
    ASSERT_EQ(platform::ItemCount(kMainWindow, l.number), static_cast<int>(l.items.size()));
    for (std::size_t i = 0; i < l.items.size(); ++i) {
      EXPECT_EQ(platform::GetItemText(kMainWindow, l.number, static_cast<int>(i)), ExpectedText(l.items[i]))
          << "item " << i;
    }
    EXPECT_EQ(platform::GetState(kMainWindow, l.number), l.selected);
    const std::string shown = l.selected >= 0 ? ExpectedText(l.items[l.selected]) : std::string();
    EXPECT_EQ(platform::GetText(kMainWindow, l.number), shown);
  }
}

TEST_F(MainWindowLayout, ChecksAndOptionsStartOff) {
  for (const ControlLayout& c : AllLayoutControls()) {
    if (c.kind != K::CheckBox && c.kind != K::Option) continue;
    EXPECT_EQ(platform::GetState(kMainWindow, c.number), 0) << "control " << c.number;
  }
}

TEST_F(MainWindowLayout, OptionGroupsStartWithNoOptionOn) {
  // clang-format off
  const std::vector<std::vector<int>> groups = {
      {kPartitionNoneOption, kPartitionLightOption, kPartitionHeavyOption},
      {kShortReportOption, kLongReportOption},
      {kNormDinOption, kNormEnOption},
  };
  // clang-format on
  for (const auto& group : groups) {
    for (int option : group) {
      EXPECT_EQ(platform::KindOf(kMainWindow, option), ControlKind::Option) << "option " << option;
      EXPECT_EQ(platform::GetState(kMainWindow, option), 0) << "option " << option;
    }
  }
}

// Turning one option of a group on turns the others of that group off and
// leaves every other group as it is.
TEST_F(MainWindowLayout, OptionsFormTheirThreeGroups) {
  // clang-format off
  const std::vector<std::vector<int>> groups = {
      {kPartitionNoneOption, kPartitionLightOption, kPartitionHeavyOption},
      {kShortReportOption, kLongReportOption},
      {kNormDinOption, kNormEnOption},
  };
  // clang-format on
  for (const auto& group : groups)
    for (int option : group) platform::SetState(kMainWindow, option, 1);
  for (const auto& group : groups) {
    for (size_t i = 0; i < group.size(); ++i) {
      EXPECT_EQ(platform::GetState(kMainWindow, group[i]), i + 1 == group.size() ? 1 : 0) << "option " << group[i];
    }
  }
}

TEST_F(MainWindowLayout, OnlyTheTabledControlsStartDisabled) {
  constexpr int kDisabledAtCreation[] = {kElementHeightCombo, kSurfaceCombo,   kProfileCombo,
                                         kLayerVariantCombo,  kFireClassCombo, kElementWebButton};
  for (const ControlLayout& c : AllLayoutControls()) {
    const bool disabled = std::find(std::begin(kDisabledAtCreation), std::end(kDisabledAtCreation), c.number) !=
                          std::end(kDisabledAtCreation);
    EXPECT_EQ(platform::IsEnabled(kMainWindow, c.number), !disabled) << "control " << c.number;
  }
}

TEST_F(MainWindowLayout, EveryControlIsCreatedShown) {
  for (const ControlLayout& c : AllLayoutControls()) {
    EXPECT_TRUE(platform::IsShown(kMainWindow, c.number)) << "control " << c.number;
  }
}

TEST_F(MainWindowLayout, ToolbarButtonsLieLeftToRightBeforeTheStrip) {
  // clang-format off
  const int buttonsInOrder[] = {kOpenProjectButton, kSaveProjectButton, kPrintReportButton, kPreviewReportButton,
                                kLanguageButton[0], kLanguageButton[1], kLanguageButton[2], kLanguageButton[3],
                                kAboutButton};
  // clang-format on
  int previousRight = 0;
  for (int button : buttonsInOrder) {
    SCOPED_TRACE(::testing::Message() << "button " << button);
    const platform::Rect r = platform::ToolBarButtonRect(kMainWindow, kMainToolBar, button);
    EXPECT_GT(r.width, 0);
    EXPECT_TRUE(platform::ToolBarButtonEnabled(kMainWindow, kMainToolBar, button));
    EXPECT_GE(r.x, previousRight);
    previousRight = r.x + r.width;
  }
  EXPECT_LE(previousRight, 240);
}

TEST_F(MainWindowLayout, InputTabPanelHasFourTabsWithTheFirstInFront) {
  EXPECT_EQ(platform::TabCount(kMainWindow, kInputTabPanel), 4);
  EXPECT_EQ(platform::GetState(kMainWindow, kInputTabPanel), 0);
}

TEST_F(MainWindowLayout, StartItemsReadAsTheirTexts) {
  struct Case {
    int control;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {kSpanCountCombo,     "3"},
      {kDurationClassCombo, "kurz"},
      {kPsiCombo,           "0,7 / 0,3"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(platform::GetText(kMainWindow, c.control), c.text) << c.control;
}

// The scroll area is as wide as the client area and as high, less 30 on a
// desktop lower than 768.
TEST_F(MainWindowLayout, ScrollAreaFollowsTheDesktop) {
  struct Case {
    int desktopWidth, desktopHeight;
    int width, height;
  };
  // clang-format off
  const Case cases[] = {
      {1024, 768, 1000, 708},
      {1023, 768, 1003, 708},
      { 800, 600,  780, 480},
      {1280, 720, 1000, 600},
  };
  // clang-format on
  struct RestoreDesktop {
    ~RestoreDesktop() { platform::SetDesktopSizeOverride(1280, 1024); }
  } restore;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "desktop " << c.desktopWidth << " x " << c.desktopHeight);
    platform::CloseWindow(kMainWindow);
    platform::SetDesktopSizeOverride(c.desktopWidth, c.desktopHeight);
    ResetProgramState();
    ASSERT_TRUE(BuildMainWindow());
    const platform::Rect r = platform::ControlRect(kMainWindow, kResultScrollArea);
    EXPECT_EQ(std::make_tuple(r.x, r.y, r.width, r.height), std::make_tuple(0, 30, c.width, c.height));
  }
}

TEST(MainWindowClientSizeRule, WidthAndHeightFollowTheDesktopApart) {
  struct Case {
    int desktopWidth, desktopHeight;
    int width, height;
  };
  // clang-format off
  const Case cases[] = {
      {1280, 1024, 1000, 708},
      {1024,  768, 1000, 708},
      {1023,  768, 1003, 708},
      { 800,  600,  780, 510},
      {1280,  720, 1000, 630},
  };
  // clang-format on
  for (const Case& c : cases) {
    const ClientSize size = MainWindowClientSize(c.desktopWidth, c.desktopHeight);
    EXPECT_EQ(std::make_tuple(size.width, size.height), std::make_tuple(c.width, c.height))
        << c.desktopWidth << " x " << c.desktopHeight;
  }
}

}  // namespace
