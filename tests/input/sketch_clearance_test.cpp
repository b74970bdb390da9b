// The texts of the system sketch (static system and loads, which page 1 of the
// report prints as it stands, scaled) and of the cross-section picture stand
// clear: no text meets another, ink (lines and outlines at their pens'
// widths, dark fills) or the picture's edge.
// The pictures are drawn once more onto a recording after the calculation
// that drew them on screen, for the design cases and for tight systems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "input/load_drawing.h"
#include "input/system_drawing.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "support/design_case.h"
#include "support/drawing_clearance.h"
#include "support/tight_systems.h"

namespace {

using platform::RecordedPage;
using platform::RecordedText;
using test_support::DesignCase;


class SketchClearance : public element_test::ElementTabFixture {
 protected:
  static void Calculate(const DesignCase& c) {
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }

  // The static system and its loads as the last calculation drew them.
  static RecordedPage RecordSketch() {
    EXPECT_TRUE(platform::StartDrawingRecording(kSystemSketchWidth, kSystemSketchHeight));
    DrawStaticSystemInSession();
    DrawLoadsInSession();
    platform::StopDrawing();
    return platform::LastRecording().pages.at(0);
  }

  // The loaded element's cross-section, made once more from its record.
  static RecordedPage RecordSection() {
    WithLoadedSectionRemade([](const SectionPictureInput& picture) {
      EXPECT_TRUE(platform::StartDrawingRecording(int(CrossSectionDrawing.Width), int(CrossSectionDrawing.Height)));
      DrawCrossSectionInSession(picture);
      platform::StopDrawing();
    });
    return platform::LastRecording().pages.at(0);
  }

  static std::vector<std::string> SketchClashes() {
    const RecordedPage page = RecordSketch();
    EXPECT_FALSE(page.texts.empty());
    // A load block's edges and hatches give way to its label: no line, of
    // whatever block, meets a text.
    std::vector<std::string> clashes = test_support::TextClashes(page, kSystemSketchWidth, kSystemSketchHeight);
    // Nor does a text stand on the beam, the bars in rows 265..269.
    for (const RecordedText& text : page.texts)
      for (const platform::RecordedBox& bar : page.boxes)
        if (bar.filled && bar.y >= kLoadAreaBottom && bar.y + bar.height <= kLoadAreaBottom + 5 &&
            test_support::BoxesMeet(test_support::BoxOf(text), {bar.x, bar.y, bar.x + bar.width, bar.y + bar.height}))
          clashes.push_back("text '" + text.text + "' stands on the beam");
    return clashes;
  }

  static std::vector<std::string> SectionClashes() {
    const RecordedPage page = RecordSection();
    EXPECT_FALSE(page.texts.empty());
    return test_support::TextClashes(page, int(CrossSectionDrawing.Width), int(CrossSectionDrawing.Height));
  }
};

class DesignCaseSketch : public SketchClearance, public ::testing::WithParamInterface<std::string> {};

TEST_P(DesignCaseSketch, TextsStandClear) {
  std::string error;
  const DesignCase c = test_support::ReadDesignCase(GetParam(), error);
  ASSERT_EQ(error, "");
  Calculate(c);
  EXPECT_EQ(test_support::Lines(SketchClashes()), "");
  EXPECT_EQ(test_support::Lines(SectionClashes()), "");
}


INSTANTIATE_TEST_SUITE_P(Files, DesignCaseSketch, ::testing::ValuesIn(test_support::DesignCaseFiles()),
                         test_support::DesignCaseName);

using test_support::TightSystem;

class TightSketch : public SketchClearance, public ::testing::WithParamInterface<TightSystem> {};

TEST_P(TightSketch, TextsStandClear) {
  Calculate(test_support::TightCase(GetParam()));
  EXPECT_EQ(test_support::Lines(SketchClashes()), "");
  EXPECT_EQ(test_support::Lines(SectionClashes()), "");
}

INSTANTIATE_TEST_SUITE_P(Systems, TightSketch, ::testing::ValuesIn(test_support::kTightSystems),
                         [](const ::testing::TestParamInfo<TightSystem>& info) { return info.param.name; });

}  // namespace
