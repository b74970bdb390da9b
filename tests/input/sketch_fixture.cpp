#include "input/sketch_fixture.h"

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/images.h"

namespace sketch_test {
namespace {

constexpr int W = kMainWindow;
constexpr int kScratchImage = 93;
constexpr int kScratchFont = 93;

}  // namespace

void SketchTest::SetUp() {
  MainWindowTest::SetUp();
  ShowTab(1);
}

void SketchTest::TearDown() {
  MainWindowTest::TearDown();
  platform::FreeImage(kScratchImage);
  platform::FreeFont(kScratchFont);
}

void SketchTest::ShowTab(int tab) { platform::SetState(W, kInputTabPanel, tab); }

void SketchTest::TypeSystem(const std::string& spanCount, const std::array<std::string, 7>& lengths, bool leftOn,
                            bool rightOn) {
  platform::SetText(W, kSpanCountCombo, spanCount);
  for (int e = 0; e < 7; ++e) platform::SetText(W, kSpanLengthField + e, lengths[e]);
  platform::SetState(W, kLeftCantileverCheck, leftOn ? 1 : 0);
  platform::SetState(W, kRightCantileverCheck, rightOn ? 1 : 0);
}

int SketchTest::Pixel(int x, int y) { return platform::ImagePixel(kSystemSketchImage, x, y); }

void SketchTest::PaintSketch(int red, int green, int blue) {
  ASSERT_TRUE(platform::StartDrawingImage(kSystemSketchImage));
  platform::SetDrawColor(red, green, blue);
  platform::FillBox(0, 0, 976, 336);
  platform::StopDrawing();
}

bool SketchTest::RowHas(int y, int x0, int x1, int colour) {
  for (int x = x0; x <= x1; ++x)
    if (Pixel(x, y) != colour) return false;
  return true;
}

bool SketchTest::ColumnHas(int x, int y0, int y1, int colour) {
  for (int y = y0; y <= y1; ++y)
    if (Pixel(x, y) != colour) return false;
  return true;
}

bool SketchTest::TextAt(const std::string& text, int x, int y, int skippedColumn) {
  const platform::FontHandle font = platform::LoadFont(kScratchFont, "Arial", 8);
  const int width = platform::TextWidthIn(font, text);
  const int height = platform::TextHeightIn(font, text);
  platform::CreateImage(kScratchImage, 976, 336);
  if (!platform::StartDrawingImage(kScratchImage)) return false;
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, 976, 336);
  platform::SetDrawColor(0, 0, 0);
  platform::SetDrawFont(font);
  platform::DrawText(x, y, text);
  platform::StopDrawing();
  int ink = 0;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) {
      if (column == skippedColumn) continue;
      const bool expected = platform::ImagePixel(kScratchImage, column, row) == kBlack;
      ink += expected;
      if (expected != (Pixel(column, row) == kBlack)) return false;
    }
  }
  return ink > 0;
}

bool SketchTest::NothingRightOf(const std::string& text, int x, int y) {
  const platform::FontHandle font = platform::LoadFont(kScratchFont, "Arial", 8);
  const int height = platform::TextHeightIn(font, text);
  for (int row = y; row < y + height; ++row)
    for (int column = x + platform::TextWidthIn(font, text); column < 976; ++column)
      if (Pixel(column, row) == kBlack) return false;
  return true;
}

int SketchTest::CountInRow(int y, int colour) {
  int count = 0;
  for (int x = 0; x < 976; ++x) count += Pixel(x, y) == colour;
  return count;
}

}  // namespace sketch_test
