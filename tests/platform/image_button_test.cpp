// An image button shows its whole face: a picture higher than the button's
// inside is shown smaller, undistorted, instead of cut at top and bottom.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>

#include "platform/controls.h"
#include "platform/images.h"
#include "platform/qt_bridge.h"
#include "platform/window_fixture.h"

namespace {

using namespace platform;

class ImageButton : public test_support::WindowFixture {
 protected:
  void TearDown() override {
    FreeImage(kPicture);
    WindowFixture::TearDown();
  }
  static constexpr int kPicture = 91;
};

bool Shows(const QImage& shot, bool (*colour)(QRgb)) {
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (colour(shot.pixel(x, y))) return true;
  return false;
}
bool Reddish(QRgb p) { return qRed(p) > 128 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Bluish(QRgb p) { return qBlue(p) > 128 && qRed(p) < 100 && qGreen(p) < 100; }

// A 32 x 32 face with a red top and a blue bottom band of three rows on a
// 60 x 26 button, like the calculate button: cut to the button's inside, the
// face would lose both bands.
TEST_F(ImageButton, FaceHigherThanTheButtonIsShownWhole) {
  Open(0);
  ASSERT_TRUE(CreateImage(kPicture, 32, 32));
  QImage* face = QtImageByNumber(kPicture);
  face->fill(Qt::green);
  for (int x = 0; x < 32; ++x)
    for (int y = 0; y < 3; ++y) {
      face->setPixel(x, y, qRgb(255, 0, 0));
      face->setPixel(x, 31 - y, qRgb(0, 0, 255));
    }
  CreateImageButton(0, 500, 10, 10, 60, 26, GetImageHandle(kPicture));
  auto* button = qobject_cast<QAbstractButton*>(QtWidgetOf(0, 500));
  EXPECT_LT(button->iconSize().height(), 26);
  EXPECT_EQ(button->iconSize().width(), button->iconSize().height());
  const QImage shot = button->grab().toImage();
  EXPECT_TRUE(Shows(shot, Reddish));
  EXPECT_TRUE(Shows(shot, Bluish));
}

TEST_F(ImageButton, SmallerFaceKeepsItsSize) {
  Open(0);
  ASSERT_TRUE(CreateImage(kPicture, 16, 12));
  CreateImageButton(0, 500, 10, 10, 60, 26, GetImageHandle(kPicture));
  const QSize shown = qobject_cast<QAbstractButton*>(QtWidgetOf(0, 500))->iconSize();
  EXPECT_EQ(shown.width(), 16);
  EXPECT_EQ(shown.height(), 12);
}

}  // namespace
