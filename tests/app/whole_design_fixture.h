// Fixture for whole calculations entered as a user enters them and read from
// the panel, the diagrams and the reports: the element tab's fixture with
// the desktop measured as start-up measures it, so that the analysis window
// has its room, and that window closed after each test.
#pragma once

#include <gtest/gtest.h>

#include "analysis/design_results.h"
#include "app/screen_layout.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "support/user_actions.h"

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
  // One span of `span` mm under `dead` and `imposed` kN/m², the imposed load
  // typed in, calculated without the graphic output, as a user enters it
  // for a section of one's own.
  static void CalculateOneSpan(const char* span, const char* dead, const char* imposed) {
    if (platform::GetState(kMainWindow, kGraphicsCheck) == 1) UserClick(kGraphicsCheck);
    UserTab(1);
    UserChoose(kSpanCountCombo, "1");
    UserEnter(kSpanLengthField + 1, span);
    UserTab(2);
    UserEnter(kDeadLoadField + 1, dead);
    UserClick(kUseCategoryCheck);  // the imposed load typed in
    UserEnter(kImposedLoadField + 1, imposed);
    UserClick(kCalculateButton);
  }
  // The interface language switched with its toolbar button and the design
  // calculated again, as a user does to read the results in that language.
  static void SwitchLanguageAndCalculate(int language) {
    test_support::ClickToolBarButton(kMainWindow, kMainToolBar, kLanguageButton[language - 1]);
    Pump();
    UserClick(kCalculateButton);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }
};

}  // namespace whole_design_test
