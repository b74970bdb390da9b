// The main window right after BuildMainWindow: every control's kind, place,
// text and creation state, the toolbar buttons, the containers and the
// client-size rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "app/program_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"
#include "platform/windows.h"

namespace {

using platform::ControlKind;

// What a control's text must read: nothing checked, row `row` of the label
// table in the current language, or a fixed text.
struct Text {
  int row = 0;
  const char* fixed = nullptr;
};
constexpr Text kUnchecked{};
constexpr Text Lbl(int row) { return Text{row, nullptr}; }
constexpr Text Fix(const char* text) { return Text{0, text}; }

bool IsChecked(const Text& text) { return text.row > 0 || text.fixed != nullptr; }
std::string ExpectedText(const Text& text) {
  if (text.row > 0) return TextTables.Label[text.row];
  return text.fixed != nullptr ? std::string(text.fixed) : std::string();
}

// Short names for the kinds, to keep the tables narrow.
constexpr ControlKind kLabel = ControlKind::Label;        // also centred labels
constexpr ControlKind kFrame = ControlKind::Frame;        // group and sunken frames
constexpr ControlKind kEdit = ControlKind::EditField;     // also digits-only and read-only fields
constexpr ControlKind kList = ControlKind::ComboList;     // drop-down list
constexpr ControlKind kCombo = ControlKind::ComboEditable;
constexpr ControlKind kCheck = ControlKind::CheckBox;
constexpr ControlKind kOption = ControlKind::Option;
constexpr ControlKind kButton = ControlKind::Button;
constexpr ControlKind kImgButton = ControlKind::ImageButton;
constexpr ControlKind kImage = ControlKind::Image;

// One control of window 0: number, kind, rectangle within its container,
// text (drop-down lists: see the list table).
struct ControlRow {
  int number;
  ControlKind kind;
  int x, y, w, h;
  Text text;
};

// Seven edit fields, one per element index i (0 left cantilever, 1 to 5 the
// spans, 6 right cantilever): number first + i at x = x0 + step * i, 70 x 25,
// empty.
void AddElementFields(std::vector<ControlRow>& rows, int first, int x0, int step, int y) {
  for (int i = 0; i < 7; ++i) rows.push_back({first + i, kEdit, x0 + step * i, y, 70, 25, Fix("")});
}

// Seven centred column captions numbered first + i, texts Label[firstRow + i],
// height 40.
void AddElementCaptions(std::vector<ControlRow>& rows, int first, const std::array<int, 7>& xs, int y,
                        const std::array<int, 7>& widths, int firstRow) {
  for (int i = 0; i < 7; ++i) rows.push_back({first + i, kLabel, xs[i], y, widths[i], 40, Lbl(firstRow + i)});
}

// Result bar, inside the scroll area.
std::vector<ControlRow> ResultBarRows() {
  // clang-format off
  return {
      // panel, banner picture and the seven row frames
      { 37, kFrame,   10, 590, 980, 80, kUnchecked},
      {251, kImage,   12, 592, 976, 76, kUnchecked},
      { 38, kFrame,   14, 588, 161, 79, kUnchecked},
      { 39, kFrame,  176, 588, 161, 79, kUnchecked},
      { 40, kFrame,  338, 588, 161, 79, kUnchecked},
      { 41, kFrame,  500, 588, 161, 61, kUnchecked},
      { 42, kFrame,  662, 588, 161, 61, kUnchecked},
      { 43, kFrame,  824, 588, 162, 61, kUnchecked},
      { 44, kFrame,  500, 643, 486, 24, kUnchecked},
      // row +M
      {155, kLabel,   17, 600,  22, 20, Fix("+M")},
      {156, kLabel,   43, 605,  43, 20, Lbl(3)},
      {157, kLabel,   82, 600,  15, 20, Fix("=")},
      { 98, kEdit,    94, 600,  79, 20, Fix("0.00")},
      {151, kLabel,   17, 630,  18, 30, Fix("h")},
      {152, kLabel,   34, 643,  16, 20, Fix("M")},
      {153, kLabel,   50, 648,  20, 14, Fix("max")},
      {154, kLabel,   79, 638,  15, 20, Fix("=")},
      { 97, kEdit,    94, 638,  60, 20, Fix("0.00")},
      {258, kImage,  154, 641,  20, 20, kUnchecked},
      {257, kImage,  154, 641,  20, 20, kUnchecked},
      // row -M
      {158, kLabel,  179, 600,  18, 20, Fix("-M")},
      {159, kLabel,  202, 605,  43, 20, Lbl(4)},
      {160, kLabel,  243, 600,  15, 20, Fix("=")},
      {100, kEdit,   256, 600,  79, 20, Fix("0.00")},
      {161, kLabel,  179, 630,  18, 30, Fix("h")},
      {162, kLabel,  196, 643,  16, 20, Fix("M")},
      {163, kLabel,  212, 648,  20, 14, Fix("min")},
      {164, kLabel,  241, 638,  15, 20, Fix("=")},
      { 99, kEdit,   256, 638,  60, 20, Fix("0.00")},
      {260, kImage,  316, 641,  20, 20, kUnchecked},
      {259, kImage,  316, 641,  20, 20, kUnchecked},
      // row V (no second index)
      {165, kLabel,  349, 600,  16, 20, Fix("V")},
      {166, kLabel,  363, 605,  20, 20, Fix("d")},
      {167, kLabel,  391, 600,  15, 20, Fix("=")},
      {102, kEdit,   406, 600,  91, 20, Fix("0.00")},
      {168, kLabel,  349, 630,  18, 30, Fix("h")},
      {169, kLabel,  366, 643,  16, 20, Fix("Q")},
      {171, kLabel,  391, 638,  15, 20, Fix("=")},
      {101, kEdit,   406, 638,  60, 20, Fix("0.00")},
      {262, kImage,  466, 641,  20, 20, kUnchecked},
      {261, kImage,  466, 641,  20, 20, kUnchecked},
      // row w Q,inst
      {177, kLabel,  506, 596,  16, 20, Fix("w")},
      {178, kLabel,  520, 601,  30, 14, Fix("Q,inst")},
      {179, kLabel,  556, 596,  15, 20, Fix("=")},
      {103, kEdit,   569, 596,  73, 20, Fix("0")},
      {297, kImage,  643, 598,  16, 16, kUnchecked},
      {180, kLabel,  506, 614, 153, 20, Fix("")},
      {182, kLabel,  506, 627,  16, 20, Fix("w")},
      {183, kLabel,  520, 632,  30, 14, Fix("Q,inst")},
      {184, kLabel,  553, 627,  15, 20, Fix("=")},
      {181, kLabel,  566, 627,  15, 20, Fix("L")},
      {205, kLabel,  576, 627,  15, 20, Fix("/")},
      {104, kEdit,   580, 627,  50, 20, Fix("300")},
      {264, kImage,  640, 629,  20, 20, kUnchecked},
      {263, kImage,  640, 629,  20, 20, kUnchecked},
      // row w fin-G,inst
      {185, kLabel,  668, 596,  16, 20, Fix("w")},
      {186, kLabel,  682, 601,  70, 20, Fix("fin-G,inst")},
      {187, kLabel,  729, 596,  15, 20, Fix("=")},
      {105, kEdit,   738, 596,  66, 20, Fix("0")},
      {298, kImage,  805, 598,  16, 16, kUnchecked},
      {188, kLabel,  668, 614, 153, 20, Fix("")},
      {190, kLabel,  668, 627,  16, 20, Fix("w")},
      {191, kLabel,  684, 632,  40, 14, Fix("fin-G,i.")},
      {192, kLabel,  721, 627,  15, 20, Fix("=")},
      {189, kLabel,  734, 627,  15, 20, Fix("L")},
      {206, kLabel,  744, 627,  15, 20, Fix("/")},
      {106, kEdit,   748, 627,  50, 20, Fix("300")},
      {266, kImage,  802, 629,  20, 20, kUnchecked},
      {265, kImage,  802, 629,  20, 20, kUnchecked},
      // row w fin
      {193, kLabel,  830, 596,  16, 20, Fix("w")},
      {194, kLabel,  844, 601,  46, 20, Fix("fin")},
      {195, kLabel,  877, 596,  15, 20, Fix("=")},
      {107, kEdit,   890, 596,  76, 20, Fix("0")},
      {299, kImage,  967, 598,  16, 16, kUnchecked},
      {196, kLabel,  830, 614, 153, 20, Fix("")},
      {198, kLabel,  830, 627,  16, 20, Fix("w")},
      {199, kLabel,  845, 632,  37, 14, Fix("fin")},
      {200, kLabel,  884, 627,  15, 20, Fix("=")},
      {197, kLabel,  897, 627,  15, 20, Fix("L")},
      {207, kLabel,  908, 627,  15, 20, Fix("/")},
      {108, kEdit,   912, 627,  50, 20, Fix("300")},
      {268, kImage,  964, 629,  20, 20, kUnchecked},
      {267, kImage,  964, 629,  20, 20, kUnchecked},
      // vibration row (pass mark odd, fail mark even)
      {208, kLabel,  506, 651, 440, 13, Fix("")},
      {300, kImage,  967, 651,  16, 16, kUnchecked},
      {269, kImage,  944, 651,  20, 20, kUnchecked},
      {270, kImage,  944, 651,  20, 20, kUnchecked},
  };
  // clang-format on
}

// Tab 0, material.
std::vector<ControlRow> MaterialTabRows() {
  // clang-format off
  return {
      {201, kLabel,      20,  23, 145,  20, Lbl(6)},
      {  8, kList,      170,  18, 230, 340, kUnchecked},
      {224, kLabel,      20,  58, 145,  20, Lbl(10)},
      { 10, kList,      170,  53, 230, 340, kUnchecked},
      {226, kLabel,      20,  93, 145,  20, Lbl(20)},
      { 12, kList,      170,  88, 230, 340, kUnchecked},
      {225, kLabel,      20, 128, 145,  20, Lbl(14)},
      { 11, kList,      170, 123, 230, 340, kUnchecked},
      {304, kImage,     410, 128,  16,  16, kUnchecked},
      {202, kLabel,      20, 163, 145,  20, Lbl(8)},
      {  9, kList,      170, 158, 230, 340, kUnchecked},
      {302, kImage,     410, 163,  16,  16, kUnchecked},
      {146, kLabel,     443,  23, 130,  20, Lbl(25)},
      { 13, kList,      613,  18, 180, 100, kUnchecked},
      {283, kImage,     805,  23,  16,  16, kUnchecked},
      {227, kLabel,     443,  58, 155,  20, Lbl(26)},
      { 14, kList,      613,  53, 180, 340, kUnchecked},
      {246, kImgButton, 850,  35,  79,  68, kUnchecked},
      {228, kLabel,     443,  93, 160,  20, Lbl(29)},
      { 15, kList,      613,  88, 180, 340, kUnchecked},
      {307, kImage,     805,  93,  16,  16, kUnchecked},
      {203, kLabel,     443, 128, 145,  20, Lbl(32)},
      {110, kEdit,      613, 123, 335,  25, Fix("")},
      {204, kLabel,     443, 163, 145,  20, Lbl(33)},
      {109, kEdit,      613, 158, 175,  25, Fix("")},
      {247, kCheck,     805, 161, 130,  20, Lbl(182)},
      {245, kButton,    940, 161,  20,  20, Fix("Q")},
  };
  // clang-format on
}

// Tab 1, geometry.
std::vector<ControlRow> GeometryTabRows() {
  // clang-format off
  std::vector<ControlRow> rows = {
      {  2, kLabel,  23,  23, 165,  20, Lbl(35)},
      {  3, kList,  188,  18,  40, 160, kUnchecked},
      { 17, kCheck, 298,  18, 135,  25, Lbl(36)},
      { 18, kCheck, 518,  18, 128,  25, Lbl(37)},
      { 29, kLabel,  23,  63, 170,  20, Lbl(38)},
      { 30, kFrame,   8,  48, 960, 135, kUnchecked},
  };
  AddElementFields(rows,    46, 23, 140, 143);
  AddElementCaptions(rows, 113, {18, 163, 303, 443, 583, 723, 858}, 93,
                                {80,  75,  75,  75,  75,  75,  80}, 39);
  // clang-format on
  return rows;
}

// Tab 2, line loads.
std::vector<ControlRow> LineLoadTabRows() {
  // clang-format off
  std::vector<ControlRow> rows = {
      { 32, kFrame,    8,   0, 817,  75, kUnchecked},
      { 33, kFrame,    8,  75, 960,  75, kUnchecked},
      { 34, kFrame,    8, 150, 960,  45, kUnchecked},
      { 45, kFrame,  829,   0, 139,  75, kUnchecked},
      // snow row
      { 19, kCheck,   18, 166, 106,  20, Lbl(47)},
      {120, kLabel,  127, 166,  80,  20, Lbl(173)},
      {229, kLabel,  135, 174,   5,  15, Fix("1")},
      {121, kLabel,  203, 163,  10,  15, Fix("2")},
      { 53, kEdit,   215, 163,  60,  25, Fix("")},
      {147, kLabel,  290, 166, 165,  20, Lbl(48)},
      {111, kEdit,   460, 163,  50,  25, Fix("")},
      {290, kImage,  945, 168,  16,  16, kUnchecked},
      { 20, kCheck,  520, 166,  20,  20, Fix("")},
      {233, kLabel,  540, 166, 100,  20, Lbl(49)},
      {234, kLabel,  551, 173,   5,  20, Fix("1")},
      {230, kLabel,  640, 166, 200,  20, Lbl(50)},
      { 16, kList,   790, 163,  60, 160, kUnchecked},
      {231, kLabel,  865, 166,  10,  20, Fix("m")},
      {232, kLabel,  876, 173,  10,  20, Fix("1")},
      {112, kEdit,   890, 163,  50,  25, Fix("")},
      {318, kLabel,  306, 170,  50,  20, Lbl(51)},
      {319, kList,   340, 166,  70,  60, kUnchecked},
      {321, kLabel,  440, 166,  10,  20, Fix("y")},
      {322, kLabel,  450, 176,  24,  10, Fix("0 / 2")},
      {320, kList,   474, 166,  70,  60, kUnchecked},
      // fill
      { 21, kCheck,  838,  15,  92,  20, Lbl(54)},
      {123, kLabel,  920,  45,  80,  20, Lbl(56)},
      { 54, kCombo,  838,  43,  70,  25, kUnchecked},
      {284, kImage,  940,  17,  16,  16, kUnchecked},
      // dead loads
      {125, kLabel,   18,  45, 109,  20, Lbl(72)},
      {126, kLabel,  125,  43,   8,  15, Fix("2")},
      {127, kLabel,   29,  50,  35,  15, Lbl(73)},
      {285, kImage,  132,  47,  16,  16, kUnchecked},
      // use category and partition walls
      {287, kImage,  180, 125,  16,  16, kUnchecked},
      { 22, kCheck,   18, 123, 160,  20, Lbl(74)},
      {128, kLabel,  200, 123, 400,  20, Fix("q")},
      {145, kLabel,  211, 128,  50,  20, Lbl(76)},
      {  4, kList,   262, 120, 260, 160, kUnchecked},
      {142, kLabel,  535, 124, 120,  20, Lbl(97)},
      { 24, kOption, 618, 124,  48,  20, Lbl(98)},
      { 25, kOption, 670, 124,  66,  20, Fix("0.80 kN/m")},
      { 26, kOption, 747, 124,  65,  20, Fix("1.20 kN/m")},
      {143, kLabel,  736, 123,   5,   9, Fix("2")},
      {144, kLabel,  812, 123,   5,   9, Fix("2")},
      // imposed loads, duration class and combination factors
      {129, kLabel,   18,  92,  80,  20, Lbl(106)},
      {130, kLabel,   97,  90,  15,  15, Fix("2")},
      {131, kLabel,   29,  97,  10,  15, Fix("k")},
      {286, kImage,  132,  94,  16,  16, kUnchecked},
      {  5, kList,   870,  88,  70,  90, kUnchecked},
      {148, kLabel,  836,  92,  33,  20, Lbl(112)},
      {288, kImage,  945,  92,  16,  16, kUnchecked},
      {  7, kList,   870, 119,  70,  90, kUnchecked},
      {172, kLabel,  836, 120,  10,  20, Fix("y")},
      {173, kLabel,  846, 130,  24,  10, Fix("0 / 2")},
      {289, kImage,  945, 123,  16,  16, kUnchecked},
  };
  AddElementCaptions(rows, 210, {145, 252, 350, 448, 546, 644, 733}, 16,
                                {100,  80,  80,  80,  80,  80,  90}, 58);
  AddElementFields(rows,    55, 157, 98, 43);
  AddElementFields(rows,    62, 157, 98, 88);
  // clang-format on
  return rows;
}

// Tab 3, point loads.
std::vector<ControlRow> PointLoadTabRows() {
  // clang-format off
  std::vector<ControlRow> rows = {
      { 35, kFrame,   8,   0, 960, 112, kUnchecked},
      { 36, kFrame,   8, 113, 960,  82, kUnchecked},
      {132, kLabel,  18,  49, 109,  20, Lbl(129)},
      {133, kLabel,  31,  54,  48,  15, Lbl(130)},
      {291, kImage, 132,  51,  16,  16, kUnchecked},
      {134, kLabel,  18,  83, 109,  20, Lbl(138)},
      {135, kLabel,  78,  88,  10,  15, Fix("k")},
      {136, kLabel,  27,  88,  10,  15, Fix("F")},
      {292, kImage, 132,  85,  16,  16, kUnchecked},
      {137, kLabel,  18, 132,  80,  20, Lbl(146)},
      {138, kLabel,  31, 137,  10,  15, Fix("k")},
      {293, kImage, 132, 134,  16,  16, kUnchecked},
      {150, kLabel, 884, 133,  58,  20, Lbl(151)},
      {149, kLabel, 850, 133,  30,  20, Lbl(152)},
      {295, kImage, 943, 133,  16,  16, kUnchecked},
      {174, kLabel, 884, 167,  49,  20, Fix("0,7 / 0,3")},
      {175, kLabel, 850, 165,  33,  20, Fix("y      :")},
      {176, kLabel, 860, 175,  16,   8, Fix("0 / 2")},
      {296, kImage, 943, 167,  16,  16, kUnchecked},
      {139, kLabel,  18, 166, 109,  20, Lbl(160)},
      {140, kLabel,  78, 171,  10,  15, Fix("k")},
      {141, kLabel,  27, 171,  10,  15, Fix("F")},
      {294, kImage, 132, 168,  16,  16, kUnchecked},
  };
  AddElementCaptions(rows, 217, {145, 255, 356, 457, 558, 659, 753}, 15,
                                {100,  80,  80,  80,  80,  80,  90}, 115);
  AddElementFields(rows,    69, 157, 101,  45);
  AddElementFields(rows,    76, 157, 101,  79);
  AddElementFields(rows,    83, 157, 101, 128);
  AddElementFields(rows,    90, 157, 101, 162);
  // clang-format on
  return rows;
}

// The controls on the toolbar strip; positions from the toolbar's top left.
std::vector<ControlRow> ToolbarStripRows() {
  // clang-format off
  return {
      {323, kOption,    240, 3,  55, 20, Lbl(183)},
      {324, kOption,    300, 3, 100, 20, Lbl(184)},
      {315, kLabel,     405, 6, 120, 20, Lbl(166)},
      {316, kOption,    525, 3,  40, 20, Fix("DIN")},
      {317, kOption,    575, 3,  30, 20, Fix("EC")},
      {242, kImgButton, 625, 0,  60, 26, kUnchecked},
      { 23, kCheck,     725, 3,  90, 20, Lbl(170)},
      {252, kImage,     864, 1,  32, 32, kUnchecked},
      {253, kImage,     896, 1,  32, 32, kUnchecked},
      {254, kImage,     928, 1,  32, 32, kUnchecked},
      {255, kImage,     960, 1,  32, 32, kUnchecked},
  };
  // clang-format on
}

std::vector<ControlRow> AllTabledRows() {
  std::vector<ControlRow> all;
  for (const auto& part : {ResultBarRows(), MaterialTabRows(), GeometryTabRows(), LineLoadTabRows(),
                           PointLoadTabRows(), ToolbarStripRows()}) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

void ExpectControl(const ControlRow& c) {
  SCOPED_TRACE(::testing::Message() << "control " << c.number);
  ASSERT_TRUE(platform::Exists(kMainWindow, c.number));
  EXPECT_EQ(platform::KindOf(kMainWindow, c.number), c.kind);
  const platform::Rect r = platform::ControlRect(kMainWindow, c.number);
  // A drop-down list's tabled height is that of its opened list; the closed
  // box has the toolkit's own height.
  const bool combo = c.kind == platform::ControlKind::ComboList || c.kind == platform::ControlKind::ComboEditable;
  EXPECT_EQ(std::make_tuple(r.x, r.y, r.width), std::make_tuple(c.x, c.y, c.w));
  if (!combo) {
    EXPECT_EQ(r.height, c.h);
  }
  if (IsChecked(c.text)) {
    EXPECT_EQ(platform::GetText(kMainWindow, c.number), ExpectedText(c.text));
  }
}

class MainWindowLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetDesktopSizeOverride(1280, 1024);
    ResetProgramState();
    ASSERT_TRUE(BuildMainWindow());
  }
  void TearDown() override { platform::CloseWindow(kMainWindow); }
};

