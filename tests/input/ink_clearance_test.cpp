// The texts of page 1's pictures stand clear on their pixels, as drawn: the
// system sketch with its loads and the cross-section picture, on the screen
// and as the report draws them from their steps onto paper. Unlike the
// clearance tests on the drawing's recording, this looks at the glyphs'
// real ink, not at the boxes the program gives its texts.
// For the design cases and tight systems, in each interface language.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/window_numbers.h"
#include "input/element_tab_fixture.h"
#include "input/load_drawing.h"
#include "input/system_drawing.h"
#include "platform/drawing.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "support/design_case.h"
#include "support/drawing_clearance.h"
#include "support/ink_clearance.h"
#include "support/tight_systems.h"

namespace {

using test_support::DesignCase;

// Black letters read on the section picture's light colours (light green,
// ochre, yellow): only its dark colours are ink.
bool DarkInk(int rgb) {
  const int red = rgb >> 16 & 0xFF, green = rgb >> 8 & 0xFF, blue = rgb & 0xFF;
  return 299 * red + 587 * green + 114 * blue < 110 * 1000;
}

class InkClearance : public element_test::ElementTabFixture {
 protected:
  static void Calculate(const DesignCase& c) {
    test_support::EnterAndCalculate(c);
    ASSERT_EQ(CalculationState.AnalysisDone, 1);
  }

  // On the screen, and on paper at 300 dpi in the report's boxes: 17 cm
  // wide, the sketch 6.902 cm high and the section 5.852 cm.
  static constexpr int kPaperWidth = 2008;
  static constexpr int kSketchPaperHeight = 815;
  static constexpr int kSectionPaperHeight = 691;

  static std::vector<std::string> OnScreenAndPaper(int width, int height, int paperHeight,
                                                   const std::function<void()>& draw,
                                                   const test_support::InkColour& ink) {
    std::vector<std::string> clashes = test_support::InkClashes(width, height, draw, ink);
    const std::vector<std::string> paper =
        test_support::PaperInkClashes(width, height, draw, kPaperWidth, paperHeight, ink);
    clashes.insert(clashes.end(), paper.begin(), paper.end());
    return clashes;
  }

  static std::vector<std::string> SketchClashes() {
    return OnScreenAndPaper(kSystemSketchWidth, kSystemSketchHeight, kSketchPaperHeight, [] {
      DrawStaticSystemInSession();
      DrawLoadsInSession();
    }, test_support::AnyButWhite);
  }

  // The loaded element's cross-section, made once more from its record.
  static std::vector<std::string> SectionClashes() {
    std::vector<std::string> clashes;
    WithLoadedSectionRemade([&clashes](const SectionPictureInput& picture) {
      clashes = OnScreenAndPaper(int(CrossSectionDrawing.Width), int(CrossSectionDrawing.Height),
                                 kSectionPaperHeight, [&picture] { DrawCrossSectionInSession(picture); }, DarkInk);
    });
    return clashes;
  }

  static void ExpectClear(const std::vector<std::string>& clashes, const char* picture, int language) {
    EXPECT_EQ(test_support::Lines(clashes), "") << "in the " << picture << " in language " << language;
  }

  // Both pictures, drawn again in each language (German, French, Italian,
  // English), switched as the user switches it. The sketch is that of the
  // case calculated anew; the section is made last, since making it
  // leaves the element to be loaded again before the next calculation.
  void ExpectClearInEveryLanguage() {
    for (int language = 1; language <= 4; ++language) {
      if (SwitchLanguageAsTheUserDoes(language)) UserClick(kCalculateButton);
      ASSERT_EQ(CalculationState.AnalysisDone, 1) << "in language " << language;
      ExpectClear(SketchClashes(), "sketch", language);
    }
    for (int language = 1; language <= 4; ++language) {
      SwitchLanguageAsTheUserDoes(language);
      ExpectClear(SectionClashes(), "section", language);
    }
  }
};

// The check itself, on a small picture: a bold text, and lines across it,
// beside it and far from it; a second text over it; a text whose cell
// starts left of the picture.
struct SmallPicture {
  const char* name;
  std::function<void()> more;  // drawn after the text "100%" at (20, 10)
  const char* clash;           // how the first line the check reports starts; empty: none
};

class InkCheck : public InkClearance, public ::testing::WithParamInterface<SmallPicture> {};

TEST_P(InkCheck, FindsGlyphsNearOtherInk) {
  const SmallPicture& picture = GetParam();
  const std::vector<std::string> clashes = test_support::InkClashes(120, 40, [&picture] {
    platform::SetDrawColor(255, 255, 255);
    platform::FillBox(0, 0, 120, 40);
    platform::SetDrawColor(0, 0, 0);
    platform::SetDrawFont(UiFonts.DrawingBold);
    platform::DrawText(20, 10, "100%");
    picture.more();
  });
  if (std::string(picture.clash).empty()) {
    EXPECT_TRUE(clashes.empty()) << clashes.front();
  } else {
    ASSERT_FALSE(clashes.empty());
    EXPECT_EQ(clashes.front().rfind(picture.clash, 0), 0u) << clashes.front();
  }
}

const SmallPicture kSmallPictures[] = {
    {"Alone", [] {}, ""},
    {"LineFarRight", [] { platform::DrawLine(110, 0, 0, 40); }, ""},
    {"LineThrough", [] { platform::DrawLine(0, 15, 120, 0); }, "text '100%'"},
    {"TickOnTheCellsFirstColumn", [] { platform::DrawLine(20, 0, 0, 40); }, "text '100%'"},
    {"TextOverIt", [] { platform::DrawText(24, 12, "x"); }, "text '100%'"},
    {"CellLeftOfThePicture", [] { platform::DrawText(-6, 20, "__"); }, "text '__' glyphs (0,"},
};

INSTANTIATE_TEST_SUITE_P(Pictures, InkCheck, ::testing::ValuesIn(kSmallPictures),
                         [](const ::testing::TestParamInfo<SmallPicture>& info) { return std::string(info.param.name); });

class DesignCaseInk : public InkClearance, public ::testing::WithParamInterface<std::string> {};

TEST_P(DesignCaseInk, TextsStandClearOnThePixels) {
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(GetParam()));
  ExpectClearInEveryLanguage();
}

INSTANTIATE_TEST_SUITE_P(Files, DesignCaseInk, ::testing::ValuesIn(test_support::DesignCaseFiles()),
                         test_support::DesignCaseName);

class TightSystemInk : public InkClearance, public ::testing::WithParamInterface<test_support::TightSystem> {};

TEST_P(TightSystemInk, TextsStandClearOnThePixels) {
  Calculate(test_support::TightCase(GetParam()));
  ExpectClearInEveryLanguage();
}

INSTANTIATE_TEST_SUITE_P(Systems, TightSystemInk, ::testing::ValuesIn(test_support::kTightSystems),
                         [](const ::testing::TestParamInfo<test_support::TightSystem>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
