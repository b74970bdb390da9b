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
// So a list X gives the pixels it sets the same colours on any picture and
// leaves the others alone. Once X was painted, those pixels keep its colours
// while every later painting lies wholly outside X's reach (a rectangle that
// holds every pixel X can set) and nothing else writes to the picture; the
// picture P then already is X(P). Nothing else wrote to it while each
// painting began on the picture as the one before left it: the cacheKey
// changes with every write to the pixels, and a picture made anew has a new
// one. A picture with an alpha channel blends into what is below: a list
// that draws one is painted every time.
//
// The memo keeps the intact paintings of a picture, those that no later
// painting reached into. The system sketch is painted in two parts, the
// static system below the load area and the loads within it: each stays
// intact while the other is painted again, so a calculation that draws both
// after a load changed paints neither.
struct Painting {
  std::vector<DrawingStep> steps;  // pictures by identity only
  QRect reach;
};

struct ImageDrawing {
  std::vector<DrawingStep> kept;  // drawn, not yet on the picture
  std::vector<Painting> intact;   // oldest first, the last painting last
  qint64 keyAfter = 0;            // the picture's cacheKey right after the last painting
};

// A few suffice: each image is drawn in one or two parts, and comparing
// costs little for lists that differ.
constexpr size_t kIntactLimit = 4;

std::map<ImageHandle, ImageDrawing>& Drawings() {
  static std::map<ImageHandle, ImageDrawing> drawings;
  return drawings;
}

bool Blends(const DrawingStep& step) {
  const auto* picture = std::get_if<PictureStep>(&step);
  return picture && picture->picture.hasAlphaChannel();
}

bool RepeatsAnIntactPainting(const ImageDrawing& drawing) {
  if (std::any_of(drawing.kept.begin(), drawing.kept.end(), Blends)) return false;
  return std::any_of(drawing.intact.begin(), drawing.intact.end(),
                     [&drawing](const Painting& painting) { return painting.steps == drawing.kept; });
}

void PaintKept(ImageDrawing& drawing, QImage& picture) {
  QRect reach;
  {
    QPainter painter(&picture);
    PreparePainter(painter);
    for (const DrawingStep& step : drawing.kept) {
      PaintStep(painter, step);
      reach |= StepReach(step, picture);
    }
  }
  // The memo keeps the pictures' identities, not their pixels: a shared
  // copy would make the next change of a source picture copy it whole.
  for (DrawingStep& step : drawing.kept)
    if (auto* drawn = std::get_if<PictureStep>(&step)) drawn->picture = QImage();
  std::erase_if(drawing.intact, [&reach](const Painting& painting) { return painting.reach.intersects(reach); });
  if (drawing.intact.size() == kIntactLimit) drawing.intact.erase(drawing.intact.begin());
  drawing.intact.push_back({std::move(drawing.kept), reach});
  drawing.kept.clear();
  drawing.keyAfter = picture.cacheKey();
}

}  // namespace

void PaintStep(QPainter& painter, const DrawingStep& step) {
  std::visit([&painter](const auto& drawn) { Paint(painter, drawn); }, step);
}

QRect StepReach(const DrawingStep& step, const QPaintDevice& device) {
  return std::visit([&device](const auto& drawn) { return Reach(drawn, device); }, step);
}

void KeepImageStep(ImageHandle image, DrawingStep step) {
  if (ImageHandleValid(image)) Drawings()[image].kept.push_back(std::move(step));
}

void FinishImageDrawing(ImageHandle image) {
  auto it = Drawings().find(image);
  if (it == Drawings().end() || it->second.kept.empty()) return;
  ImageDrawing& drawing = it->second;
  const std::shared_ptr<QImage> picture = StoredImageOf(image);
  if (!picture) return;
  if (picture->cacheKey() != drawing.keyAfter) drawing.intact.clear();
  if (RepeatsAnIntactPainting(drawing))
    drawing.kept.clear();
  else
    PaintKept(drawing, *picture);
}

void ForgetImageDrawing(ImageHandle image) { Drawings().erase(image); }

}  // namespace platform
