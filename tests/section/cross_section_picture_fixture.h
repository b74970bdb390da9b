// Sections for the picture's tests: the model fields and, in an editor
// window, just the editor controls the picture reads. The picture is
// drawn into image 1 at a size the test chooses, so that the scale comes out
// as a round number.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "section/model/cross_section_model.h"
#include "section/editor/section_form_capture.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "support/user_actions.h"

namespace test_support {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
constexpr int kDarkGreen = 0x008856;
constexpr int kLightGreen = 0x83C2A5;
constexpr int kOchre = 0xD0B164;
constexpr int kYellow = 0xFFFF00;
constexpr int kBlue = 0x0202FD;
constexpr int kBrown = 0xAD7641;

// One layer, from the left edge: joint f1, board b1, joint f2, board b2, ...
struct LayerSpec {
  float thickness = 20;
  std::vector<std::pair<int, int>> jointsAndBoards;
  bool cross = false;
  int share = 100;
  int crossBoard = 62;
};

class CrossSectionPictureTest : public ::testing::Test {
 protected:

  void SetUp() override {
    OpenEditor(kCrossSectionWindow);
    SetPictureSize(830, 260);
    Check(kBoardDetailCheck, true);
  }

  void TearDown() override {
    platform::CloseWindow(kCrossSectionWindow);
    platform::FreeImage(1);
    TakeAllEvents();
  }

  void OpenEditor(int window) {
    ASSERT_TRUE(
        platform::OpenWindow(window, 0, 5, 1000, 955, "Querschnittsprogramm", platform::WindowStyle::Secondary));
    window_ = window;
  }

  void SetPictureSize(int width, int height) {
    CrossSectionDrawing.Image = 1;
    CrossSectionDrawing.Width = static_cast<float>(width);
    CrossSectionDrawing.Height = static_cast<float>(height);
    ASSERT_TRUE(platform::CreateImage(1, width, height));
    CrossSectionDrawing.EditorImageHandle = platform::GetImageHandle(1);
  }

  void Check(int control, bool on) {
    if (!platform::Exists(window_, control)) platform::CreateCheckBox(window_, control, 0, 0, 16, 16, "");
    platform::SetState(window_, control, on ? 1 : 0);
  }

  void Field(int control, const std::string& text) {
    if (!platform::Exists(window_, control)) platform::CreateEditField(window_, control, 0, 0, 80, 20, "");
    platform::SetText(window_, control, text);
  }

  // A material list with the given items, `selected` chosen.
  void Combo(int control, const std::vector<std::string>& items, int selected) {
    platform::CreateComboList(window_, control, 0, 0, 100, 200);
    for (const std::string& item : items) platform::AddItem(window_, control, item);
    platform::SetState(window_, control, selected);
  }

  // Layers from the bottom; a cross layer's net width is the element width,
  // a longitudinal layer's the sum of its boards.
  void BuildSection(float elementWidth, const std::vector<LayerSpec>& layers) {
    CrossSectionModelRecord& m = CrossSectionModel;
    m.LayerCount = static_cast<std::uint8_t>(layers.size());
    m.ElementWidth = elementWidth;
    m.TotalThickness = 0;
    for (int i = 1; i <= static_cast<int>(layers.size()); ++i) {
      const LayerSpec& layer = layers[i - 1];
      m.Thickness[i] = layer.thickness;
      m.TotalThickness += layer.thickness;
      m.IsCrossLayer[i] = layer.cross ? 1 : 0;
      m.CrossLayerShare[i] = layer.share;
      m.CrossBoardWidth[i] = layer.crossBoard;
      int net = 0;
      for (int j = 0; j < static_cast<int>(layer.jointsAndBoards.size()); ++j) {
        m.BoardWidth[j + 6][i] = layer.jointsAndBoards[j].first;
        m.BoardWidth[j][i] = layer.jointsAndBoards[j].second;
        net += layer.jointsAndBoards[j].second;
      }
      m.NetWidth[i] = layer.cross ? elementWidth : static_cast<float>(net);
      Check(5010 + i, layer.cross);
    }
  }

  static int Pixel(int x, int y) { return platform::ImagePixel(1, x, y); }

  int window_ = kCrossSectionWindow;
};

}  // namespace test_support
