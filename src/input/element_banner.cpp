#include "input/element_banner.h"

#include <algorithm>
#include <cstdint>

#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_choices.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/fonts.h"
#include "section/picture/cross_section_drawing.h"

namespace {

constexpr int W = kMainWindow;
constexpr int kBannerTitleFont = 55;
constexpr int kBannerTextFont = 56;
constexpr int kFireResistanceRow = 980;

// The message row describing the typical use of the model of label row
// 174..180; 0 for no model.
int UseRowOfModel(int model) {
  switch (model) {
    case 174: return 977;
    case 175:
    case 176: return 978;
    case 177:
    case 179: return 973;
    case 178:
    case 180: return 974;
    default: return 0;
  }
}

void SetBannerLines() {
  const int model = ShownModelRow();
  if (model != 0) {
    ElementBanner.Line1 = platform::GetText(W, kElementModelCombo) + ":";
    ElementBanner.Line2 = TextTables.Message[UseRowOfModel(model)];
  }
  // Any layer on top, or the insulated cross layer, gives the element at
  // least F30; the variants without one make no statement.
  const int variant = ShownLayerVariantRow();
  if (variant == 500 || variant == 511) {
    ElementBanner.Line3 = "";
  } else if (variant != 0) {
    ElementBanner.Line3 = TextTables.Message[kFireResistanceRow];
  }
  ElementBanner.Line4 = "";
}

void DrawBannerImage() {
  const platform::FontHandle title = platform::LoadFont(kBannerTitleFont, "Tahoma", 9, platform::kBold);
  const platform::FontHandle text = platform::LoadFont(kBannerTextFont, "Tahoma", 9);
  if (!platform::StartDrawingImage(kElementBannerImage)) return;
  platform::SetDrawColor(255, 255, 255);
  platform::FillBox(0, 0, 976, 76);
  platform::SetDrawColor(0, 0, 0);
  platform::SetTextBackground(false);
  platform::SetDrawFont(title);
  platform::DrawText(20, 7, ElementBanner.Line1);
  platform::SetDrawFont(text);
  platform::DrawText(20, 25, ElementBanner.Line2);
  platform::DrawText(20, 40, ElementBanner.Line3);
  platform::DrawText(20, 55, ElementBanner.Line4);
  platform::StopDrawing();
  ElementBanner.ImageHandle = platform::GetImageHandle(kElementBannerImage);
}

// English has no logo banner of its own: it shows the language-neutral one.
int LogoBannerOfLanguage() { return kLogoBanner[std::clamp(int(TextTables.Language), 1, 4) - 1]; }

// The section drawing only while it belongs to the chosen element: after a
// failed load the element picture stays blank.
platform::ImageHandle ElementPicture() {
  if (CurrentElement.SectionLoaded == 1) return CrossSectionDrawing.SectionImageHandle;
  return platform::GetImageHandle(kBlankPicture);
}

}  // namespace

void DrawElementBanner() {
  ElementSelection.ModelText = platform::GetText(W, kElementModelCombo);
  ElementSelection.LayerItem = static_cast<std::uint8_t>(platform::GetState(W, kLayerVariantCombo));
  ElementSelection.LayerText = platform::GetText(W, kLayerVariantCombo);
  const bool modelChosen = platform::GetState(W, kElementModelCombo) > 0;
  if (!modelChosen) ElementSelection.PictureHandle = platform::GetImageHandle(kBlankPicture);

  SetBannerLines();
  DrawBannerImage();

  if (modelChosen && !ShowsPleaseChoose(kElementHeightCombo)) {
    platform::SetControlImage(W, kElementPictureImage, ElementBanner.ImageHandle);
    ElementSelection.PictureHandle = ElementPicture();
  } else {
    platform::SetControlImage(W, kElementPictureImage, platform::GetImageHandle(LogoBannerOfLanguage()));
    ElementSelection.PictureHandle = platform::GetImageHandle(kBlankPicture);
  }
  if (platform::GetState(W, kInputTabPanel) == 0) {
    platform::SetControlImage(W, kSystemImage, ElementSelection.PictureHandle);
  }
}
