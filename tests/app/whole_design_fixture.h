// Fixture for whole calculations entered as a user enters them and read from
// the panel, the diagrams and the reports: the element tab's fixture with
// the desktop measured as start-up measures it, so that the analysis window
// has its room, and that window closed after each test.
#pragma once

#include "app/screen_layout.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/windows.h"

namespace whole_design_test {

class WholeDesignFixture : public element_test::ElementTabFixture {
 protected:
  void SetUp() override {
    ElementTabFixture::SetUp();
    ReadDesktopSize();
  }
  void TearDown() override {
    platform::CloseWindow(kAnalysisWindow);
    ElementTabFixture::TearDown();
  }
};

}  // namespace whole_design_test
