// One drawing call as a step that holds everything it is drawn with, so that
// a session on an image can keep its calls and paint them later (see
// drawing_memo.h). Each step sets every painter state it depends on: steps
// give the same pixels whether they share one painter or not. Printer pages
// paint each step as it comes, through the same code.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <memory>
#include <string>
#include <variant>

#include "platform/drawing.h"

namespace platform {

// A filled box or a single pixel.
struct FillStep {
  QRect box;
  QColor color;
  bool operator==(const FillStep&) const = default;
};

enum class LineEnd { LastOut, LastIn };

struct LineStep {
  QPoint from;
  QPoint to;
  LineEnd end = LineEnd::LastOut;
  QColor color;
  PenStyle style = PenStyle::Solid;
  int width = 1;
  // The painter fills the gaps of a dashed line white while the last text
  // drawn on it had an opaque background.
  bool whiteGaps = false;
  bool operator==(const LineStep&) const = default;
};

struct TextStep {
  QPoint topLeft;
  std::string text;
  QFont font;
  bool symbolFont = false;
  QColor color;
  bool opaque = false;
  bool operator==(const TextStep&) const = default;
};

struct PictureDrawing;  // picture_drawing.h

struct PictureStep {
  // The picture as it was at the call (shared, not copied); kept until the
  // step is painted. Steps compare by the picture's content identity.
  QImage picture;
  qint64 pictureKey = 0;
  QRect box;
  bool scaled = false;
  // The steps that made the picture, when it keeps them: scaled, it is
  // painted from them at the target's resolution (drawing_replay.h).
  std::shared_ptr<const PictureDrawing> drawing;
  // In a session that draws texts apart (DrawTextsApart): the number of
  // texts drawn before the picture's; -1 otherwise.
  int textsApartFrom = -1;
  bool operator==(const PictureStep& other) const {
    return pictureKey == other.pictureKey && box == other.box && scaled == other.scaled &&
           (drawing != nullptr) == (other.drawing != nullptr) && textsApartFrom == other.textsApartFrom;
  }
};

using DrawingStep = std::variant<FillStep, LineStep, TextStep, PictureStep>;

// The render hints of every session: pixel drawings, no smoothing.
void PreparePainter(QPainter& painter);
void PaintStep(QPainter& painter, const DrawingStep& step);
// Each defined beside its drawing call.
void Paint(QPainter& painter, const FillStep& step);
void Paint(QPainter& painter, const LineStep& step);
void Paint(QPainter& painter, const TextStep& step);
void Paint(QPainter& painter, const PictureStep& step);

// A rectangle that holds every pixel the step can set when painted on
// `device`; it may be larger, never smaller (see drawing_memo.cpp).
QRect StepReach(const DrawingStep& step, const QPaintDevice& device);
QRect Reach(const FillStep& step, const QPaintDevice& device);
QRect Reach(const LineStep& step, const QPaintDevice& device);
QRect Reach(const TextStep& step, const QPaintDevice& device);
QRect Reach(const PictureStep& step, const QPaintDevice& device);
// Reaches every pixel of any picture.
inline constexpr int kFarAway = 1 << 28;
inline const QRect kEverywhere(QPoint(-kFarAway, -kFarAway), QPoint(kFarAway, kFarAway));

}  // namespace platform
