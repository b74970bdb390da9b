#include "platform/text_placement.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/drawing_session.h"
#include "platform/drawing_text.h"

namespace platform {
namespace {

// Sizes a text shrinks to when its letters come out wider on the target:
// steps of 2 %, so that few sizes of a font are made.
constexpr double kShrinkStep = 0.98;

QRectF InkOnDevice(const QFont& font, const QPaintDevice& device, const QString& shown, bool cell) {
  const QFontMetricsF metrics(font, &device);
  if (cell) return {0, -metrics.ascent(), metrics.horizontalAdvance(shown), metrics.height()};
  return metrics.tightBoundingRect(shown);
}

// A run of blanks between two letters of a host text, its edges from the
// start of the host's line.
struct Blanks {
  int before = 0;  // characters up to the last letter before the blanks
  int after = 0;   // characters up to the first letter after them
  double start = 0, end = 0;  // the ink edges of those two letters
};

// The ink edges about the blanks as the metrics lay the text out.
template <typename Metrics>
void EdgesOf(const Metrics& metrics, const QString& shown, Blanks& blanks) {
  const auto letters = metrics.tightBoundingRect(shown.left(blanks.before));
  blanks.start = letters.left() + letters.width();
  blanks.end = metrics.horizontalAdvance(shown.left(blanks.after)) +
               metrics.tightBoundingRect(shown.mid(blanks.after)).left();
}

struct Piece {
  size_t host = 0;
  Blanks blanks;      // in picture pixels
  double inkLeft = 0;  // the piece's, from the host's start of line
};

// The columns a text inks as the picture paints it (Paint), from the left of
// its cell. At screen sizes a font's boxes are rounded out by a pixel or so
// on either side, as much as an index stands off its letter: the gaps a
// piece keeps are those the picture shows, so they are read off the pixels.
class PaintedColumns {
 public:
  PaintedColumns(const QFont& font, const QString& shown) {
    const QFontMetrics metrics(font);
    margin_ = metrics.height();  // letters reach past the cell by less
    QImage image(metrics.horizontalAdvance(shown) + 2 * margin_, metrics.height() + 2 * margin_,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      PreparePainter(painter);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(QPoint(margin_, margin_ + metrics.ascent()), shown);
    }
    inked_.assign(size_t(image.width()), false);
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x)
        if (qRed(row[x]) != 255) inked_[size_t(x)] = true;
    }
  }
  // The nearest inked column left of x, right of x; none within the
  // painting.
  std::optional<int> Before(int x) const {
    for (x = std::min(x, End()) - 1; x >= -margin_; --x)
      if (Inked(x)) return x;
    return std::nullopt;
  }
  std::optional<int> After(int x) const {
    for (x = std::max(x, -margin_ - 1) + 1; x < End(); ++x)
      if (Inked(x)) return x;
    return std::nullopt;
  }
  std::optional<int> First() const { return After(-margin_ - 1); }
  std::optional<int> Last() const { return Before(End()); }

 private:
  int End() const { return int(inked_.size()) - margin_; }  // the column past the painting
  bool Inked(int x) const { return inked_[size_t(x + margin_)]; }

  int margin_ = 0;
  std::vector<bool> inked_;
};

// The piece's place as the picture's pixels show it: its first inked column
// and the host's inked columns next to it on either side.
void SeenOnThePixels(const TextStep& text, const TextStep& host, Piece& piece) {
  const PaintedColumns own(text.font, ShownText(text.text, text.symbolFont));
  const std::optional<int> first = own.First(), last = own.Last();
  if (!first) return;
  const PaintedColumns letters(host.font, ShownText(host.text, host.symbolFont));
  const int offset = text.topLeft.x() - host.topLeft.x();
  const std::optional<int> before = letters.Before(offset + *first), after = letters.After(offset + *last);
  if (!before || !after) return;
  piece.inkLeft = offset + *first;
  piece.blanks.start = *before + 1;
  piece.blanks.end = *after;
}

bool IsCellText(const TextStep& step) { return step.opaque || step.font.underline(); }

// A text step and the rows of its cell in the picture.
struct PictureText {
  const TextStep* step = nullptr;
  int top = 0, bottom = 0;
};

