#include "platform/drawing_memo.h"

#include <algorithm>
#include <map>
#include <vector>

#include "platform/qt_bridge.h"

namespace platform {
namespace {

// Why a repeated list may be skipped: every step sets its pixels to a colour
// that does not depend on what was there (no antialiasing, opaque colours,
// mono text, opaque text background or none, dash gaps left or filled white).
// Painting a list L on its own result L(P) therefore gives L(P) again, for
// any picture P. A picture with an alpha channel blends into what is below:
// a list that draws one is painted every time.
//
// The memo keeps the last two paintings when the last was painted on the
// result of the one before, and nothing else has changed the picture since:
// it is then last(earlier(P)). Steps equal to `last`, or to `earlier` then
// `last`, repeat a list on its own result. The system sketch is drawn in two
// sessions, so the first of them waits while it equals the beginning of
// such a list; nothing can see the picture meanwhile (FinishImageDrawing).
struct ImageDrawing {
  std::vector<DrawingStep> kept;  // drawn, not yet on the picture
  std::vector<DrawingStep> earlier;
  std::vector<DrawingStep> last;  // pictures by identity only
  qint64 keyAfter = 0;            // the picture's cacheKey right after `last`
};

std::map<ImageHandle, ImageDrawing>& Drawings() {
  static std::map<ImageHandle, ImageDrawing> drawings;
  return drawings;
}

bool Blends(const DrawingStep& step) {
  const auto* picture = std::get_if<PictureStep>(&step);
  return picture && picture->picture.hasAlphaChannel();
}

enum class Repeat { None, Beginning, Whole };

// How the kept steps compare with the painted list `first` then `second`.
Repeat Compare(const std::vector<DrawingStep>& kept, const std::vector<DrawingStep>& first,
               const std::vector<DrawingStep>& second) {
  const size_t painted = first.size() + second.size();
  if (kept.size() > painted) return Repeat::None;
  for (size_t i = 0; i < kept.size(); ++i) {
    const DrawingStep& step = i < first.size() ? first[i] : second[i - first.size()];
    if (!(kept[i] == step)) return Repeat::None;
  }
  return kept.size() == painted ? Repeat::Whole : Repeat::Beginning;
}

// The cacheKey changes with every write to the pixels, and a picture made
// anew has a new one.
Repeat Repeats(const ImageDrawing& drawing, const QImage& picture) {
  if (drawing.last.empty() || picture.cacheKey() != drawing.keyAfter) return Repeat::None;
  if (std::any_of(drawing.kept.begin(), drawing.kept.end(), Blends)) return Repeat::None;
  const Repeat alone = Compare(drawing.kept, {}, drawing.last);
  const Repeat both = Compare(drawing.kept, drawing.earlier, drawing.last);
  return std::max(alone, both);
}

void PaintKept(ImageDrawing& drawing, QImage& picture) {
  const bool continues = !drawing.last.empty() && picture.cacheKey() == drawing.keyAfter;
  {
    QPainter painter(&picture);
    PreparePainter(painter);
    for (const DrawingStep& step : drawing.kept) PaintStep(painter, step);
  }
  // The memo keeps the pictures' identities, not their pixels: a shared
  // copy would make the next change of a source picture copy it whole.
  for (DrawingStep& step : drawing.kept)
    if (auto* drawn = std::get_if<PictureStep>(&step)) drawn->picture = QImage();
  drawing.earlier = continues ? std::move(drawing.last) : std::vector<DrawingStep>();
  drawing.last = std::move(drawing.kept);
  drawing.kept.clear();
  drawing.keyAfter = picture.cacheKey();
}

// Paints the kept steps, or forgets them when they repeat a painted list
// whole, or, with `mayWait`, keeps them while they repeat its beginning.
void Settle(ImageHandle image, bool mayWait) {
  auto it = Drawings().find(image);
  if (it == Drawings().end() || it->second.kept.empty()) return;
  ImageDrawing& drawing = it->second;
  const std::shared_ptr<QImage> picture = StoredImageOf(image);
  if (!picture) return;
  const Repeat repeat = Repeats(drawing, *picture);
  if (repeat == Repeat::Whole)
    drawing.kept.clear();
  else if (repeat == Repeat::None || !mayWait)
    PaintKept(drawing, *picture);
}

}  // namespace

void PaintStep(QPainter& painter, const DrawingStep& step) {
  std::visit([&painter](const auto& drawn) { Paint(painter, drawn); }, step);
}

void KeepImageStep(ImageHandle image, DrawingStep step) {
  if (ImageHandleValid(image)) Drawings()[image].kept.push_back(std::move(step));
}

void EndImageSession(ImageHandle image) { Settle(image, true); }

void FinishImageDrawing(ImageHandle image) { Settle(image, false); }

void ForgetImageDrawing(ImageHandle image) { Drawings().erase(image); }

}  // namespace platform
