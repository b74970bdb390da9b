// Where a printer page has ink so far. An opaque text's white box hides what
// lies under it; on bare paper it changes nothing, yet a PDF carries the box
// and the state changes around it for each of a report's hundreds of texts.
// The page remembers where its steps may have set ink, so that a text whose
// box would cover only paper is drawn without one: the page looks the same.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/drawing_steps.h"

namespace platform {

class PageInk {
 public:
  // A blank page.
  void Clear();
  // Paints the step as PaintStep does, without an opaque text's box where
  // that would cover no ink, and remembers where the step may set ink.
  void Paint(QPainter& painter, const DrawingStep& step);
  // Whether the text's box, or a margin about it, reaches ink painted so far.
  bool BoxMayHideInk(const TextStep& text, const QPaintDevice& device);

 private:
  struct TextBoxes {
    QRect background;  // the opaque text's fill, white: no ink
    QRect ink;         // every pixel its letters and underline can set
  };
  TextBoxes BoxesOf(const TextStep& text, const QPaintDevice& device);
  bool NearInk(const QRect& background, const QPaintDevice& device) const;

  bool AnySet(const QRect& box) const;
  void Set(const QRect& ink, const QPaintDevice& device);
  // Rectangles that may hold ink, by horizontal bands of the page: a text is
  // checked against those about its own line only.
  std::vector<std::vector<QRect>> bands_;

  // The letters of each font measured: a report draws with a few fonts,
  // and laying out each text again to measure it would cost more than the
  // boxes it saves.
  struct Letter {
    qreal advance = 0;
    QRectF ink;  // from the letter's origin on the baseline
  };
  struct Letters {
    QFont font;
    const QPaintDevice* device;
    QFontMetricsF metrics;
    std::unordered_map<char16_t, std::optional<Letter>> known;  // none: not in the font
  };
  Letters& LettersOf(const QFont& font, const QPaintDevice& device);
  std::vector<Letters> fonts_;
  size_t lastFont_ = 0;
};

}  // namespace platform
