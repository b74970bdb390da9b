#include "section/editor/cross_section_editor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/main_window.h"
#include "app/section_editor_shell.h"
#include "common/main_window_controls.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor_fixture.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_drawing.h"

namespace {

using platform::ControlKind;
using section_test::EditorFixture;
using section_test::Pad14;

constexpr int W = kCrossSectionWindow;

std::tuple<int, int, int, int> RectOf(int window, int control) {
  const platform::Rect r = platform::ControlRect(window, control);
  return {r.x, r.y, r.width, r.height};
}

// Every control the editor form holds with 8 layers, by number and kind,
// buttons excepted.
std::map<int, ControlKind> FormControlsOfEightLayers() {
  std::map<int, ControlKind> kinds;
  auto add = [&kinds](std::initializer_list<int> numbers, ControlKind kind) {
    for (int number : numbers) kinds[number] = kind;
  };
  add({6667, 6668, 5291, 5190}, ControlKind::Option);
  add({8043, 8044, 6004, 7006, 5010, 9049, 6010, 9040, 6070}, ControlKind::CheckBox);
  add({6002, 7004}, ControlKind::ComboList);
  add({6001, 6088, 6006, 6003, 7003, 7005, 7008, 7009, 5039, 5059, 5119, 5069,
       6039, 6049, 6059, 6119, 6069, 7051, 7053, 5400, 5401, 5402, 5403},
      ControlKind::Label);
  add({6009, 6007, 7007, 5030, 5050, 5110, 5060, 7049, 6030, 6040, 6050, 6110, 6060, 7040, 7052, 7054, 7055},
      ControlKind::EditField);
  for (int i = 1; i <= 8; ++i) {
    add({5000 + i}, ControlKind::Label);
    add({5010 + i, 9040 + i}, ControlKind::CheckBox);
    add({5020 + i}, ControlKind::ComboList);
    add({5030 + i, 5040 + i, 7040 + i, 5180 + i, 5200 + i}, ControlKind::EditField);
    for (int j = 0; j <= 12; ++j) add({5050 + i + 10 * j}, ControlKind::EditField);
  }
  for (int i = 2; i <= 7; ++i) add({5290 + i}, ControlKind::CheckBox);
  for (int i = 1; i <= 7; ++i) add({5190 + i}, ControlKind::CheckBox);
  for (int k = 7301; k <= 7316; ++k) add({k}, ControlKind::Frame);
  return kinds;
}

class CrossSectionEditorTest : public EditorFixture {};

TEST_F(CrossSectionEditorTest, OpeningShowsANewThreeLayerSection) {
  CrossSectionModel.Thickness[1] = 99;
  CrossSectionModel.MaterialIndex[2] = 2;
  ASSERT_TRUE(OpenSectionEditorFromMainWindow());
  EXPECT_EQ(platform::GetWindowTitle(W), "Querschnittsprogramm");
  const platform::Size inner = platform::WindowClientSize(W);
  EXPECT_EQ(std::make_tuple(inner.width, inner.height), std::make_tuple(1000, 955));
  EXPECT_EQ(AppState.SectionMode, 1);

  EXPECT_EQ(CrossSectionModel.LayerCount, 3);
  EXPECT_EQ(platform::GetText(W, kLayerCountCombo), "3");
  EXPECT_EQ(platform::GetText(W, kThicknessField + 1), Pad14("17.0"));
  EXPECT_EQ(platform::GetText(W, kThicknessField + 2), Pad14("20.0"));
  EXPECT_EQ(platform::GetText(W, kThicknessField + 3), Pad14("26.5"));
  EXPECT_FLOAT_EQ(CrossSectionModel.Thickness[1], 17);
  EXPECT_EQ(CrossSectionModel.MaterialIndex[2], 0);
  EXPECT_EQ(platform::GetText(W, kMaterialCombo + 2), "C24");
  EXPECT_EQ(platform::GetText(W, kElementWidthField), Pad14("625"));
  EXPECT_EQ(platform::GetText(W, kExtraDeadLoadField), Pad14("0.00"));
  EXPECT_EQ(platform::GetState(W, kBoardDetailCheck), 1);
  EXPECT_EQ(platform::GetState(W, kFingerJointBottomCheck), 1);
  EXPECT_EQ(platform::GetState(W, kFingerJointTopCheck), 1);
  EXPECT_EQ(platform::GetState(W, kDinOption), 0);
  EXPECT_EQ(platform::GetState(W, kEcOption), 1);
  EXPECT_EQ(platform::GetText(W, kTotalThicknessText), "      63.5 ");
  EXPECT_EQ(platform::GetState(W, kGlulamOption + 1), 1);
  EXPECT_EQ(platform::GetState(W, kBlockJointOption), 1);
  EXPECT_EQ(platform::GetText(W, kFillKindCombo), "nein");
  EXPECT_FALSE(platform::IsEnabled(W, kAutoFillAreaCheck));
  EXPECT_FALSE(platform::IsEnabled(W, kFillAreaField));
  EXPECT_EQ(CrossSectionModel.IsNewSection, 1);
  EXPECT_EQ(CrossSectionFileName, "neu.vdq");

  const std::map<int, std::string> buttons = {
      {222, "Neu"}, {444, "Öffnen"}, {666, "Speichern"}, {1234, "Anwenden"}, {1111, "Beenden"}};
  for (const auto& [number, text] : buttons) {
    EXPECT_EQ(platform::KindOf(W, number), ControlKind::Button) << number;
    EXPECT_EQ(platform::GetText(W, number), text) << number;
  }
}

TEST_F(CrossSectionEditorTest, RowRulesOfANewSection) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  // Outer layers: no cross-layer check, share or cross boards; the inner
  // layer has them disabled until it becomes a cross layer.
  for (int control : {5011, 5013, 5041, 5043, 7041, 7043, 9041, 9043, 5201}) {
    EXPECT_FALSE(platform::IsShown(W, control)) << control;
  }
  for (int control : {5012, 5042, 7042, 9042, 5202, 5203}) EXPECT_TRUE(platform::IsShown(W, control)) << control;
  for (int control : {5042, 7042, 9042}) EXPECT_FALSE(platform::IsEnabled(W, control)) << control;
  // Detail mode: boards and joints open, f7 never, net and contact closed.
  for (int j = 0; j <= 11; ++j) EXPECT_TRUE(platform::IsEnabled(W, BoardWidthField(2, j))) << j;
  for (int control : {5172, 5182, 5202}) EXPECT_FALSE(platform::IsEnabled(W, control)) << control;
  EXPECT_EQ(platform::GetText(W, kNetWidthField + 2), Pad14("0"));
  EXPECT_EQ(platform::GetText(W, BoardWidthField(2, 0)), Pad14("0"));
  // Both detail blocks are built hidden.
  for (int control : {5010, 5030, 5039, 5060, 9049, 7049, 6010, 6030, 6049, 6070, 9040, 7040}) {
    EXPECT_FALSE(platform::IsShown(W, control)) << control;
  }
  EXPECT_EQ(platform::GetText(W, kThicknessField), Pad14("0"));
  EXPECT_EQ(platform::GetText(W, kBottomBlockShareField), Pad14("100"));
  EXPECT_EQ(CrossSectionModel.ThicknessText[0], "0");
}

