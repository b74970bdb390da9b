#include "input/element_banner.h"

#include <gtest/gtest.h>

#include <string>

#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "platform/images.h"
#include "section/picture/cross_section_drawing.h"
#include "support/shown_pictures.h"
#include "support/user_actions.h"

namespace element_test {
namespace {

constexpr int W = kMainWindow;

// Columns of the black pixels in rows y0..y1-1 of the banner image; first is
// -1 when there are none.
struct InkSpan {
  int first = -1;
  int last = -1;
};

InkSpan InkInRows(int y0, int y1) {
  InkSpan span;
  for (int x = 0; x < 976; ++x) {
    for (int y = y0; y < y1; ++y) {
      if (platform::ImagePixel(kElementBannerImage, x, y) != 0) continue;
      if (span.first < 0) span.first = x;
      span.last = x;
      break;
    }
  }
  return span;
}

int InkCount(int image, int y0, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < platform::ImageWidth(image); ++x) count += platform::ImagePixel(image, x, y) == 0;
  return count;
}

// Black pixels of the text in a plain font, drawn on white.
int PlainInk(platform::FontHandle font, const std::string& text) {
  constexpr int kScratch = 92;
  platform::CreateImage(kScratch, 976, 20);
  platform::StartDrawingImage(kScratch);
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, 976, 20);
  platform::SetDrawColor(0, 0, 0);
  platform::SetDrawFont(font);
  platform::DrawText(0, 0, text);
  platform::StopDrawing();
  const int ink = InkCount(kScratch, 0, 20);
  platform::FreeImage(kScratch);
  return ink;
}

bool AllWhiteInRows(int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < 976; ++x)
      if (platform::ImagePixel(kElementBannerImage, x, y) != 0xFFFFFF) return false;
  return true;
}

// A line of text drawn from x = 20 covers about its measured width.
void ExpectLineOfWidth(int y0, int y1, int width) {
  const InkSpan ink = InkInRows(y0, y1);
  EXPECT_GE(ink.first, 20);
  EXPECT_LE(ink.first, 23);
  EXPECT_NEAR(ink.last + 1 - 20, width, 3);
}

class ElementBannerTest : public ElementTabFixture {
 protected:
  static void SelectElement(const ElementChoice& choice) {
    Select(kElementModelCombo, choice.model);
    Select(kSurfaceCombo, choice.surface);
    Select(kLayerVariantCombo, choice.variant);
    Select(kProfileCombo, choice.profile);
    Select(kElementHeightCombo, choice.height);
  }
};

TEST_F(ElementBannerTest, CompleteElementShowsItsBanner) {
  struct Case {
    ElementChoice element;
    int useRow;
    bool fireStatement;
  };
  const Case cases[] = {
      {{"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "geschlossen", "150", "R-0"}, 977, false},
      {{"SARVO Block K5", "Sichtbar (12mm)", "_z26_p0", "geschlossen", "150", "R-0"}, 974, true},
      {{"SARVO Rippe K5-r25", "NSI (38,5mm)", "_z0_p0", "geschlossen", "150", "R-0"}, 978, false},
  };
  const platform::FontHandle bold = platform::LoadFont(90, "Tahoma", 9, platform::kBold);
  const platform::FontHandle plain = platform::LoadFont(91, "Tahoma", 9);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element.model + c.element.variant);
    SelectElement(c.element);
    const std::string title = c.element.model + ":";
    // Bold: clearly more ink than the same text in the plain face.
    EXPECT_GT(InkCount(kElementBannerImage, 7, 25), PlainInk(plain, title) * 6 / 5);
    ExpectLineOfWidth(7, 25, platform::TextWidthIn(bold, title));
    ExpectLineOfWidth(25, 40, platform::TextWidthIn(plain, TextTables.Message[c.useRow]));
    if (c.fireStatement) {
      ExpectLineOfWidth(40, 55, platform::TextWidthIn(plain, TextTables.Message[980]));
    } else {
      EXPECT_TRUE(AllWhiteInRows(40, 76));
    }
    EXPECT_TRUE(AllWhiteInRows(0, 7));
    EXPECT_TRUE(AllWhiteInRows(58, 76));
    EXPECT_TRUE(test_support::ShowsPicture(W, kElementPictureImage, platform::GetImageHandle(kElementBannerImage)));
    EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, CrossSectionDrawing.SectionImageHandle));
  }
  platform::FreeFont(90);
  platform::FreeFont(91);
}

// Without a height the strip shows the language's logo (English the
// language-neutral one) and the element picture is blank.
TEST_F(ElementBannerTest, IncompleteElementShowsTheLogoOfTheLanguage) {
  for (int language = 1; language <= 4; ++language) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    Select(kElementModelCombo, TextTables.Label[174]);
    Select(kSurfaceCombo, TextTables.Label[12]);
    Select(kLayerVariantCombo, "_z0_p0");
    Select(kProfileCombo, TextTables.Message[482]);
    Select(kElementHeightCombo, "150");
    ASSERT_EQ(CurrentElement.SectionLoaded, 1);
    Select(kElementHeightCombo, TextTables.Label[15]);
    EXPECT_TRUE(
        test_support::ShowsPicture(W, kElementPictureImage, platform::GetImageHandle(kLogoBanner[language - 1])));
    EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kBlankPicture)));
  }
}

// Another tab keeps its own picture; the element picture returns with the
// element tab.
TEST_F(ElementBannerTest, ElementPictureFollowsTheElementTab) {
  SelectElement({"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "geschlossen", "150", "R-0"});
  const platform::ImageHandle section = CrossSectionDrawing.SectionImageHandle;
  test_support::ChangeTab(W, kInputTabPanel, 1);
  Pump();
  // What the geometry tab draws.
  const platform::ImageHandle sketch = platform::GetImageHandle(kSystemSketchImage);
  platform::SetControlImage(W, kSystemImage, sketch);
  DrawElementBanner();
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, sketch));
  test_support::ChangeTab(W, kInputTabPanel, 0);
  Pump();
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, section));
}

}  // namespace
}  // namespace element_test
