// Fixture for tests of the analysis-window diagrams: the main window as
// start-up leaves it, an analysis window holding the ten options
// and the image control, and records filled by hand. The beam is 6000 mm
// long and spans 900 px from x 40, so a position p mm lies at x 40 + 0.15 p.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "analysis/design_envelope.h"
#include "platform/fonts.h"
#include "support/drawn_text.h"
#include "support/main_window_test.h"

namespace diagram_test {

constexpr int kGrey = 0xE6E6E6;
constexpr int kBlack = 0x000000;
constexpr int kBlue = 0x0000FF;
constexpr int kRed = 0xFF0000;
constexpr int kAxisY = 200;

class DiagramTest : public test_support::MainWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The lengths of elements 0..6 (left cantilever, spans, right
  // cantilever); they must add up to 6000 mm. A cantilever of length 0 is
  // off; spans 1 to spanCount exist.
  static void UseBeam(int spanCount, std::initializer_list<float> lengths);
  // Selects option 400 + v or 500 + k.
  static void SelectOption(int option);
  // A list of `count` entries of `value` with the given entries changed.
  static EnvelopeList List(int count, float value, std::initializer_list<std::pair<int, float>> entries = {});
  // The canvas pixel as 0xRRGGBB.
  static int Pixel(int x, int y);
  using TextPiece = test_support::TextPiece;
  // The texts on the canvas (see ImageShowsTexts).
  static bool ShowsTexts(std::initializer_list<TextPiece> pieces, int skipColumn = -1);
  static bool ShowsText(int x, int y, const std::string& text, platform::FontHandle font, int skipColumn = -1);
  // Top of the modification-factor line: right under the title's cell,
  // which reaches past the line's own row at y 15.
  static int FactorLineY();
  // True when no pixel of the rectangle is black.
  static bool NoBlackIn(int x, int y, int width, int height);
};

}  // namespace diagram_test