TEST_F(CrossSectionEditorTest, EveryOpeningStartsFromANewSection) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  RebuildRows(6);
  platform::SetState(W, kEcOption, 0);
  platform::SetState(W, kDinOption, 1);
  CrossSectionModel.AcousticScaled = 1;
  CrossSectionModel.FirstBearingLayer = 3;
  CrossSectionModel.CrossLayerMarkCount = 2;
  CrossSectionModel.CrossLayerMarks[2] = 4;
  CrossSectionModel.AcousticBottomLayer = 1;
  platform::CloseWindow(W);

  ASSERT_TRUE(OpenCrossSectionEditor());
  EXPECT_EQ(CrossSectionModel.LayerCount, 3);
  EXPECT_EQ(platform::GetState(W, kEcOption), 1);
  EXPECT_FLOAT_EQ(MaterialTable.Value[2][kTensionStrength90], 0.6f);
  // An own section must not be analysed as an acoustically scaled one.
  EXPECT_EQ(CrossSectionModel.AcousticScaled, 0);
  EXPECT_EQ(CrossSectionModel.FirstBearingLayer, 1);
  EXPECT_EQ(CrossSectionModel.CrossLayerMarkCount, 0);
  EXPECT_EQ(CrossSectionModel.CrossLayerMarks[2], 0);
  EXPECT_EQ(CrossSectionModel.AcousticBottomLayer, 0);
}

