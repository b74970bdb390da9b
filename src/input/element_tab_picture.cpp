#include "input/element_tab_picture.h"

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "input/element_banner.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "section/picture/cross_section_drawing.h"

void ShowElementTabPicture() {
  switch (AppState.SectionMode) {
    case 0: DrawElementBanner(); break;
    case 1: platform::SetControlImage(kMainWindow, kSystemImage, platform::GetImageHandle(kBlankPicture)); break;
    case 2: platform::SetControlImage(kMainWindow, kSystemImage, CrossSectionDrawing.SectionImageHandle); break;
    default: break;
  }
}
