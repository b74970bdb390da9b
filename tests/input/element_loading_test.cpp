#include "input/element_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_tab_fixture.h"
#include "input/one_span_design.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"
#include "support/shown_pictures.h"

namespace element_test {
namespace {

constexpr int W = kMainWindow;

const ElementChoice kRippeA0150{"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "geschlossen", "150", "R-0"};

bool HasBlackPixel(int image, int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (platform::ImagePixel(image, x, y) == 0) return true;
  return false;
}

class ElementLoadingTest : public ElementTabFixture {
 protected:
  static void SelectElement(const ElementChoice& choice) {
    Select(kElementModelCombo, choice.model);
    if (!choice.surface.empty()) Select(kSurfaceCombo, choice.surface);
    Select(kLayerVariantCombo, choice.variant);
    Select(kProfileCombo, choice.profile);
    Select(kElementHeightCombo, choice.height);
    if (choice.fireClass != "R-0") Select(kFireClassCombo, choice.fireClass);
  }
};

TEST_F(ElementLoadingTest, ChosenElementIsLoadedAnalysedAndShown) {
  SelectElement(kRippeA0150);
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z0 p0 a0 150");
  EXPECT_EQ(CurrentElement.SectionLoaded, 1);
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, CrossSectionDrawing.SectionImageHandle));
  EXPECT_EQ(CrossSectionModel.LayerCount, 7);
  EXPECT_EQ(CrossSectionDrawing.TotalHeight, 150);
  EXPECT_GT(CrossSectionProperties.EffectiveStiffness, 0.0f);