TEST_F(CrossSectionEditorTest, MainWindowIsDisabledWhileOpenAndEnabledWhenOpeningFails) {
  ASSERT_TRUE(BuildMainWindow());
  ASSERT_TRUE(OpenCrossSectionEditor());
  EXPECT_FALSE(platform::WindowEnabled(kMainWindow));
  platform::CloseWindow(W);
  platform::EnableWindow(kMainWindow, true);

  ScreenLayout.DesignWidth = 0;  // a window of no width cannot be opened
  EXPECT_FALSE(OpenCrossSectionEditor());
  EXPECT_FALSE(platform::WindowExists(W));
  EXPECT_TRUE(platform::WindowEnabled(kMainWindow));
  platform::CloseWindow(kMainWindow);
}

TEST_F(CrossSectionEditorTest, ShortcutsMoveThroughTheTable) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  test_support::TakeAllEvents();
  const std::pair<platform::Key, int> keys[] = {{platform::Key::Return, 11111}, {platform::Key::Tab, 2222},
                                                {platform::Key::Right, 3333},   {platform::Key::Left, 4444},
                                                {platform::Key::Up, 5555},      {platform::Key::Down, 6666}};
  for (const auto& [key, item] : keys) {
    test_support::PressKey(W, key);
    const std::vector<platform::Event> events = test_support::TakeAllEvents();
    ASSERT_EQ(events.size(), 1u) << item;
    EXPECT_EQ(events[0].kind, platform::EventKind::Menu);
    EXPECT_EQ(events[0].item, item);
  }
}

struct GeometryCase {
  int control;
  std::tuple<int, int, int, int> at1;    // scale 1
  std::tuple<int, int, int, int> at08;   // scale 0.8
  std::tuple<int, int, int, int> at075;  // scale 0.75: halves go to the even neighbour
};

// Three layers: rows of layers 3, 2, 1 at 160, 210, 260 before scaling.
// clang-format off
const GeometryCase kGeometry[] = {
    {6001, {30, 18, 150, 20},   {24, 14, 120, 16},  {22, 14, 112, 15}},
    {6007, {140, 45, 50, 20},   {112, 36, 40, 16},  {105, 34, 38, 15}},
    {5001, {30, 260, 40, 20},   {24, 208, 32, 16},  {22, 195, 30, 15}},
    {5031, {200, 260, 50, 20},  {160, 208, 40, 16}, {150, 195, 38, 15}},
    {5042, {260, 200, 50, 20},  {208, 160, 40, 16}, {195, 150, 38, 15}},
    {9042, {260, 220, 16, 20},  {208, 176, 13, 16}, {195, 166, 12, 15}},
    {7042, {277, 220, 33, 20},  {222, 176, 26, 16}, {208, 166, 25, 15}},
    {5052, {343, 200, 40, 20},  {274, 160, 32, 16}, {257, 150, 30, 15}},
    {5112, {323, 220, 40, 20},  {258, 176, 32, 16}, {242, 166, 30, 15}},
    {5202, {672, 235, 40, 20},  {538, 188, 32, 16}, {504, 177, 30, 15}},
    {5191, {750, 235, 100, 20}, {600, 193, 80, 16}, {562, 183, 75, 15}},
    {5292, {820, 210, 50, 20},  {656, 168, 40, 16}, {615, 158, 38, 15}},
    {5402, {137, 315, 60, 20},  {110, 252, 48, 16}, {103, 236, 45, 15}},
    {5039, {380, 309, 25, 20},  {304, 248, 20, 16}, {285, 233, 19, 15}},
    {6070, {825, 328, 80, 20},  {660, 262, 64, 16}, {619, 246, 60, 15}},
    {7309, {29, 188, 637, 58},  {23, 150, 510, 46}, {22, 141, 478, 44}},
    {7311, {124, 291, 132, 47}, {99, 233, 106, 38}, {93, 218, 99, 35}},
    {1234, {900, 200, 80, 30},  {720, 160, 64, 24}, {675, 150, 60, 22}},
};
// clang-format on

