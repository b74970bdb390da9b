// The strip above the input tabs and the element picture below them: the
// logo banner while the element is incomplete, else four text lines naming
// the model, its typical use and its fire-resistance statement, and the
// loaded section's drawing on the element tab.
#pragma once

#include <string>

#include "common/main_window_controls.h"
#include "platform/images.h"

struct ElementBannerRecord {
  // Kept between drawings: a choice still on please-choose leaves its line.
  std::string Line1;
  std::string Line2;
  std::string Line3;
  std::string Line4;
  platform::ImageHandle ImageHandle = platform::kNoImage;  // the banner last drawn
};
inline ElementBannerRecord ElementBanner;

// Takes the model and layer snapshots, draws the banner lines into the
// banner image, chooses what the strip and the element picture show, and
// shows the element picture while the element tab is in front.
void DrawElementBanner();
