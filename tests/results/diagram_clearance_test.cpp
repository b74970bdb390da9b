// Every text of every analysis-window diagram stands clear: of the other
// texts, of every line and curve point, and of the canvas's edge, for the
// design cases and for tight beams (one to five spans, cantilevers of 300 to
// 1500 mm, point loads at the tips and at supports), in every combination
// and deflection variant. The blocks are drawn on a recording target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/design_results.h"
#include "analysis/moment_envelope.h"
#include "analysis/reaction_envelope.h"
#include "analysis/shear_envelope.h"
#include "app/language_switch.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/element_tab_fixture.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "results/diagram_blocks.h"
#include "serviceability/deflection_envelope.h"
#include "support/design_case.h"
#include "support/drawing_clearance.h"

namespace {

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

// A text whose cell starts lower within an extremes line's ("min M   =
// ..."): one of its subscripts, drawn into its blanks.
bool IsSubscriptOf(const RecordedText& sub, const RecordedText& line) {
  return line.text.find(" = ") != std::string::npos && sub.y > line.y && BoxesMeet(BoxOf(sub), BoxOf(line));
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

// After a calculation: its envelopes are computed again for each quantity.
void ExpectEveryDiagramClear() {
  const struct {
    const char* name;
    void (*compute)();
    void (*draw)(int);
    void (*clear)();
  } quantities[] = {
      {"moment", [] { ComputeMomentEnvelope(); }, DrawMomentBlock, ClearMomentEnvelope},
      {"shear", [] { ComputeShearEnvelope(); }, DrawShearBlock, ClearShearEnvelope},
      {"reactions", ComputeReactionEnvelope, DrawReactionBlock, ClearReactionEnvelope},
      {"deflection variant", [] { ComputeDeflectionEnvelope(); }, DrawDeflectionBlock, ClearDeflectionEnvelope},
  };
  for (const auto& quantity : quantities) {
    quantity.compute();
    for (int n = 1; n <= 5; ++n) {
      ExpectClear(std::string(quantity.name) + " " + std::to_string(n), Recorded([&] { quantity.draw(n); }));
    }
    quantity.clear();
  }
}

class DiagramClearance : public element_test::ElementTabFixture {};

class DesignCaseDiagrams : public DiagramClearance, public ::testing::WithParamInterface<std::string> {};

TEST_P(DesignCaseDiagrams, EveryTextStandsClear) {
  ASSERT_NO_FATAL_FAILURE(test_support::CalculateDesignCaseFile(GetParam()));
  ExpectEveryDiagramClear();
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignCaseDiagrams, ::testing::ValuesIn(test_support::DesignCaseFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

// Tight beams: lengths of the columns 0 (left cantilever) to 6 (right
// cantilever), "" where there is none; point loads in kN at mm from the
// column's left end (the left cantilever's from its free end).
struct TightBeam {
  const char* name;
  const char* spans;
  const char* lengths[7];
  std::vector<test_support::PointLoadEntry> dead, imposed;
  const char* norm;
};

test_support::DesignCase CaseOf(const TightBeam& beam) {
  test_support::DesignCase c = test_support::RippeK5NsiCase("230");
  c.serviceClass = "1";
  c.vibration = "nein";
  c.spanCount = beam.spans;
  c.snow = "1.0";
  for (int column = 0; column < 7; ++column) c.lengths[column] = beam.lengths[column];
  test_support::TypeDeadLoadInEveryColumn(c, "1.5");
  c.useCategory = "A   - Wohnflächen (Decken)                 (2,0 kN/m²)";
  c.pointDead = beam.dead;
  c.pointImposed = beam.imposed;
  c.norm = beam.norm;
  return c;
}

const TightBeam kTightBeams[] = {
    {"OneSpanShortCantileversLoadedAtTheTips", "1", {"300", "5000", "", "", "", "", "300"},
     {{0, "3.0", "0"}, {6, "3.0", "300"}}, {{6, "2.0", "300"}}, ""},
    {"TwoSpansLongCantileversLoadedAtTheTips", "2", {"1500", "3000", "3000", "", "", "", "1500"},
     {{0, "2.0", "0"}, {6, "2.0", "1500"}}, {{0, "3.0", "0"}, {6, "3.0", "1500"}}, ""},
    {"ThreeUnequalSpansUnderDin", "3", {"800", "1500", "6000", "1500", "", "", "1200"},
     {{2, "2.0", "3000"}}, {{6, "1.5", "1200"}}, "DIN"},
    {"FourSpansLoadedAtTheSupports", "4", {"600", "4000", "4000", "4000", "4000", "", "1000"},
     {{1, "4.0", "3999"}, {3, "4.0", "1"}}, {{2, "3.0", "3999"}, {4, "3.0", "1"}}, ""},
    {"FiveSpansCantileversOf300And1500", "5", {"1500", "2500", "2500", "2500", "2500", "2500", "300"},
     {{0, "2.0", "0"}, {3, "2.0", "2500"}}, {{6, "2.0", "300"}}, ""},
    {"FiveSpansShortSpansBetweenLongOnes", "5", {"", "5000", "1000", "5000", "1000", "5000", ""},
     {}, {{2, "2.0", "500"}}, "DIN"},
};

void PrintTo(const TightBeam& beam, std::ostream* out) { *out << beam.name; }

class TightDiagrams : public DiagramClearance, public ::testing::WithParamInterface<TightBeam> {};

TEST_P(TightDiagrams, EveryTextStandsClear) {
  test_support::EnterAndCalculate(CaseOf(GetParam()));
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
  test_support::EnterAndCalculate(CaseOf(kTightBeams[din ? 2 : 1]));
  ASSERT_EQ(CalculationState.AnalysisDone, 1) << "the calculation did not run";
  UseLanguage(language);
  ApplyLanguage();
  ExpectEveryDiagramClear();
}

INSTANTIATE_TEST_SUITE_P(Languages, DiagramsInEveryLanguage,
                         ::testing::Combine(::testing::Range(1, kLanguageCount + 1), ::testing::Bool()));

INSTANTIATE_TEST_SUITE_P(Beams, TightDiagrams, ::testing::ValuesIn(kTightBeams),
                         [](const ::testing::TestParamInfo<TightBeam>& info) { return info.param.name; });

}  // namespace