  // 625 mm wide; kg/m to kN/m and to kN/m² of its 0.625 m.
  const double selfWeight = CrossSectionProperties.SelfWeight;
  ASSERT_GT(selfWeight, 10.0);
  EXPECT_EQ(CurrentElement.WidthCm, 62.5f);
  EXPECT_EQ(CurrentElement.WidthCmCopy, 62.5f);
  EXPECT_NEAR(CurrentElement.SelfWeightLine, selfWeight * 9.81 / 1000, 1e-6);
  EXPECT_NEAR(CurrentElement.SelfWeightArea, selfWeight * 9.81 / 1000 / 0.625, 1e-5);
  // Two whole 26.5 mm lamellas above the cross layer.
  EXPECT_EQ(CurrentElement.LayerGroupMax, 2.0f);
}

// An element, as built and in a fire class, loads into the model and is
// analysed from its record alone: no window of the cross-section editor is
// ever opened, shown or not.
TEST_F(ElementLoadingTest, ElementLoadsWithoutAnyEditorWindow) {
  std::vector<int> opened;
  platform::SetWindowFaultHook([&opened](int window) {
    opened.push_back(window);
    return false;
  });
  ElementChoice fire = kRippeNsi230;
  fire.fireClass = "R-30";
  for (const ElementChoice& choice : {kRippeA0150, fire}) {
    SCOPED_TRACE(choice.fireClass);
    SelectElement(choice);
    EXPECT_EQ(CurrentElement.SectionLoaded, 1);
    EXPECT_GT(CrossSectionProperties.EffectiveStiffness, 0.0f);
    EXPECT_GT(CrossSectionProperties.PositiveMomentResistance, 0.0f);
    ComputeElementConstants();
    EXPECT_GT(CurrentElement.SelfWeightLine, 0.0f);
  }
  platform::SetWindowFaultHook({});
  EXPECT_EQ(std::count(opened.begin(), opened.end(), kCrossSectionWindow), 0);
}

// The editor leaves its error flag set after a failed check; the next load
// must not inherit it.
TEST_F(ElementLoadingTest, ErrorLeftByTheEditorDoesNotFailTheLoad) {
  Select(kElementModelCombo, kRippeA0150.model);
  Select(kSurfaceCombo, kRippeA0150.surface);
  Select(kLayerVariantCombo, kRippeA0150.variant);
  Select(kProfileCombo, kRippeA0150.profile);
  CrossSectionInputError = 1;
  Select(kElementHeightCombo, kRippeA0150.height);
  EXPECT_EQ(CrossSectionInputError, 0);
  EXPECT_EQ(CurrentElement.SectionLoaded, 1);
}

// The fire design switches the vibration check, the diagrams and the own
// section off, also when no element is found.
TEST_F(ElementLoadingTest, FireClassLocksTheColdDesignOutputs) {
  struct Case {
    const char* fireClass;
    bool enabled;
    int vibration;
    int graphics;
  };
  for (const Case& c : {Case{"R-0", true, 1, 1}, Case{"R-30", false, 0, 0}, Case{"R-90", false, 0, 0}}) {
    SCOPED_TRACE(c.fireClass);
    platform::ClearItems(W, kFireClassCombo);
    platform::AddItem(W, kFireClassCombo, c.fireClass);
    platform::SetState(W, kFireClassCombo, 0);
    platform::SetState(W, kVibrationCombo, 1);
    platform::SetState(W, kGraphicsCheck, 1);
    for (int control : {kOwnSectionCheck, kVibrationCombo, kGraphicsCheck}) platform::Enable(W, control, !c.enabled);
    LoadSelectedElement();
    EXPECT_EQ(CurrentElement.Found, 0);
    for (int control : {kOwnSectionCheck, kVibrationCombo, kGraphicsCheck}) {
      EXPECT_EQ(platform::IsEnabled(W, control), c.enabled) << control;
    }
    EXPECT_EQ(platform::GetState(W, kVibrationCombo), c.vibration);
    EXPECT_EQ(platform::GetState(W, kGraphicsCheck), c.graphics);
  }
}

// The fill check is made for the element's fill; the density is locked and
// emptied only in normal use with the check off.
TEST_F(ElementLoadingTest, FillKindSetsUpTheFillInputs) {
  struct Case {
    int fillKind;
    int fillChecked;
    int loadPhase;
    const char* caption;
    int width;
    bool checkEnabled;
    bool densityKept;
  };
  const Case cases[] = {
      {1, 0, 0, "Schüttung", 92, true, false}, {2, 0, 0, "Dämmung", 95, true, false},
      {1, 1, 0, "Schüttung", 92, true, true},  {2, 0, 1, "Dämmung", 95, true, true},
      // No fill: the check as the window starts with it, whatever the
      // element before had.
      {0, 1, 0, "Schüttung", 92, false, false}, {0, 1, 2, "Schüttung", 92, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.fillKind << " checked " << c.fillChecked << " phase "
                                    << c.loadPhase);
    CrossSectionModel.FillKind = std::uint8_t(c.fillKind);
    LoadInput.FillChecked = c.fillChecked;
    ProjectState.LoadPhase = c.loadPhase;
    platform::CreateCheckBox(W, kFillCheck, 0, 0, 10, 10, "old");
    platform::SetState(W, kFillCheck, 1);
    for (int control : {kFillDensityCombo, kFillDensityUnitCaption}) platform::Enable(W, control, true);
    platform::SetText(W, kFillDensityCombo, "600");

    ApplyFillKind();

    EXPECT_EQ(platform::IsEnabled(W, kFillCheck), c.checkEnabled);
    EXPECT_EQ(platform::GetState(W, kFillCheck), c.checkEnabled ? c.fillChecked : 0);
    EXPECT_EQ(platform::GetText(W, kFillCheck), c.caption);
    const platform::Rect rect = platform::ControlRect(W, kFillCheck);
    EXPECT_EQ(rect.x, 838);
    EXPECT_EQ(rect.y, 15);
    EXPECT_EQ(rect.width, c.width);
    EXPECT_EQ(platform::IsEnabled(W, kFillDensityCombo), c.densityKept);
    EXPECT_EQ(platform::IsEnabled(W, kFillDensityUnitCaption), c.densityKept);
    EXPECT_EQ(platform::GetText(W, kFillDensityCombo), c.densityKept ? "600" : "");
  }
}

// Back on please-choose: the point loads, constants and fill go, and the
// constants come back from the section still in the records.
TEST_F(ElementLoadingTest, NoModelClearsTheElementInputs) {
  SelectElement(kRippeA0150);
  for (int field : {kPointDeadLoadField, kPointDeadLoadField + 6, kPointImposedLoadField, kPointImposedPosField + 6}) platform::SetText(W, field, "5");
  CrossSectionModel.FillArea = 0.03f;
  CrossSectionModel.FillKind = 1;
  Select(kElementModelCombo, "Bitte auswählen");
  for (int field = 69; field <= 96; ++field) EXPECT_EQ(platform::GetText(W, field), "") << field;
  EXPECT_EQ(CrossSectionModel.FillArea, 0.0f);
  EXPECT_EQ(CrossSectionModel.FillKind, 0);
  EXPECT_FALSE(platform::IsEnabled(W, kFillCheck));
  EXPECT_EQ(CurrentElement.WidthCm, 62.5f);
  EXPECT_EQ(CurrentElement.SectionLoaded, 0);
}

// The waiting banner comes only for a complete choice in normal use, and
// always while a project is read.
TEST_F(ElementLoadingTest, WaitingBannerShowsWhileAnElementLoads) {
  constexpr int kElementWait = 920;
  constexpr int kProjectWait = 921;
  Select(kElementModelCombo, kRippeA0150.model);
  Select(kSurfaceCombo, kRippeA0150.surface);
  Select(kLayerVariantCombo, kRippeA0150.variant);
  Select(kProfileCombo, kRippeA0150.profile);
  EXPECT_FALSE(platform::ImageExists(kElementWait));
  Select(kElementHeightCombo, kRippeA0150.height);
  ASSERT_TRUE(platform::ImageExists(kElementWait));
  EXPECT_EQ(platform::ImageWidth(kElementWait), 976);
  EXPECT_EQ(platform::ImagePixel(kElementWait, 0, 0), 0xD2D2C8);
  EXPECT_EQ(platform::ImagePixel(kElementWait, 975, 335), 0xD2D2C8);
  // Two lines of black text, from (415, 140) and (300, 180).
  EXPECT_TRUE(HasBlackPixel(kElementWait, 415, 140, 560, 170));
  EXPECT_FALSE(HasBlackPixel(kElementWait, 0, 0, 976, 139));
  EXPECT_TRUE(HasBlackPixel(kElementWait, 300, 180, 700, 210));

  ProjectState.LoadPhase = 1;
  Select(kElementModelCombo, "Bitte auswählen");
  ASSERT_TRUE(platform::ImageExists(kProjectWait));
  EXPECT_EQ(platform::ImagePixel(kProjectWait, 0, 0), 0xD2D2C8);
  EXPECT_TRUE(HasBlackPixel(kProjectWait, 415, 140, 560, 170));
}

}  // namespace
}  // namespace element_test
