// Every text of every analysis-window diagram stands clear: of the other
// texts, of every line and curve point, and of the canvas's edge, for the
// design cases and for tight beams (diagram_cases.h), in every combination
// and deflection variant. The blocks are drawn on a recording target.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/design_results.h"
#include "app/language_switch.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "results/diagram_cases.h"
#include "support/design_case.h"
#include "support/drawing_clearance.h"

namespace {

using diagram_test::IsSubscriptOf;
using platform::RecordedPage;
using platform::RecordedText;
using test_support::BoxesMeet;
using test_support::BoxOf;
using test_support::PixelBox;


RecordedPage Recorded(const std::function<void()>& block) {
  EXPECT_TRUE(platform::StartDrawingRecording(kDiagramCanvasWidth, kDiagramCanvasHeight));
  block();
  platform::StopDrawing();
  return platform::LastRecording().pages.at(0);
}

// True when the subscript's cell lies within one run of blanks of its line.
bool StandsInBlanks(const RecordedText& sub, const RecordedText& line) {
  const std::string& text = line.text;
  for (std::size_t start = text.find(' '); start != std::string::npos; start = text.find(' ', start)) {
    const std::size_t end = std::min(text.find_first_not_of(' ', start), text.size());
    const int left = line.x + platform::TextWidthIn(UiFonts.Arial12, text.substr(0, start));
    const int right = line.x + platform::TextWidthIn(UiFonts.Arial12, text.substr(0, end));
    if (left <= sub.x && sub.x + sub.width <= right) return true;
    start = end;
  }
  return false;
}

std::string Describe(const RecordedText& text) {
  return "'" + text.text + "' at (" + std::to_string(text.x) + "," + std::to_string(text.y) + ")";
}

// Every clash of the diagram; a subscript may meet only its own line, and
// there only in its blanks.
std::vector<std::string> CanvasClashes(const RecordedPage& page) {
  RecordedPage plain = page;
  plain.texts.clear();
  std::vector<std::string> clashes;
  for (const RecordedText& text : page.texts) {
    const RecordedText* line = nullptr;
    for (const RecordedText& other : page.texts) {
      if (&other != &text && IsSubscriptOf(text, other)) line = &other;
    }
    if (!line) {
      plain.texts.push_back(text);
    } else if (!StandsInBlanks(text, *line)) {
      clashes.push_back("subscript " + Describe(text) + " meets the letters of " + Describe(*line));
    }
    const auto met = std::find_if(page.boxes.begin(), page.boxes.end(), [&text](const platform::RecordedBox& point) {
      return point.filled && BoxesMeet(BoxOf(text), {point.x, point.y, point.x + point.width, point.y + point.height});
    });
    if (met != page.boxes.end())
      clashes.push_back(Describe(text) + " meets the curve point (" + std::to_string(met->x) + "," +
                        std::to_string(met->y) + ")");
  }
  for (const std::string& clash : test_support::TextClashes(plain, kDiagramCanvasWidth, kDiagramCanvasHeight))
    clashes.push_back(clash);
  return clashes;
}

void ExpectClear(const std::string& what, const RecordedPage& page) {
  for (const std::string& clash : CanvasClashes(page)) ADD_FAILURE() << what << ": " << clash;
}

void ExpectEveryDiagramClear() {
  diagram_test::ForEveryDiagramBlock(
      [](const std::string& what, const std::function<void()>& draw) { ExpectClear(what, Recorded(draw)); });
}

class DiagramClearance : public element_test::ElementTabFixture {};

class DesignCaseDiagrams : public DiagramClearance, public ::testing::WithParamInterface<std::string> {};

TEST_P(DesignCaseDiagrams, EveryTextStandsClear) {
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(GetParam()));
  ExpectEveryDiagramClear();
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignCaseDiagrams, ::testing::ValuesIn(test_support::DesignCaseFiles()),
                         test_support::DesignCaseName);

class TightDiagrams : public DiagramClearance, public ::testing::WithParamInterface<diagram_test::TightBeam> {};

TEST_P(TightDiagrams, EveryTextStandsClear) {
  test_support::EnterAndCalculate(diagram_test::CaseOf(GetParam()));
  ASSERT_EQ(CalculationState.AnalysisDone, 1) << "the calculation did not run";
  ExpectEveryDiagramClear();
}

// Titles and their factor lines of every language: a case entered and
// calculated in German (as its lists are written), then the language
// switched, as the diagrams read their rows when they draw; under either
// norm.
class DiagramsInEveryLanguage : public DiagramClearance, public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(DiagramsInEveryLanguage, EveryTextStandsClear) {
  const auto& [language, din] = GetParam();
  test_support::EnterAndCalculate(diagram_test::CaseOf(diagram_test::TightBeams()[din ? 2 : 1]));
  ASSERT_EQ(CalculationState.AnalysisDone, 1) << "the calculation did not run";
  UseLanguage(language);
  ApplyLanguage();
  ExpectEveryDiagramClear();
}

INSTANTIATE_TEST_SUITE_P(Languages, DiagramsInEveryLanguage,
                         ::testing::Combine(::testing::Range(1, kLanguageCount + 1), ::testing::Bool()));

INSTANTIATE_TEST_SUITE_P(Beams, TightDiagrams, ::testing::ValuesIn(diagram_test::TightBeams()),
                         [](const ::testing::TestParamInfo<diagram_test::TightBeam>& info) { return info.param.name; });

}  // namespace
