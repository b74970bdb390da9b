// Where the texts of a picture go when it is painted scaled (drawing_replay.h).
// Each text is set at its picture size times sx and shrinks in steps of 2 %
// until its ink fits the scaled box of its ink in the picture. Texts that
// share a font on the screen shrink alike, by the most any of them needs, so
// that labels of one kind keep one size on paper.
//
// A text drawn into the blanks of another (an index into the run of blanks
// its line leaves for it, "min M   = ..." and "d") is a piece of that host:
// its font shrinks with the host's, and its ink keeps its place within the
// host's run of blanks as the picture's pixels show it, so that its gaps to
// the letters before and after it scale with the host's letters. It stays within the host's letters across
// and within its own box down.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <memory>
#include <vector>

#include "platform/picture_drawing.h"

class QPaintDevice;

namespace platform {

// A text as placed on the device: its font at the device's size, the start
// of its baseline, and the box its letters (or, on a white background or
// underlined, its whole cell) cover, relative to that start.
struct PlacedText {
  QFont font;
  QPointF origin;
  QRectF ink;
  QRectF room;  // the scaled box of its ink (or cell) in the picture
  double shrink = 1;  // its device size against its picture size times sx
};

// Places the text at its picture size times sx times `shrink`, smaller when
// its ink still does not fit its room. False for a text that sets no pixel.
bool PlaceText(const TextStep& step, const ReplayScale& scale, const QPaintDevice& device, double shrink,
               PlacedText& placed);

struct TextPlacements {
  ReplayScale scale;
  int deviceType = 0;
  int dotsPerInch = 0;
  std::vector<PlacedText> texts;  // an empty font family: the text sets no pixel
};

// The texts placed for this scale and device, one for each text step in
// order; placed anew when the drawing's last painting was another.
const TextPlacements& PlacementsFor(const PictureDrawing& drawing, const ReplayScale& scale,
                                    const QPaintDevice& device);

}  // namespace platform
