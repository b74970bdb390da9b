// Check boxes and options draw the indicator the program's layouts were made
// for: 13 px with 3 px before the caption, so a narrow control keeps the
// caption room its layout gives it.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "platform/controls.h"
#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using namespace platform;

class CheckIndicator : public test_support::WindowFixture {};

// Columns of the grabbed control, from the left, that hold any pixel other
// than the background of its top-left corner, up to the first blank column.
int IndicatorColumns(int window, int control) {
  const QImage shot = QtWidgetOf(window, control)->grab().toImage();
  const QRgb background = shot.pixel(shot.width() - 1, 0);
  int columns = 0;
  for (int x = 0; x < shot.width(); ++x) {
    bool marked = false;
    for (int y = 0; y < shot.height() && !marked; ++y) marked = shot.pixel(x, y) != background;
    if (!marked && columns > 0) break;
    if (marked) ++columns;
  }
  return columns;
}

TEST_F(CheckIndicator, CaptionRoomIsTheWidthLessIndicatorAndSpacing) {
  Open(0);
  CreateCheckBox(0, 300, 10, 10, 100, 20, "mit");
  CreateOption(0, 301, 10, 40, 60, 17, "EC");
  EXPECT_EQ(CaptionRoomOf(0, 300).width, 100 - 13 - 3);
  EXPECT_EQ(CaptionRoomOf(0, 301).width, 60 - 13 - 3);
}

// The toolkit's own style draws both 14 px wide. The round option mark
// leaves one of its 13 columns blank.
TEST_F(CheckIndicator, IndicatorIsDrawnWithinThirteenPixels) {
  Open(0);
  CreateCheckBox(0, 300, 10, 10, 100, 20, "");
  CreateOption(0, 301, 10, 40, 100, 20, "");
  EXPECT_EQ(IndicatorColumns(0, 300), 13);
  EXPECT_GE(IndicatorColumns(0, 301), 12);
  EXPECT_LE(IndicatorColumns(0, 301), 13);
}

}  // namespace
