// The running drawing session, shared by the drawing files and the print job.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/drawing.h"
#include "platform/recording.h"

namespace platform {

struct DrawingSession {
  // Null on a recording target, which keeps the drawing (recording.h).
  QPainter* painter = nullptr;
  bool recording = false;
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
  std::string face;  // as the current font was asked for
};

// The running session, null when none.
DrawingSession* CurrentDrawing();
// Starts a session with a painter that stays active after StopDrawing.
bool BeginDrawingWith(QPainter& painter);
// Starts a session on the recording target, whose pages StartRecording made.
bool BeginRecordingSession();

// The recording target: StartRecording forgets the pages recorded before and
// opens page 1; AddRecordedPage opens the next one.
void StartRecording(int width, int height);
void AddRecordedPage();
RecordedPage& CurrentRecordedPage();

// Metrics of a font on the device drawn on; on a recording target and
// without a session those of the screen.
QFontMetrics DeviceMetrics(const QFont& font);

}  // namespace platform
