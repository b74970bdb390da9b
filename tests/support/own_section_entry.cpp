#include "support/own_section_entry.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "section/model/editor_form_numbers.h"
#include "support/scripted_dialogs.h"
#include "support/user_actions.h"

namespace test_support {
namespace {

constexpr int E = kCrossSectionWindow;
constexpr int kElementTab = 0;

struct EditorSteps : element_test::ElementTabFixture {
  using ElementTabFixture::EnterInEditor;
  using ElementTabFixture::Pump;
  using ElementTabFixture::UserClick;
  using ElementTabFixture::UserTab;
};

}  // namespace

void EnterOwnSection(const std::vector<OwnSectionLayer>& layers, bool din) {
  EditorSteps::UserTab(kElementTab);
  ScriptedDialogs().Answer(std::string("Q-Morva"));
  EditorSteps::UserClick(kOwnSectionCheck);
  EditorSteps::UserClick(kOpenEditorButton);
  ASSERT_TRUE(platform::WindowExists(E));
  const int n = int(layers.size());
  Choose(E, kLayerCountCombo, n - 1);
  EditorSteps::Pump();
  Click(E, kBoardDetailCheck);
  EditorSteps::Pump();
  Click(E, din ? kDinOption : kEcOption);
  EditorSteps::Pump();
  ASSERT_EQ(platform::GetState(E, kFingerJointBottomCheck), 1);
  ASSERT_EQ(platform::GetState(E, kFingerJointTopCheck), 1);
  for (int i = 1; i <= n; ++i) {
    EditorSteps::EnterInEditor(kThicknessField + i, layers[std::size_t(i - 1)].thickness, kElementWidthField);
    if (!layers[std::size_t(i - 1)].crossLayer) continue;
    Click(E, kCrossLayerCheck + i);
    EditorSteps::Pump();
  }
  for (int i = 1; i <= n; ++i)
    if (!layers[std::size_t(i - 1)].crossLayer) EditorSteps::EnterInEditor(kNetWidthField + i, "625", kElementWidthField);
  for (int i = 2; i <= n; ++i) EditorSteps::EnterInEditor(kContactJointField + i, "600", kElementWidthField);
  Click(E, kApplyButton);
  EditorSteps::Pump();
  ASSERT_FALSE(platform::WindowExists(E));
}

}  // namespace test_support