TEST_F(CrossSectionEditorTest, GeometryIsScaledAndRoundedHalfToEven) {
  struct Scale {
    float s;
    int width, height;
    std::tuple<int, int, int, int> GeometryCase::*rect;
  };
  const Scale scales[] = {{1.0f, 1000, 955, &GeometryCase::at1},
                          {0.8f, 800, 764, &GeometryCase::at08},
                          {0.75f, 750, 716, &GeometryCase::at075}};
  for (const Scale& scale : scales) {
    SCOPED_TRACE(::testing::Message() << "scale " << scale.s);
    ScreenLayout.UiScale = scale.s;
    ASSERT_TRUE(OpenCrossSectionEditor());
    const platform::Size inner = platform::WindowClientSize(W);
    EXPECT_EQ(std::make_tuple(inner.width, inner.height), std::make_tuple(scale.width, scale.height));
    for (const GeometryCase& c : kGeometry) EXPECT_EQ(RectOf(W, c.control), c.*scale.rect) << c.control;
    platform::CloseWindow(W);
    platform::RemoveShortcuts(W);
  }
}

// Combos are placed by x, y and width; their height is that of the box.
TEST_F(CrossSectionEditorTest, CombosArePlacedAtTheirScaledPosition) {
  ScreenLayout.UiScale = 0.75f;
  ASSERT_TRUE(OpenCrossSectionEditor());
  const platform::Rect count = platform::ControlRect(W, kLayerCountCombo);
  EXPECT_EQ(std::make_tuple(count.x, count.y, count.width), std::make_tuple(105, 11, 38));
  const platform::Rect material = platform::ControlRect(W, kMaterialCombo + 1);
  EXPECT_EQ(std::make_tuple(material.x, material.y, material.width), std::make_tuple(98, 195, 45));
}

TEST_F(CrossSectionEditorTest, ThePictureImageHasTheScaledSizeAtEveryOpening) {
  ScreenLayout.UiScale = 0.8f;
  for (int opening = 1; opening <= 2; ++opening) {
    ASSERT_TRUE(OpenCrossSectionEditor());
    EXPECT_EQ(CrossSectionDrawing.Image, 1);
    EXPECT_FLOAT_EQ(CrossSectionDrawing.Width, 780.8f);
    EXPECT_FLOAT_EQ(CrossSectionDrawing.Height, 268.8f);
    EXPECT_EQ(platform::ImageWidth(1), 781);
    EXPECT_EQ(platform::ImageHeight(1), 269);
    EXPECT_EQ(CrossSectionDrawing.EditorImageHandle, platform::GetImageHandle(1));
    platform::CloseWindow(W);
    platform::RemoveShortcuts(W);
  }
}

TEST_F(CrossSectionEditorTest, OneLayer) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  RebuildRows(1);
  EXPECT_EQ(CrossSectionModel.LayerCount, 1);
  EXPECT_EQ(platform::ControlRect(W, kThicknessField + 1).y, 160);
  for (int control : {5011, 5041, 7041, 9041, 5201, 5292, 5191}) {
    EXPECT_FALSE(platform::IsShown(W, control)) << control;
  }
  EXPECT_EQ(platform::KindOf(W, kGlulamOption + 1), ControlKind::Option);
  EXPECT_EQ(platform::KindOf(W, kBlockJointOption), ControlKind::Option);
  EXPECT_TRUE(platform::IsShown(W, kGlulamOption + 1));
  EXPECT_TRUE(platform::IsShown(W, kBlockJointOption));
  EXPECT_EQ(platform::ItemCount(W, kMaterialCombo + 1), 3);
  EXPECT_EQ(RectOf(W, 7308), std::make_tuple(29, 135, 637, 64));
  EXPECT_EQ(RectOf(W, 7309), std::make_tuple(124, 191, 132, 47));
}

