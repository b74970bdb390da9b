// What an image control shows, for tests that follow a picture from where
// it is drawn to where the user sees it.
#pragma once

#include "platform/images.h"

namespace test_support {

// True when the image control (or the image button's face) shows exactly the picture behind `handle`
// (same size and pixels); false for an empty control or a stale handle.
bool ShowsPicture(int window, int control, platform::ImageHandle handle);
// True when the image control shows no picture.
bool ShowsNoPicture(int window, int control);

}  // namespace test_support