TEST_F(MainWindowLayout, ResultBar) {
  for (const ControlRow& c : ResultBarRows()) ExpectControl(c);
}

TEST_F(MainWindowLayout, MaterialTab) {
  for (const ControlRow& c : MaterialTabRows()) ExpectControl(c);
}

TEST_F(MainWindowLayout, GeometryTab) {
  for (const ControlRow& c : GeometryTabRows()) ExpectControl(c);
}

TEST_F(MainWindowLayout, LineLoadTab) {
  for (const ControlRow& c : LineLoadTabRows()) ExpectControl(c);
}

TEST_F(MainWindowLayout, PointLoadTab) {
  for (const ControlRow& c : PointLoadTabRows()) ExpectControl(c);
}

TEST_F(MainWindowLayout, ToolbarStripControlsSitOnTheToolbar) {
  for (const ControlRow& c : ToolbarStripRows()) ExpectControl(c);
}

TEST_F(MainWindowLayout, Containers) {
  // clang-format off
  const ControlRow containers[] = {
      {kResultScrollArea, ControlKind::ScrollArea,  0,  30, 1000, 708, kUnchecked},
      {kInputTabPanel,    ControlKind::TabPanel,   10,   0,  980, 230, kUnchecked},
      {kSystemImage,      kImage,                  10, 240,  980, 336, kUnchecked},
  };
  // clang-format on
  for (const ControlRow& c : containers) ExpectControl(c);
  EXPECT_TRUE(platform::Exists(kMainWindow, kMainToolBar));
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
      {  8,  0, Join({Lbl(15)}, LabelRows(174, 180))},
      { 10,  0, {Lbl(15)}},
      { 12,  0, {Lbl(15)}},
      { 11,  0, {Lbl(15)}},
      {  9,  0, {Lbl(15)}},
      { 13,  0, {Fix("1"), Fix("2")}},
      { 14,  0, {Lbl(189)}},
      { 15,  0, {Lbl(30), Lbl(31)}},
      {  3,  2, {Fix("1"), Fix("2"), Fix("3"), Fix("4"), Fix("5")}},
      { 16, -1, {Fix("1"), Fix("1a"), Fix("2"), Fix("2a"), Fix("3")}},
      {319,  0, {Lbl(52), Lbl(53)}},
      {320,  0, {Fix("0,5 / 0,0"), Fix("0,7 / 0,2")}},
      { 54, -1, {}},
      {  4,  0, Join({Lbl(77)}, LabelRows(78, 96))},
      {  5,  1, LabelRows(107, 110)},
      {  7,  4, {Fix("0,0 / 0,0"), Fix("0,5 / 0,0"), Fix("0,6 / 0,0"), Fix("0,7 / 0,2"),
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
  for (const ControlRow& c : AllTabledRows()) {
    if (c.kind != kCheck && c.kind != kOption) continue;
    EXPECT_EQ(platform::GetState(kMainWindow, c.number), 0) << "control " << c.number;
  }
}

TEST_F(MainWindowLayout, OptionGroupsStartWithNoOptionOn) {
  // clang-format off
  const std::vector<std::vector<int>> groups = {
      { 24,  25,  26},
      {323, 324},
      {316, 317},
  };
  // clang-format on
  for (const auto& group : groups) {
    for (int option : group) {
      EXPECT_EQ(platform::KindOf(kMainWindow, option), kOption) << "option " << option;
      EXPECT_EQ(platform::GetState(kMainWindow, option), 0) << "option " << option;
    }
  }
}

// Turning one option of a group on turns the others of that group off and
// leaves every other group as it is.
TEST_F(MainWindowLayout, OptionsFormTheirThreeGroups) {
  // clang-format off
  const std::vector<std::vector<int>> groups = {
      { 24,  25,  26},
      {323, 324},
      {316, 317},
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
  constexpr int kDisabledAtCreation[] = {9, 10, 11, 12, 14, 246};
  for (const ControlRow& c : AllTabledRows()) {
    const bool disabled = std::find(std::begin(kDisabledAtCreation), std::end(kDisabledAtCreation), c.number) !=
                          std::end(kDisabledAtCreation);
    EXPECT_EQ(platform::IsEnabled(kMainWindow, c.number), !disabled) << "control " << c.number;
  }
}

TEST_F(MainWindowLayout, EveryControlIsCreatedShown) {
  for (const ControlRow& c : AllTabledRows()) {
    EXPECT_TRUE(platform::IsShown(kMainWindow, c.number)) << "control " << c.number;
  }
}

TEST_F(MainWindowLayout, ToolbarButtonsLieLeftToRightBeforeTheStrip) {
  // clang-format off
  const int buttonsInOrder[] = {272, 273, 274, 275, 277, 278, 279, 280, 276};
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
      {3, "3"},          // SpanCountCombo
      {5, "kurz"},       // DurationClassCombo
      {7, "0,7 / 0,3"},  // PsiCombo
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