TEST_F(CrossSectionEditorTest, TwoLayers) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  RebuildRows(2);
  EXPECT_TRUE(platform::IsShown(W, kBlockJointOption + 1));
  EXPECT_EQ(platform::KindOf(W, kBlockJointOption + 1), ControlKind::CheckBox);
  EXPECT_FALSE(platform::IsShown(W, kBlockJointOption + 2));
  EXPECT_FALSE(platform::IsShown(W, kGlulamOption + 2));
  EXPECT_TRUE(platform::IsShown(W, kGlulamOption + 1));
  EXPECT_TRUE(platform::IsShown(W, kBlockJointOption));
  EXPECT_EQ(platform::ItemCount(W, kMaterialCombo + 1), 3);
  EXPECT_EQ(platform::ItemCount(W, kMaterialCombo + 2), 3);
}

TEST_F(CrossSectionEditorTest, FromThreeLayersOnLayerOneOffersTheAcousticLayer) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  for (int layers : {3, 5, 8}) {
    SCOPED_TRACE(layers);
    RebuildRows(layers);
    ASSERT_EQ(platform::ItemCount(W, kMaterialCombo + 1), 4);
    EXPECT_EQ(platform::GetItemText(W, kMaterialCombo + 1, 3), "Akustik WT");
    EXPECT_EQ(platform::ItemCount(W, kMaterialCombo + layers), 3);
    for (int i = 2; i <= layers - 1; ++i) EXPECT_TRUE(platform::IsShown(W, kGlulamOption + i)) << i;
    for (int i = 1; i <= layers - 1; ++i) EXPECT_TRUE(platform::IsShown(W, kBlockJointOption + i)) << i;
  }
}

TEST_F(CrossSectionEditorTest, FewerLayersHideTheRowsAbove) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  RebuildRows(8);
  platform::SetState(W, kFingerJointBottomCheck, 0);
  platform::Enable(W, kFingerJointBottomCheck, false);
  RebuildRows(3);
  EXPECT_EQ(platform::GetState(W, kFingerJointBottomCheck), 1);
  EXPECT_TRUE(platform::IsEnabled(W, kFingerJointBottomCheck));
  for (int i = 4; i <= 8; ++i) {
    for (int base : {5000, 5010, 5020, 5030, 5040, 5050, 5170, 5180, 5200, 7040, 9040}) {
      EXPECT_NE(platform::KindOf(W, base + i), ControlKind::None) << base + i;
      EXPECT_FALSE(platform::IsShown(W, base + i)) << base + i;
    }
  }
  for (int control : {5293, 5297, 5193, 5197, 7315, 7316}) EXPECT_FALSE(platform::IsShown(W, control)) << control;
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(platform::IsShown(W, kThicknessField + i)) << i;
  EXPECT_EQ(platform::ControlRect(W, kThicknessField + 3).y, 160);
  EXPECT_EQ(platform::ControlRect(W, kThicknessField + 1).y, 260);
}

// Every form control has the number and kind of its place in the form; the
// decorative captions and frames take numbers of their own, one each.
TEST_F(CrossSectionEditorTest, NoTwoControlsShareANumber) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  RebuildRows(8);
  std::map<int, ControlKind> expected = FormControlsOfEightLayers();
  for (int button : {222, 444, 666, 1234, 1111}) expected[button] = ControlKind::Button;
  expected[0] = ControlKind::Image;  // the cross-section picture
  int decorations = 0;
  for (int number = 0; number <= 10000; ++number) {
    const ControlKind kind = platform::KindOf(W, number);
    const auto found = expected.find(number);
    if (found != expected.end()) {
      EXPECT_EQ(kind, found->second) << number;
    } else if (kind != ControlKind::None) {
      EXPECT_TRUE(kind == ControlKind::Label || kind == ControlKind::Frame) << number;
      ++decorations;
    }
  }
  // Captions and frames of five columns, six board and seven joint columns
  // (letter, index, frame), the net-width and contact columns, the band.
  EXPECT_EQ(decorations, 5 * 2 + 6 * 3 + 7 * 3 + 3 + 2 + 1);
}

}  // namespace
