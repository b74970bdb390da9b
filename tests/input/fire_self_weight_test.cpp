// In a fire class the residual section carries the loads, but the element
// weighs what it weighs as built: the self weight in the load cases and the
// load drawing is that of the same element in R-0, and a fire design worked
// out by hand from it gives the result panel's design values.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/load_case_results.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "input/element_tab_fixture.h"
#include "input/one_span_design.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/editor_form_numbers.h"
#include "support/design_case.h"
#include "support/user_actions.h"

namespace element_test {
namespace {

constexpr int W = kMainWindow;

// The fire design of the tests: one span of 5000 mm.
constexpr const char* kSpan = "5000";

struct Shown {
  float selfWeightLine = 0;
  float selfWeightArea = 0;
  float sectionWeight = 0;  // kg/m, of the section in the records
  float permanentLineLoad = 0;
  std::vector<int> loadDrawing;
};

class FireSelfWeight : public ElementTabFixture {
 protected:
  void TearDown() override {
    platform::RemoveShortcuts(kCrossSectionWindow);
    platform::CloseWindow(kCrossSectionWindow);
    ElementTabFixture::TearDown();
  }

  // The design entered and calculated, the line-load tab in front with its
  // load drawing.
  static Shown Calculate(const ElementChoice& element, const std::string& fireClass) {
    test_support::EnterAndCalculate(OneSpanDesign(element, fireClass, kSpan));
    EXPECT_EQ(CurrentElement.SectionLoaded, 1);
    EXPECT_EQ(platform::GetState(W, kInputTabPanel), 2);
    Shown shown;
    shown.selfWeightLine = CurrentElement.SelfWeightLine;
    shown.selfWeightArea = CurrentElement.SelfWeightArea;
    shown.sectionWeight = CrossSectionProperties.SelfWeight;
    shown.permanentLineLoad = LoadCaseResults.PermanentLineLoad[1];
    for (int y = 0; y < 336; ++y)
      for (int x = 0; x < 976; ++x) shown.loadDrawing.push_back(platform::ImagePixel(kSystemSketchImage, x, y));
    return shown;
  }

  // The number before the unit of a result-panel field.
  static double PanelNumber(int field) { return std::stod(platform::GetText(W, field)); }
};

struct FireCase {
  ElementChoice element;
  const char* fireClass;
  double handWeight;  // kN/m as built; 0 where not worked out
};

void PrintTo(const FireCase& c, std::ostream* out) { *out << c.element.model << " " << c.element.height << " " << c.fireClass; }

class FireClassSelfWeight : public FireSelfWeight, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireClassSelfWeight, IsThatOfTheElementAsBuilt) {
  const FireCase& c = GetParam();
  const Shown built = Calculate(c.element, "R-0");
  if (c.handWeight > 0) {
    EXPECT_NEAR(built.selfWeightLine, c.handWeight, 1e-5);
  }
  const Shown fire = Calculate(c.element, c.fireClass);
  EXPECT_EQ(CurrentElement.Code.substr(CurrentElement.Code.size() - 3), std::string(c.fireClass).erase(1, 1));
  // The residual section is the one analysed; it weighs less.
  EXPECT_LT(fire.sectionWeight, built.sectionWeight * 0.9f);
  EXPECT_EQ(fire.selfWeightLine, built.selfWeightLine);
  EXPECT_EQ(fire.selfWeightArea, built.selfWeightArea);
  // Load case 1: the self weight and the 0,625 kN/m typed, in N/mm.
  EXPECT_EQ(fire.permanentLineLoad, built.permanentLineLoad);
  EXPECT_NEAR(fire.permanentLineLoad, built.selfWeightLine + 0.625, 1e-5);
  // The self-weight band and its label: the same drawing, pixel for pixel.
  EXPECT_TRUE(fire.loadDrawing == built.loadDrawing);
}

INSTANTIATE_TEST_SUITE_P(Classes, FireClassSelfWeight,
                         ::testing::Values(FireCase{kRippeNsi230, "R-30", kRippeNsi230Weight},
                                           FireCase{kRippeNsi230, "R-60", kRippeNsi230Weight},
                                           FireCase{kBlockAcoustic250, "R-90", 0}),
                         [](const ::testing::TestParamInfo<FireCase>& info) {
                           std::string name = info.param.fireClass;
                           return name.erase(1, 1);
                         });

// R-60 of "RippeK5 z0 p0 NSI 230" on one span, l = 5,0 m:
//   g   = 0,400573 (as built, one_span_design.h) + 1,0 x 0,625
//       = 1,025573 kN/m
//   q   = 2,0 x 0,625 = 1,25 kN/m, psi2 = 0,3
//   fire combination 3 (gammaG 1,0, psi2 on q; no snow, so the largest):
//   q_fi = 1,025573 + 0,3 x 1,25 = 1,400573 kN/m
//   M = q_fi l² / 8 = 1,400573 x 25 / 8 = 4,376791 kNm
//   V = q_fi l / 2 = 1,400573 x 5 / 2 = 3,501433 kN
// The residual section's own weight (26,5 x 215 + 99,5 x 215 + 20 x 335 +
// 25,5 x 392 = 43 786 mm², 0,218930 kN/m) would give 3,809 kNm.
TEST_F(FireSelfWeight, FireDesignOfOneSpanAsWorkedOutByHand) {
  test_support::EnterAndCalculate(OneSpanDesign(kRippeNsi230, "R-60", kSpan));
  EXPECT_EQ(platform::GetText(W, kFireClassCombo), "R-60");
  // The panel rounds to 2 decimals.
  EXPECT_NEAR(PanelNumber(kPositiveMomentField), 4.376791, 0.005);
  EXPECT_NEAR(PanelNumber(kShearForceField), 3.501433, 0.005);
}

// An own section, typed in internal-use mode, has no other build-up to weigh:
// the weight is that of the section applied, also after a fire design.
TEST_F(FireSelfWeight, OwnSectionKeepsTheWeightOfTheSectionTyped) {
  const Shown fire = Calculate(kRippeNsi230, "R-60");
  UserTab(0);
  UserChoose(kFireClassCombo, "R-0");
  dialogs_->Answer(std::string("Q-Morva"));
  UserClick(kOwnSectionCheck);
  UserClick(kOpenEditorButton);
  ASSERT_TRUE(platform::WindowExists(kCrossSectionWindow));
  // The new section's three solid layers, 625 mm wide, 600 mm in contact.
  test_support::Click(kCrossSectionWindow, kBoardDetailCheck);
  Pump();
  for (int i = 1; i <= 3; ++i) EnterInEditor(kNetWidthField + i, "625", kElementWidthField);
  EnterInEditor(kContactJointField + 2, "600", kContactJointField + 3);
  EnterInEditor(kContactJointField + 3, "600", kElementWidthField);
  test_support::Click(kCrossSectionWindow, kApplyButton);
  Pump();
  ASSERT_FALSE(platform::WindowExists(kCrossSectionWindow));
  UserTab(1);
  const double typed = CrossSectionProperties.SelfWeight;
  EXPECT_NEAR(CurrentElement.SelfWeightLine, typed * 9.81 / 1000, 1e-6);
  EXPECT_GT(std::abs(CurrentElement.SelfWeightLine - fire.selfWeightLine), 0.01);
}

}  // namespace
}  // namespace element_test
