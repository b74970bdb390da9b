#include "results/diagram_fixture.h"

#include <gtest/gtest.h>

#include "analysis/design_combinations.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/picture_numbers.h"
#include "input/design_input.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "results/diagram_state.h"
#include "serviceability/serviceability_results.h"

namespace diagram_test {

void DiagramTest::SetUp() {
  MainWindowTest::SetUp();
  ASSERT_TRUE(platform::OpenWindow(kAnalysisWindow, 0, 0, 990, 500, "", platform::WindowStyle::Secondary));
  for (int option = kFirstDeflectionVariantOption; option <= kLastDeflectionVariantOption; ++option)
    platform::CreateOption(kAnalysisWindow, option, 0, 0, 10, 10, "");
  for (int option = kFirstCombinationOption; option <= kLastCombinationOption; ++option)
    platform::CreateOption(kAnalysisWindow, option, 0, 0, 10, 10, "");
  platform::CreateImageControl(kAnalysisWindow, kDiagramImage, 5, 90, 980, 400,
                               platform::GetImageHandle(kDiagramCanvas), platform::kSunken);
  DesignFactors.GammaM = 1.3f;
  DesignFactors.KmodOfCombination = {0, 0.6f, 0.9f, 0.8f, 0.9f, 0.9f};
  DesignEnvelope.StepCount = 6000;
  DesignEnvelope.ShearStepCount = 6000;
  ServiceabilityResults.StepCount = 2000;
}

void DiagramTest::TearDown() {
  platform::CloseWindow(kAnalysisWindow);
  MainWindowTest::TearDown();
}

void DiagramTest::UseBeam(int spanCount, std::initializer_list<float> lengths) {
  int e = 0;
  float total = 0;
  for (float length : lengths) {
    StaticSystem.Length[size_t(e++)] = length;
    total += length;
  }
  StaticSystem.TotalLength = total;
  StaticSystem.SpanCount = float(spanCount);
  StaticSystem.LeftCantileverOn = StaticSystem.Length[0] > 0 ? 1 : 0;
  StaticSystem.RightCantileverOn = StaticSystem.Length[6] > 0 ? 1 : 0;
  SystemDrawing.OriginX = 40;
  SystemDrawing.Scale = 900.0f / total;
}

void DiagramTest::SelectOption(int option) { platform::SetState(kAnalysisWindow, option, 1); }

EnvelopeList DiagramTest::List(int count, float value, std::initializer_list<std::pair<int, float>> entries) {
  EnvelopeList list(size_t(count), value);
  for (const auto& [index, entry] : entries) list[size_t(index)] = entry;
  return list;
}

int DiagramTest::Pixel(int x, int y) { return platform::ImagePixel(kDiagramCanvas, x, y); }

bool DiagramTest::ShowsTexts(std::initializer_list<TextPiece> pieces, int skipColumn) {
  return test_support::ImageShowsTexts(kDiagramCanvas, pieces, skipColumn);
}

bool DiagramTest::ShowsText(int x, int y, const std::string& text, platform::FontHandle font, int skipColumn) {
  return ShowsTexts({{x, y, text, font}}, skipColumn);
}

int DiagramTest::FactorLineY() {
  const int titleBottom = 5 + platform::TextHeightIn(UiFonts.Arial8, "Grenzmomentenlinie");
  EXPECT_GT(titleBottom, 15);
  return titleBottom;
}

bool DiagramTest::NoBlackIn(int x, int y, int width, int height) {
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      if (Pixel(column, row) == kBlack) return false;
    }
  }
  return true;
}

}  // namespace diagram_test
