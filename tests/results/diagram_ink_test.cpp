// The texts of every analysis-window diagram block stand clear on their
// pixels, as drawn: the canvas is what the diagram print scales up onto its
// page, so that whatever touches here touches printed. Unlike the clearance
// test on the drawing's recording, this looks at the glyphs' real ink, not
// at the boxes the program gives its texts. An extremes line's subscript,
// drawn into the line's own blanks, may come near that line's letters; no
// other text near anything. For the design cases and the tight beams, each
// in every interface language (the extremes lines, titles and factor lines
// change their words); the tight beams' moment and shear diagrams also as
// printed, drawn from their steps at 300 dpi.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "analysis/design_results.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "platform/drawing.h"
#include "results/diagram_cases.h"
#include "support/design_case.h"
#include "support/ink_clearance.h"

namespace {

using diagram_test::IsSubscriptOf;

class DiagramInk : public element_test::ElementTabFixture {
 protected:
  // Switched as the user switches it, the element chosen staying, and
  // calculated again.
  static void SwitchLanguage(int language) {
    if (!SwitchLanguageAsTheUserDoes(language)) return;
    UserClick(kCalculateButton);
    ASSERT_EQ(CalculationState.AnalysisDone, 1) << "the calculation did not run in language " << language;
  }

  // The diagram print's box at 300 dpi: 17.5 x 7.143 cm.
  static constexpr int kPaperWidth = 2067;
  static constexpr int kPaperHeight = 844;

  // Each block as the canvas draws it: black, texts on a transparent
  // background. The blocks named in `onPaper` also as the diagram print
  // draws the canvas from its steps: a few, since paper costs a hundred
  // times the pixels.
  static void ExpectEveryBlockClear(int language, const std::vector<std::string>& onPaper) {
    diagram_test::ForEveryDiagramBlock([&](const std::string& what, const std::function<void()>& draw) {
      const auto canvas = [&draw] {
        platform::SetTextBackground(false);
        platform::SetDrawColor(0, 0, 0);
        draw();
      };
      std::vector<std::string> clashes = test_support::InkClashes(kDiagramCanvasWidth, kDiagramCanvasHeight, canvas,
                                                                  test_support::AnyButWhite, IsSubscriptOf);
      if (std::find(onPaper.begin(), onPaper.end(), what) != onPaper.end()) {
        const std::vector<std::string> paper =
            test_support::PaperInkClashes(kDiagramCanvasWidth, kDiagramCanvasHeight, canvas, kPaperWidth,
                                          kPaperHeight, test_support::AnyButWhite, IsSubscriptOf);
        clashes.insert(clashes.end(), paper.begin(), paper.end());
      }
      for (const std::string& clash : clashes) ADD_FAILURE() << what << " in language " << language << ": " << clash;
    });
  }

  // German, French, Italian, English, in turn.
  static void ExpectClearInEveryLanguage(const std::vector<std::string>& onPaper = {}) {
    for (int language = 1; language <= kLanguageCount; ++language) {
      ASSERT_NO_FATAL_FAILURE(SwitchLanguage(language));
      ExpectEveryBlockClear(language, onPaper);
    }
  }
};

// The check's allowance, on a small picture: an extremes line with its
// subscript in its blanks, 5 px lower; a label at the line's end.
struct LinePicture {
  const char* name;
  bool together;        // subscripts told apart by IsSubscriptOf
  bool label;           // a label drawn 1 px right of the line's last letter
  const char* near;     // the text the line's report names as too near; empty: no report
};

class InkCheckOfSubscripts : public DiagramInk, public ::testing::WithParamInterface<LinePicture> {};

TEST_P(InkCheckOfSubscripts, OnlyTheLinesOwnSubscriptMayComeNear) {
  const LinePicture& picture = GetParam();
  const std::string line = "min M   = -1.23 kNm";
  const std::vector<std::string> clashes = test_support::InkClashes(
      240, 40,
      [&picture, &line] {
        platform::SetDrawFont(UiFonts.Arial12);
        platform::DrawText(10, 5, line);
        platform::SetDrawFont(UiFonts.Arial8);
        platform::DrawText(10 + platform::TextWidthIn(UiFonts.Arial12, "min M"), 10, "d");
        if (picture.label) platform::DrawText(10 + platform::TextWidthIn(UiFonts.Arial12, line), 8, "0.5");
      },
      test_support::AnyButWhite,
      picture.together ? test_support::TextsTogether(IsSubscriptOf) : test_support::TextsTogether());
  if (std::string(picture.near).empty()) {
    EXPECT_TRUE(clashes.empty()) << clashes.front();
  } else {
    ASSERT_FALSE(clashes.empty());
    EXPECT_EQ(clashes.front().rfind("text '" + line + "'", 0), 0u) << clashes.front();
    EXPECT_NE(clashes.front().find(std::string(": text '") + picture.near + "'"), std::string::npos) << clashes.front();
  }
}

const LinePicture kLinePictures[] = {
    {"SubscriptAlone", false, false, "d"},
    {"SubscriptOfItsLine", true, false, ""},
    {"LabelAtTheLinesEnd", true, true, "0.5"},
};

INSTANTIATE_TEST_SUITE_P(Pictures, InkCheckOfSubscripts, ::testing::ValuesIn(kLinePictures),
                         [](const ::testing::TestParamInfo<LinePicture>& info) { return std::string(info.param.name); });

class DesignCaseDiagramInk : public DiagramInk, public ::testing::WithParamInterface<std::string> {};

TEST_P(DesignCaseDiagramInk, TextsStandClearOnThePixels) {
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(GetParam()));
  ExpectClearInEveryLanguage();
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignCaseDiagramInk, ::testing::ValuesIn(test_support::DesignCaseFiles()),
                         test_support::DesignCaseName);

class TightDiagramInk : public DiagramInk, public ::testing::WithParamInterface<diagram_test::TightBeam> {};

TEST_P(TightDiagramInk, TextsStandClearOnThePixels) {
  test_support::EnterAndCalculate(diagram_test::CaseOf(GetParam()));
  ASSERT_EQ(CalculationState.AnalysisDone, 1) << "the calculation did not run";
  // The tight beams' moment and shear diagrams, the most crowded, printed.
  ExpectClearInEveryLanguage({"moment 1", "shear 1"});
}

INSTANTIATE_TEST_SUITE_P(Beams, TightDiagramInk, ::testing::ValuesIn(diagram_test::TightBeams()),
                         [](const ::testing::TestParamInfo<diagram_test::TightBeam>& info) { return info.param.name; });

}  // namespace
