// Fixture for tests of the cross-section editor: a fresh program state with
// the editor fonts loaded, and afterwards no editor window, no picture image
// and no queued event.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/screen_layout.h"
#include "common/app_state.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/images.h"
#include "platform/text.h"
#include "platform/windows.h"
#include "section/model/editor_form_numbers.h"
#include "support/user_actions.h"

namespace section_test {

inline std::string Pad14(const std::string& text) { return platform::RightAlign(text, 14); }

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadEditorFonts();
    test_support::TakeAllEvents();
  }

  void TearDown() override {
    platform::RemoveShortcuts(kCrossSectionWindow);
    platform::CloseWindow(kCrossSectionWindow);
    platform::FreeImage(1);
    test_support::TakeAllEvents();
  }

  // Rebuilds the rows of the open editor for another layer count, as a
  // change of LayerCountCombo does.
  static void RebuildRows(int layers);
};

}  // namespace section_test