// The host whose blanks between two of its letters hold all of the text's
// ink, across and within the host's line down; none for a text of its own.
std::optional<Piece> PieceOf(const std::vector<PictureText>& texts, size_t index) {
  const TextStep& text = *texts[index].step;
  if (IsCellText(text)) return std::nullopt;
  const QFontMetrics metrics(text.font);
  const QRect ink = metrics.tightBoundingRect(ShownText(text.text, text.symbolFont));
  if (ink.isEmpty()) return std::nullopt;
  const int left = text.topLeft.x() + ink.left(), right = text.topLeft.x() + ink.right() + 1;
  const int top = text.topLeft.y() + metrics.ascent() + ink.top();
  const int bottom = top + ink.height();
  for (size_t h = 0; h < texts.size(); ++h) {
    if (h == index || texts[h].top >= bottom || texts[h].bottom <= top) continue;
    const TextStep& host = *texts[h].step;
    const QFontMetrics hostMetrics(host.font);
    const QString shown = ShownText(host.text, host.symbolFont);
    for (int at = 1; at < shown.size(); ++at) {
      if (shown[at] != ' ' || shown[at - 1] == ' ') continue;
      Blanks blanks{at, at};
      while (blanks.after < shown.size() && shown[blanks.after] == ' ') ++blanks.after;
      if (blanks.after == shown.size()) break;
      EdgesOf(hostMetrics, shown, blanks);
      const int hostLeft = host.topLeft.x();
      if (left >= hostLeft + blanks.start && right <= hostLeft + blanks.end) {
        Piece piece{h, blanks, double(left - hostLeft)};
        SeenOnThePixels(text, host, piece);
        return piece;
      }
    }
  }
  return std::nullopt;
}

// Fonts shrink together when they are one font or one holds pieces of the
// other: the index of each font's group.
class FontGroups {
 public:
  size_t Of(const QFont& font) {
    const QString key = font.key();
    const auto known = index_.constFind(key);
    if (known != index_.constEnd()) return Root(*known);
    index_.insert(key, parent_.size());
    parent_.push_back(parent_.size());
    return parent_.size() - 1;
  }
  void Join(size_t a, size_t b) { parent_[Root(a)] = Root(b); }
  size_t Root(size_t group) {
    while (parent_[group] != group) group = parent_[group] = parent_[parent_[group]];
    return group;
  }
  size_t Count() const { return parent_.size(); }

 private:
  QHash<QString, size_t> index_;
  std::vector<size_t> parent_;
};

// A piece keeps its place within the host's blanks as the device lays the
// host's letters out: its gaps to them scale with the blanks.
void KeepToHost(PlacedText& piece, const Piece& where, const TextStep& host, const PlacedText& placedHost,
                const QPaintDevice& device) {
  const QString shown = ShownText(host.text, host.symbolFont);
  Blanks onDevice = where.blanks;
  EdgesOf(QFontMetricsF(placedHost.font, &device), shown, onDevice);
  const double across = (onDevice.end - onDevice.start) / (where.blanks.end - where.blanks.start);
  const double inkLeft =
      placedHost.origin.x() + onDevice.start + (where.inkLeft - where.blanks.start) * across;
  piece.origin.setX(inkLeft - piece.ink.left());
}

bool SameScale(const ReplayScale& a, const ReplayScale& b) {
  return a.left == b.left && a.top == b.top && a.sx == b.sx && a.sy == b.sy;
}

}  // namespace

