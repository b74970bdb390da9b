// The running drawing session, shared by the drawing files and the print job.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/drawing.h"

namespace platform {

struct DrawingSession {
  QPainter* painter = nullptr;
  // Sessions on images own their painter; the print job lends its own, which
  // must outlive single sessions because ending it ends the document.
  std::unique_ptr<QPainter> ownPainter;
  // Keeps an image alive while drawn on, even if its number is released.
  std::shared_ptr<const QImage> target;
  QColor color = Qt::black;
  bool opaqueText = false;
  PenStyle penStyle = PenStyle::Solid;
  int penWidth = 1;
  QFont font;
  bool symbolFont = false;
};

// The running session, null when none.
DrawingSession* CurrentDrawing();
// Starts a session with a painter that stays active after StopDrawing.
bool BeginDrawingWith(QPainter& painter);

}  // namespace platform
