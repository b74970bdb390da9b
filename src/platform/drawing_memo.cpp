#include "platform/drawing_memo.h"

#include <QRegion>
#include <algorithm>
#include <map>
#include <vector>

#include "platform/drawing_replay.h"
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
  // The steps that made the picture, from its last opaque fill over all of
  // it on, and where on the picture each can set pixels; null while
  // unknown. Pictures drawn from it share it: it changes only while no one
  // else holds it.
  std::shared_ptr<PictureDrawing> made;
  std::vector<QRect> madeReach;
};

// A few suffice: each image is drawn in one or two parts, and comparing
// costs little for lists that differ.
constexpr size_t kIntactLimit = 4;

// Beyond this a picture is no longer kept as steps but pasted as pixels: a
// bound on what a picture redrawn in parts without end could gather.
constexpr size_t kMostMadeSteps = 50000;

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

bool OpaqueFill(const DrawingStep& step, QRect& box) {
  const auto* fill = std::get_if<FillStep>(&step);
  if (!fill || fill->color.alpha() != 255) return false;
  box = fill->box;
  return true;
}

bool CoversAll(const DrawingStep& step, const QRect& whole) {
  QRect box;
  return OpaqueFill(step, box) && box.contains(whole);
}

// Where on the picture a step can set pixels. A text reaches no further
// right than two ems a character: no glyph of a Latin or Greek face is that
// wide (a tab could be: such a text reaches on).
QRect ReachOnPicture(const DrawingStep& step, QRect reach, const QRect& whole) {
  const auto* text = std::get_if<TextStep>(&step);
  const int em = text ? text->font.pixelSize() : 0;
  if (text && reach != kEverywhere && em > 0 && text->text.find('\t') == std::string::npos)
    reach.setRight(text->topLeft.x() + 2 * em * int(std::min<size_t>(text->text.size(), kFarAway / 4 / em)) + em);
  return reach & whole;
}

// A step wholly under opaque fills drawn after it shows nowhere. Only large
// fills count: the program clears parts of its pictures with them, and a
// region of few rectangles stays cheap to test.
void DropCovered(ImageDrawing& drawing) {
  PictureDrawing& made = *drawing.made;
  const long long large = static_cast<long long>(made.size.width()) * made.size.height() / 16;
  QRegion covered;
  std::vector<DrawingStep> steps;
  std::vector<QRect> reaches;
  for (size_t i = made.steps.size(); i-- > 0;) {
    const QRect& reach = drawing.madeReach[i];
    if (reach.isEmpty() || QRegion(reach).subtracted(covered).isEmpty()) continue;
    QRect box;
    if (OpaqueFill(made.steps[i], box) && static_cast<long long>(box.width()) * box.height() >= large) covered += box;
    steps.push_back(std::move(made.steps[i]));
    reaches.push_back(reach);
  }
  std::reverse(steps.begin(), steps.end());
  std::reverse(reaches.begin(), reaches.end());
  made.steps = std::move(steps);
  drawing.madeReach = std::move(reaches);
}

// The kept steps, just painted, join the steps that made the picture.
void KeepMade(ImageDrawing& drawing, const QRect& whole, const std::vector<QRect>& reaches) {
  const std::vector<DrawingStep>& kept = drawing.kept;
  const auto forget = [&drawing] {
    drawing.made.reset();
    drawing.madeReach.clear();
  };
  // A pasted picture's pixels are not kept.
  if (std::any_of(kept.begin(), kept.end(),
                  [](const DrawingStep& step) { return std::holds_alternative<PictureStep>(step); }))
    return forget();
  const auto clear = std::find_if(kept.rbegin(), kept.rend(),
                                  [&whole](const DrawingStep& step) { return CoversAll(step, whole); });
  size_t first = 0;
  if (clear != kept.rend()) {
    first = size_t(kept.rend() - clear) - 1;
    drawing.made = std::make_shared<PictureDrawing>();
    drawing.made->size = whole.size();
    drawing.madeReach.clear();
  } else if (!drawing.made) {
    return;
  } else if (drawing.made.use_count() > 1) {
    drawing.made = std::make_shared<PictureDrawing>(*drawing.made);
  }
  PictureDrawing& made = *drawing.made;
  made.placements.reset();
  bool clears = false;
  for (size_t i = first; i < kept.size(); ++i) {
    QRect box;
    clears = clears || (OpaqueFill(kept[i], box) && !(i == first && clear != kept.rend()));
    made.steps.push_back(kept[i]);
    drawing.madeReach.push_back(ReachOnPicture(kept[i], reaches[i], whole));
  }
  if (clears) DropCovered(drawing);
  if (made.steps.size() > kMostMadeSteps) return forget();
  made.textCount = int(std::count_if(made.steps.begin(), made.steps.end(),
                                     [](const DrawingStep& step) { return std::holds_alternative<TextStep>(step); }));
}

void PaintKept(ImageDrawing& drawing, QImage& picture) {
  QRect reach;
  std::vector<QRect> reaches;
  reaches.reserve(drawing.kept.size());
  {
    QPainter painter(&picture);
    PreparePainter(painter);
    for (const DrawingStep& step : drawing.kept) {
      PaintStep(painter, step);
      reaches.push_back(StepReach(step, picture));
      reach |= reaches.back();
    }
  }
  KeepMade(drawing, picture.rect(), reaches);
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
  if (picture->cacheKey() != drawing.keyAfter) {
    drawing.intact.clear();
    drawing.made.reset();
    drawing.madeReach.clear();
  }
  if (RepeatsAnIntactPainting(drawing))
    drawing.kept.clear();
  else
    PaintKept(drawing, *picture);
}

void ForgetImageDrawing(ImageHandle image) { Drawings().erase(image); }

std::shared_ptr<const PictureDrawing> MadeDrawingOf(ImageHandle image) {
  FinishImageDrawing(image);
  auto it = Drawings().find(image);
  if (it == Drawings().end() || !it->second.made) return nullptr;
  const std::shared_ptr<QImage> picture = StoredImageOf(image);
  if (!picture || picture->cacheKey() != it->second.keyAfter) return nullptr;
  return it->second.made;
}

}  // namespace platform
