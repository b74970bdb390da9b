// Picture-showing controls. Included only inside src/platform/.
#pragma once

#include <QPixmap>

#include "platform/images.h"

class QLabel;
class QWidget;

namespace platform {

// A copy of the picture as it is now; a null pixmap for a stale handle.
QPixmap PixmapOf(ImageHandle image);
// An image control: a left click queues a click event of (window, control);
// right and double clicks raise nothing.
QLabel* MakeImageLabel(QWidget* parent, int window, int control);

}  // namespace platform