bool PlaceText(const TextStep& step, const ReplayScale& scale, const QPaintDevice& device, double shrink,
               PlacedText& placed) {
  const QString shown = ShownText(step.text, step.symbolFont);
  const bool cell = IsCellText(step);
  // Where the picture put its ink, as the drawing measured it.
  const QFontMetrics picture(step.font);
  const TextInk ink = InkOf(picture, shown, cell);
  if (ink.right <= ink.left || ink.bottom <= ink.top) return false;
  const QPoint corner = step.topLeft;
  const QRectF room =
      scale.Of(QRect(corner + QPoint(ink.left, ink.top), QSize(ink.right - ink.left, ink.bottom - ink.top)));
  const double pixels = step.font.pixelSize() > 0 ? step.font.pixelSize() : QFontInfo(step.font).pixelSize();
  const double dotsPerInch = device.logicalDpiY();
  QFont font = step.font;
  const double unshrunk = pixels * scale.sx;
  double size = unshrunk * shrink;
  QRectF box;
  for (int tries = 0; tries < 4; ++tries) {
    font.setPointSizeF(std::max(size, 0.5) * 72 / dotsPerInch);
    box = InkOnDevice(font, device, shown, cell);
    if (box.isEmpty()) return false;
    const double fit = std::min(room.width() / box.width(), room.height() / box.height());
    if (fit >= 1) break;
    size *= std::pow(kShrinkStep, std::ceil(std::log(fit) / std::log(kShrinkStep)));
  }
  // The baseline maps as a position; the letters then keep within the room.
  double baseline = scale.At(QPointF(0, corner.y() + picture.ascent())).y();
  baseline += std::max(0.0, room.top() - (baseline + box.top()));
  baseline -= std::max(0.0, baseline + box.bottom() - room.bottom());
  placed.font = font;
  placed.origin = QPointF(room.left() - box.left(), baseline);
  placed.ink = box;
  placed.room = room;
  placed.shrink = font.pointSizeF() * dotsPerInch / 72 / unshrunk;
  return true;
}

const TextPlacements& PlacementsFor(const PictureDrawing& drawing, const ReplayScale& scale,
                                    const QPaintDevice& device) {
  const std::shared_ptr<TextPlacements>& known = drawing.placements;
  if (known && SameScale(known->scale, scale) && known->deviceType == device.devType() &&
      known->dotsPerInch == device.logicalDpiY())
    return *known;
  std::vector<PictureText> texts;
  texts.reserve(size_t(drawing.textCount));
  for (const DrawingStep& step : drawing.steps)
    if (const auto* text = std::get_if<TextStep>(&step))
      texts.push_back({text, text->topLeft.y(), text->topLeft.y() + QFontMetrics(text->font).height()});

  std::vector<std::optional<Piece>> pieces(texts.size());
  FontGroups groups;
  std::vector<size_t> groupOf(texts.size());
  for (size_t n = 0; n < texts.size(); ++n) {
    pieces[n] = PieceOf(texts, n);
    groupOf[n] = groups.Of(texts[n].step->font);
  }
  for (size_t n = 0; n < texts.size(); ++n)
    if (pieces[n]) groups.Join(groupOf[n], groups.Of(texts[pieces[n]->host].step->font));

  // Each text as small as its group's smallest: placed alone first, then
  // again at its group's shrink, until no text of a group needs less (a
  // hinted font need not shrink evenly).
  auto placements = std::make_shared<TextPlacements>();
  placements->scale = scale;
  placements->deviceType = device.devType();
  placements->dotsPerInch = device.logicalDpiY();
  std::vector<PlacedText>& placed = placements->texts;
  placed.assign(texts.size(), PlacedText{});  // left empty for a text that sets no pixel
  std::vector<double> shrink(groups.Count(), 1.0);
  for (int round = 0; round < 3; ++round) {
    std::vector<double> needed(groups.Count(), std::numeric_limits<double>::infinity());
    for (size_t n = 0; n < texts.size(); ++n) {
      const size_t group = groups.Root(groupOf[n]);
      placed[n] = PlacedText{};
      if (PlaceText(*texts[n].step, scale, device, shrink[group], placed[n]))
        needed[group] = std::min(needed[group], placed[n].shrink);
    }
    bool settled = true;
    for (size_t group = 0; group < shrink.size(); ++group)
      if (needed[group] < shrink[group] * (1 - 1e-9)) shrink[group] = needed[group], settled = false;
    if (settled) break;
  }
  for (size_t n = 0; n < texts.size(); ++n)
    if (pieces[n] && !placed[n].ink.isEmpty() && !placed[pieces[n]->host].ink.isEmpty())
      KeepToHost(placed[n], *pieces[n], *texts[pieces[n]->host].step, placed[pieces[n]->host], device);
  drawing.placements = std::move(placements);
  return *drawing.placements;
}

}  // namespace platform
