// Shrinking a picture for an image target without losing its thin lines.
#pragma once

#include <QImage>
#include <QSize>

namespace platform {

// The picture at `size`: each target pixel takes the darkest of the source
// pixels that fall on it (as seen over white), so a 1-px dark line on a
// light ground survives any shrink. Where `size` is larger, source pixels
// repeat.
QImage ShrinkKeepingDark(const QImage& picture, QSize size);

}  // namespace platform
