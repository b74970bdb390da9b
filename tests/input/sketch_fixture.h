// Fixture for tests of the system sketch under the input tabs: the main
// window as start-up leaves it with a chosen tab in front, ways to type a
// static system into the geometry tab, and checks of the sketch's pixels.
#pragma once

#include <array>
#include <string>

#include "support/main_window_test.h"

namespace sketch_test {

constexpr int kWhite = 0xFFFFFF;
constexpr int kBlack = 0x000000;
constexpr int kSystemColour = 0x821E1E;  // RGB(130, 30, 30)
constexpr int kPermanentColour = 0x5AB45A;  // RGB(90, 180, 90)
constexpr int kSnowColour = 0xFF0000;
constexpr int kImposedColour = 0x0000FF;

class SketchTest : public test_support::MainWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void ShowTab(int tab);
  // Span count text ("1".."5"), the seven length texts (empty for none) and
  // the two cantilever checks, as the geometry tab holds them.
  static void TypeSystem(const std::string& spanCount, const std::array<std::string, 7>& lengths,
                         bool leftOn = false, bool rightOn = false);
  static int Pixel(int x, int y);
  // Paints the whole sketch in one colour, to see what a step repaints.
  static void PaintSketch(int red, int green, int blue);
  // Columns x0..x1 of row y all have the colour.
  static bool RowHas(int y, int x0, int x1, int colour);
  // Rows y0..y1 of column x all have the colour.
  static bool ColumnHas(int x, int y0, int y1, int colour);
  // The text in "Arial" 8 stands with its top-left corner at (x, y): over the
  // text's cell its black pixels are exactly those of the same text drawn
  // alone on white. A column that other black drawing crosses (a tick) can be
  // left out of the comparison.
  static bool TextAt(const std::string& text, int x, int y, int skippedColumn = -1);
  // No black pixel right of the text's cell in the rows of its line: the
  // text drawn at (x, y) ends there.
  static bool NothingRightOf(const std::string& text, int x, int y);
  // Number of pixels of the colour in row y.
  static int CountInRow(int y, int colour);
};

}  // namespace sketch_test
