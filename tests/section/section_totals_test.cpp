// The section picture's totals, "h = ... mm" and "b = ... mm", stand whole
// inside the picture and clear of its ink, for catalogue elements from the
// lowest to the tallest, at the size the report and the element tab draw the
// picture and at the editor's size on a 1024 x 768 screen. The height sets
// the scale of a tall section: its lowest edge lies 30 px above the
// picture's bottom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/element_tab_fixture.h"
#include "platform/drawing.h"
#include "platform/recording.h"
#include "section/picture/cross_section_drawing.h"
#include "section/picture/cross_section_picture.h"
#include "support/drawing_clearance.h"

namespace {

// The picture's size, 976 x 336 px, and the editor's at the scale of a
// 1024 x 768 screen.
struct PictureSize {
  int width;
  int height;
};
constexpr PictureSize kPictureSizes[] = {{976, 336}, {781, 269}};

// Rows the totals' letters keep from the picture's bottom. In print the
// line after the picture begins 0.05 cm (3 px) below it: 10 px more (0.17
// cm) keep them apart from its capitals.
constexpr int kBottomMargin = 10;

class SectionTotals : public element_test::ElementTabFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SectionTotals, StandWholeInsideThePicture) {
  UserChooseElement({"SARVO Rippe K5", "NSI (38,5mm)", "_z0_p0", "geschlossen", GetParam(), "R-0"});
  WithLoadedSectionRemade([](const SectionPictureInput& picture) {
    const float width = CrossSectionDrawing.Width;
    const float height = CrossSectionDrawing.Height;
    for (const PictureSize& size : kPictureSizes) {
      SCOPED_TRACE(testing::Message() << size.width << " x " << size.height);
      CrossSectionDrawing.Width = float(size.width);
      CrossSectionDrawing.Height = float(size.height);
      ASSERT_TRUE(platform::StartDrawingRecording(size.width, size.height));
      DrawCrossSectionInSession(picture);
      platform::StopDrawing();
      const platform::RecordedPage& page = platform::LastRecording().pages.at(0);
      int totals = 0;
      for (const platform::RecordedText& text : page.texts) {
        if (text.text.rfind("h = ", 0) != 0 && text.text.rfind("b = ", 0) != 0) continue;
        ++totals;
        const test_support::PixelBox ink = test_support::BoxOf(text);
        EXPECT_GE(ink.left, 0) << text.text;
        EXPECT_GE(ink.top, 0) << text.text;
        EXPECT_LE(ink.right, size.width) << text.text;
        EXPECT_LE(ink.bottom, size.height - kBottomMargin) << text.text;
      }
      EXPECT_EQ(totals, 2);
      EXPECT_EQ(test_support::Lines(test_support::TextClashes(page, size.width, size.height)), "");
    }
    CrossSectionDrawing.Width = width;
    CrossSectionDrawing.Height = height;
  });
}

// The lowest height, one between, and the two tallest, whose height sets
// the scale.
INSTANTIATE_TEST_SUITE_P(Heights, SectionTotals, ::testing::Values("150", "250", "310bv", "450bv"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
