#include "platform/page_ink.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing_session.h"

namespace platform {
namespace {

constexpr int kBandHeight = 128;

// A reader rasterises the page; a pixel there holds the ink of everything
// within it, and a box reaching into it would lighten that ink. A box kept
// this far from all ink shares no pixel with it at 72 pixels per inch or
// finer, whatever hinting did to the letters measured here.
int Margin(const QPaintDevice& device) { return device.logicalDpiY() / 72 + 2; }

QRect Outer(const QRectF& box) {
  return QRect(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
               QPoint(int(std::ceil(box.right())), int(std::ceil(box.bottom()))));
}

int BandOf(int y) { return std::max(0, y) / kBandHeight; }

}  // namespace

void PageInk::Clear() {
  for (std::vector<QRect>& band : bands_) band.clear();
}

bool PageInk::AnySet(const QRect& box) const {
  const int last = std::min(BandOf(box.bottom()), int(bands_.size()) - 1);
  for (int band = BandOf(box.top()); band <= last; ++band)
    for (const QRect& ink : bands_[size_t(band)])
      if (ink.intersects(box)) return true;
  return false;
}

// Ink beyond the page's foot (a reach may be unbounded) goes into its last
// band.
void PageInk::Set(const QRect& ink, const QPaintDevice& device) {
  if (ink.isEmpty()) return;
  const int last = BandOf(std::min(ink.bottom(), device.height()));
  if (bands_.size() <= size_t(last)) bands_.resize(size_t(last) + 1);
  for (int band = BandOf(ink.top()); band <= last; ++band) bands_[size_t(band)].push_back(ink);
}

PageInk::Letters& PageInk::LettersOf(const QFont& font, const QPaintDevice& device) {
  const auto same = [&](const Letters& letters) { return letters.device == &device && letters.font == font; };
  if (lastFont_ < fonts_.size() && same(fonts_[lastFont_])) return fonts_[lastFont_];
  const auto known = std::find_if(fonts_.begin(), fonts_.end(), same);
  lastFont_ = size_t(known - fonts_.begin());
  if (known == fonts_.end())
    fonts_.push_back(Letters{font, &device, QFontMetricsF(font, &device), {}});
  return fonts_[lastFont_];
}

// As Paint draws the text: its baseline an ascent below the top, and under
// an opaque one Qt's fill the advance wide and ascent plus descent high.
// Fonts are set without kerning and shaping, so a text is its letters side
// by side; a letter the font lacks comes from another font, and the text is
// then laid out whole.
PageInk::TextBoxes PageInk::BoxesOf(const TextStep& text, const QPaintDevice& device) {
  Letters& letters = LettersOf(text.font, device);
  const QFontMetricsF& metrics = letters.metrics;
  const QString shown = ShownText(text.text, text.symbolFont);
  qreal advance = 0;
  QRectF ink;
  bool byLetters = true;
  for (const QChar c : shown) {
    auto [at, added] = letters.known.try_emplace(c.unicode());
    if (added && !c.isSurrogate() && metrics.inFont(c))
      at->second = Letter{metrics.horizontalAdvance(c), metrics.boundingRect(c)};
    if (!at->second) {
      byLetters = false;
      break;
    }
    ink = ink.united(at->second->ink.translated(advance, 0));
    advance += at->second->advance;
  }
  if (!byLetters) {
    advance = metrics.horizontalAdvance(shown);
    ink = metrics.boundingRect(shown);
  }
  const QPointF origin(text.topLeft.x(), text.topLeft.y() + metrics.ascent());
  ink.translate(origin);
  if (text.font.underline())
    ink = ink.united(QRectF(origin.x(), origin.y(), advance, metrics.underlinePos() + metrics.lineWidth()));
  TextBoxes boxes;
  boxes.background = Outer(QRectF(QPointF(text.topLeft), QSizeF(advance, metrics.ascent() + metrics.descent())));
  if (!ink.isEmpty()) boxes.ink = Outer(ink);
  return boxes;
}

bool PageInk::NearInk(const QRect& background, const QPaintDevice& device) const {
  const int margin = Margin(device);
  return AnySet(background.adjusted(-margin, -margin, margin, margin));
}

bool PageInk::BoxMayHideInk(const TextStep& text, const QPaintDevice& device) {
  return NearInk(BoxesOf(text, device).background, device);
}

void PageInk::Paint(QPainter& painter, const DrawingStep& step) {
  QPaintDevice& device = *painter.device();
  const auto* text = std::get_if<TextStep>(&step);
  if (!text) {
    PaintStep(painter, step);
    Set(StepReach(step, device), device);
    return;
  }
  const TextBoxes boxes = BoxesOf(*text, device);
  if (text->opaque && !NearInk(boxes.background, device)) {
    TextStep bare = *text;
    bare.opaque = false;
    PaintStep(painter, bare);
  } else {
    PaintStep(painter, step);
  }
  Set(boxes.ink, device);
}

}  // namespace platform
